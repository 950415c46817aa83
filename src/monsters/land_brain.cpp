/*
 * Steers a walking monster through three states: waiting for a route, following one, and moving
 * freely after a target. Update keeps the trace fresh even during a step, and calls Decide only
 * between steps. Routes are asked for by setting _CanPath; Decide sends the request, and
 * OnPathComplete takes the answer and moves the state on. A sighting breaks off the route, except
 * on a detour, when the monster has chased too long in vain and keeps to its route.
 */
#include "monsters/land_brain.h"

#include "battle/battlefield.h"
#include "engine/describe.h"
#include "engine/log.h"
#include "units/sides.h"
#include "units/vision.h"

namespace tt {
namespace {

/// After so many probes that find terrain in the way, the route is taken to be wrong.
constexpr int kBlockedLimit = 3;

}  // namespace

TT_DESCRIBE(LandBrain) {}

void LandBrain::OnCreate() {
  Base::OnCreate();
  Battlefield::MonsterAgainPathfinding.Subscribe(this, &LandBrain::ChangeTargetPos);
}

void LandBrain::Activate(const CardValues& card) {
  Base::Activate(card);
  PathfindingClosestArc();
}

// The old route may stay in place, because it is read only in the Pathfinding state, which a new
// route must bring about.
void LandBrain::OnUnspawn() {
  Base::OnUnspawn();
  _state = NewState::UnMove;
  _CanPath = _detour = false;
}

void LandBrain::SetChaseTargetPos(Node* target) {
  Base::SetChaseTargetPos(target);
  if (_alert && !_detour) _state = NewState::FreeWalk;
}

void LandBrain::ChangeTargetPos() {
  if (_canMove && IsEnemy(node()) && _state != NewState::FreeWalk) PathfindingClosestArc();
}

// This only marks that a route is wanted; the request goes out from the next Decide that finds a
// goal.
void LandBrain::PathfindingClosestArc() {
  _state = NewState::UnMove;
  _goal = ClosestArc(node());
  _CanPath = true;
  if (!_goal) SetRun(false);
}

void LandBrain::Update() {
  if (!_canMove) return;
  if (KeepTrace()) PathfindingClosestArc();
  if (!_moveing) Decide();
}

void LandBrain::Decide() {
  if (Baffled(node()) != _detour) ToggleDetour();
  if (_CanPath && _state != NewState::FreeWalk && _goal) AskForRoute();
  // Tested again because a stale route, if answered within the request, may already have started a
  // random step.
  if (_moveing) return;
  if (_state == NewState::FreeWalk) {
    WalkFreely();
  } else if (_state == NewState::Pathfinding) {
    FollowRoute();
  }
}

void LandBrain::ToggleDetour() {
  _detour = !_detour;
  if (_detour) return PathfindingClosestArc();
  if (_trace) _state = NewState::FreeWalk;
}

// Clearing the fruitless time makes Baffled false, so the next Decide ends the detour and, if
// there is a trace, resumes the chase. The route cannot be empty here, since OnPathComplete never
// stores an empty one.
void LandBrain::EndDetour() {
  TakeHeart();
  Rotating(_route.back() - node().Position());
  Stand();
}

void LandBrain::WalkFreely() {
  if (_alert) return Engage();
  _trace && !OverTarget(node()) ? ChaseTarget() : Roam();
  // With no trace to run out, nothing else would end an enemy's wandering.
  if (!_trace && IsEnemy(node())) PathfindingClosestArc();
}

bool LandBrain::StopBesideTarget() {
  if (!NextToTarget(node()) || !SameFloor(node().Position(), _targetLastPos)) return false;
  Rotating(TurnBeside(node()));
  Stand();
  return true;
}

RouteLinks LandBrain::Links() const {
  return {.slideUp = _canUpSlide,
          .wallUp = _canClimbWall,
          .wallDown = _canClimbWall,
          .edgeDown = _canClimbWall && JumpsWalls()};
}

void LandBrain::AskForRoute() {
  // Cleared before the request, so that one mark sends one request and not another at each
  // decision.
  _CanPath = false;
  const Vec3 goal = _goal->Position();
  if (StandsOn(goal)) {
    LogDebug("原点");
    TakeHeart();
    _state = NewState::FreeWalk;
    // It walks on, so its finder looks round before it has gone: from any other cell the quarry may be out of sight.
    if (Vision* vision = node().Get<Vision>()) vision->LookSoon();
    return SetRun(true);
  }
  _state = NewState::UnMove;
  RouteLinks links = Links();
  // Walled out, an enemy makes for the barricade.
  links.throughClosed = IsEnemy(node());
  TheWorld().paths().Request(node(), node().Position(), goal, links,
                             [this](const Route& route) { OnPathComplete(route); });
}

void LandBrain::OnPathComplete(const Route& route) {
  if (_state == NewState::FreeWalk && !_routeEndsChase) return;
  if (route.empty()) {
    LogDebug("找不到路");
    _state = NewState::FreeWalk;
  } else if (StandsOn(route.front())) {
    _route = route;
    // Waypoint 0 is the cell it already stands on.
    currentWaypoint = 1;
    _blockedCount = 0;
    _state = NewState::Pathfinding;
  } else {
    RouteStale();
  }
}

void LandBrain::RouteStale() {
  // The route is asked for again. From a cell that is not walkable the next one might also begin
  // elsewhere, so it first takes a random step.
  _CanPath = true;
  if (!_moveing && !TheWorld().paths().Walkable(node().Position())) Roam();
}

void LandBrain::FollowRoute() {
  // With five waypoints this ends the detour at index 4, while it stands on index 3, one step
  // short of the last.
  if (_detour && currentWaypoint + 1 >= _route.size()) return EndDetour();
  if (currentWaypoint >= _route.size()) {
    LogDebug("到达位置");
    if (_route.size() == 1) Roam();  // No link leads any nearer from here.
    return PathfindingClosestArc();
  }
  // The index moves on when a step starts, so this confirms that the step arrived where it should.
  if (!StandsOn(_route[currentWaypoint - 1])) return PathfindingClosestArc();

  Rotating(_route[currentWaypoint] - node().Position());
  const Road road = DirectionCheck(node().Forward());
  _blockedCount = road == Road::Blocked ? _blockedCount + 1 : 0;
  // The third blocked probe in a row asks for a new route to the same goal; any other road sets
  // the count back to 0.
  if (_blockedCount >= kBlockedLimit) _CanPath = true;
  if (!Passable(road)) return RouteBlocked();
  SetRun(true);
  MoveChack(road);
  ++currentWaypoint;
}

void LandBrain::RouteBlocked() {
  if (IsFriendly(node())) {
    _state = NewState::FreeWalk;
  } else {
    Stand();
  }
}

bool LandBrain::StandsOn(Vec3 point) const {
  return SamePoint(MyConst::StipulateObjectPos(node().Position()), MyConst::StipulateObjectPos(point));
}

}  // namespace tt
