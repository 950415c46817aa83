/*
 * Walks an archaeologist to the cell it is ordered to, turns it toward its target while it stands,
 * and takes it out of the battle when it is knocked out. An order runs from SetPathfindingPos
 * through the route request to OnPathComplete, which reports to the GameController;
 * PathFinishRanking then lets it set out, and Update starts one step at a time. The squad shares
 * _arcLocatePos, where each keeps the cell it means to rest on. While _CanPath is set, an order
 * awaits its answer and no new step begins.
 */
#include "squad/archaeologist_ai.h"

#include "battle/env_controller.h"
#include "battle/game_controller.h"
#include "battle/public_function.h"
#include "engine/animator.h"
#include "engine/describe.h"
#include "engine/log.h"
#include "squad/arc_attack.h"
#include "squad/placing_range.h"
#include "units/bearing.h"
#include "units/my_reward.h"
#include "units/vision.h"

namespace tt {
namespace {

const Name kInjured{"Injured"};
const Name kFallen{"Down"};

/// A reserved cell that no route reaches.
constexpr Vec3 kNoCell{0, 100, 0};
constexpr float kTurnHoldOff = 0.5f;
constexpr float kStaggerSpeed = 1.5f;

}  // namespace

TT_DESCRIBE(ArchaeologistAI) {}

void ArchaeologistAI::OnCreate() {
  Base::OnCreate();
  _attack = node().Get<ArcAttack>();
  MyConst::PathOvertime.Subscribe(this, &Self::CanPathOvertime);
}

void ArchaeologistAI::Activate(const CardValues& card) {
  BeginMoving(_kind.speed);
  _ArcId = card.Id();
  // Numbers start at 1 and slots at 0, so Reserve takes the 1 off again. This must be set before
  // the first Reserve below.
  _ArcNumber = EnvController::_Instance->_LocatePosId + 1;
  Reserve(node().Position());
  if (_arcPlaceArea == nullptr) {
    _arcPlaceArea = ObjectPool::Spawn(_kind.range, MyConst::PoolArchaeologistPath)->Get<ArcPlaneArea>();
  }
  GameController::_Instance->_ArcPlaceArea.push_back(_arcPlaceArea);
  _arcPlaceArea->SetPos(node().Position());
}

void ArchaeologistAI::OnUnspawn() {
  Base::OnUnspawn();
  if (_arcPlaceArea != nullptr) ObjectPool::Unspawn(std::exchange(_arcPlaceArea, nullptr)->node());
  _state = NewState::UnMove;
  _CanPath = _IsInjured = false;
  _settled = true;
  _dazed.Detach();
  _targetObject = {};
  _FacingTargetTime.Clear();
  // Stupor switched the body off and changed the tag, so both are put back for the next use.
  node().Get<Body>()->SetEnabled(true);
  node().SetTag(MyConst::TagFriendlyForces);
}

void ArchaeologistAI::SetRun(bool run) {
  Base::SetRun(run);
  _attack->SetWalking(run);
}

void ArchaeologistAI::SetPathfindingPos(Vec3 target) {
  if (!_canMove || _IsInjured) return;
  _state = NewState::UnMove;
  _CanPath = true;
  _settled = false;
  const Vec3 start = Footing();
  // Unless its rank sends it on, it comes to rest where its step ends, whatever becomes of the order.
  Reserve(start);
  TheWorld().paths().Request(node(), start, target, {},
                             [this, start, target](const Route& route) { OnPathComplete(route, start, target); });
}

// Each way out reports to ArcPathFinish exactly once, with nothing if the order fails. _CanPath
// stays set only after the last report, as the ranking is still to come. It may have been knocked
// out since the request, hence the second look at its state.
void ArchaeologistAI::OnPathComplete(const Route& route, Vec3 start, Vec3 target) {
  GameController& input = *GameController::_Instance;
  if (route.empty()) return Refuse("找不到路");
  if (_IsInjured || !_canMove) {
    _CanPath = false;
    return input.ArcPathFinish(std::nullopt);
  }
  path = route;
  if (route.size() == 1) {
    _CanPath = false;
    return input.ArcPathFinish(ArcPathData{this, ArcPathData::kAlreadyThere, 0});
  }
  if (!SamePoint(route.back(), target)) return Refuse("去不到");
  if (!SamePoint(route.front(), start)) return Refuse("被炮塔压住");
  input.ArcPathFinish(ArcPathData{this, static_cast<int>(route.size()), BaseSpeed()});
}

void ArchaeologistAI::Refuse(const char* reason) {
  _CanPath = false;
  ShowUnreachable(reason);
  GameController::_Instance->ArcPathFinish(std::nullopt);
}

void ArchaeologistAI::ShowUnreachable(const char* reason) const {
  LogDebug("{}", reason);
  PublicFunction::Unreachable(node().Position());
}

// Shortens the route from its far end while others hold those cells. On a route A, B, C, D with C
// and D taken, it walks to B; if only A is left, it stays and reserves its own footing.
void ArchaeologistAI::PathFinishRanking(int /*ranking*/, bool isSuccess) {
  _CanPath = false;
  if (!isSuccess || _IsInjured || !_canMove) return;
  while (path.size() > 1 && HeldByAnother(path.back())) path.pop_back();
  if (path.size() <= 1) return Reserve(Footing());
  SetOut();
}

void ArchaeologistAI::SetOut() {
  Reserve(path.back());
  // The route begins with the cell it stands on, so the walk starts at the second.
  currentWaypoint = 1;
  _state = NewState::Pathfinding;
  SetRun(true);
  _arcPlaceArea->GridsDisappear();
}

void ArchaeologistAI::Reserve(Vec3 cell) const { EnvController::_Instance->_arcLocatePos.at(_ArcNumber - 1) = cell; }

bool ArchaeologistAI::HeldByAnother(Vec3 cell) const {
  for (int slot = 0; slot < Battlefield::kSquadSize; ++slot) {
    // Its own slot is skipped, or its own reservation would look like another's.
    if (slot + 1 != _ArcNumber && SamePoint(EnvController::_Instance->_arcLocatePos[slot], cell)) return true;
  }
  return false;
}

void ArchaeologistAI::Update() {
  if (!_canMove) return;
  TakePickup();
  _FacingTargetTime.Tick();
  // A step under way is finished first, so a knock-out, an order or a halt takes effect only
  // between steps.
  if (_moveing) return;
  if (_IsInjured) return GoDown();
  if (_CanPath) return;
  // An order that ends without a walk leaves it where its last step ended.
  if (_state == NewState::UnMove) MakeRoom();
  if (_state == NewState::Pathfinding) return Walk();
  if (IsRun()) SetRun(false);
  if (!_arcPlaceArea->CanPlace()) _arcPlaceArea->SetPos(node().Position());
  Stand();
}

void ArchaeologistAI::TakePickup() const {
  // The ray covers heights from 1.9 down to 0.9 above its position. Triggers are included because
  // a pickup may be one, and the ray would otherwise pass through it.
  const auto hit = CastRay(node().Position() + 1.9f * kUp, kDown, 1, Layer::Reward, Triggers::Include);
  if (auto* pickup = hit ? hit->node->Get<MyReward>() : nullptr) pickup->Pickup();
}

void ArchaeologistAI::Walk() {
  if (currentWaypoint >= path.size()) return Halt();
  NextPoint = path[currentWaypoint++];
  Rotating(NextPoint - node().Position());
  // The road is checked along the way it faces, so the turn toward the next point has to come
  // first.
  const Road road = DirectionCheck(node().Forward());
  if (road != Road::Blocked) return MoveChack(road);
  Halt();
  ShowUnreachable("路被堵上");
}

// Searches outward, step by step, for the nearest cell that nobody else holds and that has a whole
// route to it. The exchange on _settled allows one try for each order, whether or not it succeeds,
// so that two archaeologists cannot keep displacing each other.
bool ArchaeologistAI::MakeRoom() {
  if (std::exchange(_settled, true) || !HeldByAnother(node().Position())) return false;
  const PathService& paths = TheWorld().paths();
  const Vec3 here = node().Position();
  std::vector<Vec3> seen{here};
  // The list is both the queue and the record of visited cells. It grows inside the loop, which is
  // why the loop goes by index.
  for (std::size_t next = 0; next < seen.size(); ++next) {
    for (const Vec3 cell : paths.StepsFrom(seen[next], {})) {
      if (std::ranges::any_of(seen, [cell](Vec3 one) { return SamePoint(one, cell); })) continue;
      seen.push_back(cell);
      if (HeldByAnother(cell)) continue;
      Route route = paths.Search(here, cell, {});
      if (route.size() < 2 || !SamePoint(route.front(), here) || !SamePoint(route.back(), cell)) continue;
      // With the first step blocked, Walk would halt at once, and the single try would be spent.
      if (DirectionCheck(NearestAxis(Level(route[1] - here))) == Road::Blocked) continue;
      path = std::move(route);
      SetOut();
      return true;
    }
  }
  return false;
}

void ArchaeologistAI::Halt() {
  _state = NewState::UnMove;
  // A walk cut short ends away from the goal it had reserved, so the slot is moved to where it
  // really stands.
  Reserve(node().Position());
  // If it has to move on, it keeps running, and the placing range and the enemies' routes wait for
  // the next halt.
  if (MakeRoom()) return;
  SetRun(false);
  _arcPlaceArea->SetPos(node().Position());
  EnvController::_Instance->EnemyMonsterAgainPathfinding();
}

void ArchaeologistAI::Stand() {
  if (!_targetObject || _FacingTargetTime.Running()) return;
  // A slow kind waits after each look at its target, even one that needs no turn. The others wait
  // only after a turn, which starts the timer in TurnToward.
  if (_kind.slowToTurn) _FacingTargetTime.Start(kTurnHoldOff);
  FacingTheTarget(*_targetObject);
}

void ArchaeologistAI::FacingTheTarget(const Node& target) {
  const Bearing bearing(node(), target.Position());
  // Up to the quarter-turn threshold the body stays as it is. Beyond that it turns to the target's
  // side, and from the half-turn threshold right about.
  if (bearing.angle > kQuarterTurnAngle) TurnToward(bearing, bearing.angle >= kHalfTurnAngle);
}

void ArchaeologistAI::TurnToward(const Bearing& bearing, bool about) {
  const Vec3 side = bearing.OnRight() ? node().Right() : -node().Right();
  Rotating(about ? -node().Forward() : side);
  _FacingTargetTime.Start(kTurnHoldOff);
}

// The first of two stages: body, tag, reservation, weapon and sight go at once, but the fall waits
// until the step under way is over. _canMove is left alone here, because Update does nothing
// without it and would never reach GoDown.
void ArchaeologistAI::Stupor() {
  node().Get<Body>()->SetEnabled(false);
  EnvController::_Instance->ArchaeologistStupor(node());
  Reserve(kNoCell);
  EnvController::_Instance->EnemyMonsterAgainPathfinding();
  ChangeMoveSpeed(kStaggerSpeed);
  _IsInjured = true;
  node().SetTag(MyConst::TagFinish);
  _state = NewState::UnMove;
  MyConst::ArcStupor.Raise(_ArcId, &node());
  SetRun(false);
  _MoveAinm->SetBool(kInjured, true);
  _attack->Stupor();
  node().Get<Vision>()->Stupor();
}

void ArchaeologistAI::GoDown() {
  // With _canMove off, Update returns at once from now on, so the fall happens only once, and new
  // orders are turned away.
  _IsInjured = _canMove = false;
  _MoveAinm->SetBool(kFallen, true);
  _dazed.Attach(node());
  _arcPlaceArea->SetPos(node().Position());
}

}  // namespace tt
