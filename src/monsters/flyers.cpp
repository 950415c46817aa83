/*
 * Chooses the next step of a flying monster whenever the last one has ended. Everything steers by
 * one remembered point, which is either where the target was last seen or the position of the
 * nearest archaeologist. Update() runs the timers, then picks by priority: baffled, heading for an
 * archaeologist, target in sight, wandering, tracing. The kinds replace single decisions, such as
 * Engage() or ChaseTarget(), and leave that order alone. Most decisions end in a list of
 * directions, best first, of which a free one is taken.
 */
#include "monsters/flyers.h"

#include "battle/battlefield.h"
#include "engine/describe.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "units/sides.h"

namespace tt {
namespace {

constexpr float kShyDistance = 3;
/// Beyond it, a circling flyer closes in.
constexpr float kCirclingDistance = 10;
constexpr float kHoldTime = 0.5f;
constexpr int kStepsPerSwerve = 3;

constexpr float kSwoopSpeed = 4;
/// How fast it pitches into a swoop, and levels out again.
constexpr float kPitchRate = 9.5f;
constexpr float kLevelRate = 8;

}  // namespace

TT_DESCRIBE(FlyingBrain) {
  TT_FIELD(_traceTime);
  TT_FIELD(_rotateTime);
}

// Subscribed once for the object and not for each spawn, so ChangeTargetPos() itself has to drop
// the event when the flyer cannot move, is no enemy or sees a target.
void FlyingBrain::OnCreate() { Battlefield::MonsterAgainPathfinding.Subscribe(this, &FlyingBrain::ChangeTargetPos); }

void FlyingBrain::Activate(const CardValues& card) {
  Base::Activate(card);
  PathfindingClosestArc();
}

void FlyingBrain::OnUnspawn() {
  Base::OnUnspawn();
  Forget();
  _state = NewState::FreeWalk;
}

void FlyingBrain::SetChaseTargetPos(Node* target) {
  Sight(target);
  // Update() tests Pathfinding before _alert, so without this change a flyer would go on seeking
  // and not reach Engage().
  if (_alert) _state = NewState::FreeWalk;
}

void FlyingBrain::ChangeTargetPos() {
  if (_canMove && IsEnemy(node()) && !_alert) PathfindingClosestArc();
}

void FlyingBrain::PathfindingClosestArc() {
  const Node* const closest = ClosestArc(node());
  // With nobody to head for, the old point and state stay as they are.
  if (closest == nullptr) return;
  _targetLastPos = closest->Position();
  _state = NewState::Pathfinding;
}

void FlyingBrain::Update() {
  if (!_canMove) return;
  // The wandering time stands still during a trace. It does run during a step, since the check for
  // _moveing comes later.
  if (!_trace) _rotateColdTime.Tick();
  if (KeepTrace()) PathfindingClosestArc();
  if (_moveing) return;

  if (Baffled(node())) return PressOn();
  if (_state == NewState::Pathfinding) return Seek();
  if (_alert) return Engage();
  if (!_trace) return Cruise();
  OverTarget(node()) ? RotatingCheckAndMove() : Pursue();
}

// A step at random now and then takes it round cards, and brings it in from another side. Penned in, it
// turns on the nearest.
void FlyingBrain::PressOn() {
  if (Random().Int(0, kStepsPerSwerve) == 0) return RotatingCheckAndMove();
  if (_alert && NextToTarget(node()) && Random().Int(0, 2) == 0) return Hover(kWaitTime);
  // Replaces even the position of a target in sight. HasArrived() and Approach() below measure
  // from this new point, while NextToTarget() above still used the old one.
  _targetLastPos = ClosestArc(node())->Position();
  if (HasArrived()) TakeHeart();
  Approach();
}

// LevelGap() is a squared distance, so the limit is squared as well.
bool FlyingBrain::HasArrived() const { return LevelGap(node()) <= Board::kCell * Board::kCell; }

void FlyingBrain::Cruise() {
  // A heading ends when its time is up or the way ahead is closed. Either way a new one is picked
  // and the time starts afresh.
  if (_rotateColdTime.Running() && SequenceSelectDir({node().Forward()})) return;
  RotatingCheckAndMove();
  _rotateColdTime.Start(_rotateTime);
}

void FlyingBrain::Pursue() {
  ++_chaseCount;
  ChaseTarget();
}

void FlyingBrain::Seek() {
  if (HasArrived()) {
    LogDebug("到达目标");
    // Picks the nearest archaeologist anew, and the step below already goes toward that one.
    PathfindingClosestArc();
  }
  Approach();
}

void FlyingBrain::ChaseTarget() {
  // For a target behind it, the flyer tries the sides and the way ahead first, and turns right
  // round only when those fail.
  if (TargetBearing(node()).angle <= kBehind) {
    const Directions order = ChaseOrder(node());
    SequenceSelectDir({order[0], order[1], order[2], order[3]});
  } else if (!TakeAnyOf({-node().Right(), node().Right()}, node().Forward())) {
    SequenceSelectDir({-node().Forward()});
  }
  if (!_moveing) Rotating(TowardTarget(node()));  // Boxed in, it has to shoot its way out.
}

void FlyingBrain::Escape() {
  const float angle = TargetBearing(node()).angle;
  const Vec3 near = NearSide(node());
  const Vec3 away = angle < kAbeam ? -node().Forward() : node().Forward();
  // The direction toward the target comes last. With a target ahead and to the right, the order is
  // back, left, right, forward; with one more to the right than ahead, it is left, back, forward,
  // right.
  if (angle < kAhead || angle > kBehind) {
    SequenceSelectDir({away, -near, near, -away});
  } else {
    SequenceSelectDir({-near, away, -away, near});
  }
}

void FlyingBrain::Hover(float seconds) {
  Rotating(TowardTarget(node()));
  PauseMove(seconds);
}

TT_DESCRIBE(MoveAI_3) {}

TT_DESCRIBE(MoveAI_6) {}

void MoveAI_6::Pursue() {
  ++_chaseCount;
  // A target in the middle of a leap is above the upper floor, and no reason to leave it.
  const bool beyondOwnFloor = (_targetLastPos.y > node().Position().y) == _isDown;
  // ChangeMove() starts a swoop, so it must run only once both height tests call for one. A flyer
  // on the upper floor with a higher target fails the second test and chases on its own floor, as
  // it also does when no way is found.
  if (SameFloor(node().Position(), _targetLastPos) || !beyondOwnFloor || !ChangeMove()) ChaseTarget();
}

void MoveAI_6::Approach() {
  // Climbs wherever the cell ahead allows it, whatever the height of the point. Unlike Pursue(),
  // it never dives.
  if (_isDown && ChangeCheck(node().Forward())) return StartStep(Swoop());
  ChaseTarget();
}

bool MoveAI_6::ChangeMove() {
  const float angle = TargetBearing(node()).angle;
  const Vec3 along = angle <= kAbeam ? node().Forward() : -node().Forward();
  const Vec3 near = NearSide(node());
  return angle < kAhead || angle > kBehind ? SelectChangeDir(along, near) : SelectChangeDir(near, along);
}

bool MoveAI_6::SelectChangeDir(Vec3 dir1, Vec3 dir2) {
  for (const Vec3 direction : {dir1, dir2}) {
    if (!ChangeCheck(direction)) continue;
    // Swoop() takes its heading from Forward(), so the turn has to come first.
    Rotating(direction);
    StartStep(Swoop());
    return true;
  }
  // Last resort from the lower floor: straight up, if nothing lies in the 2 units above the
  // probe's start. From the upper floor there is no such way out.
  if (!_isDown || Probe(kUp, kUp, 2)) return false;
  MoveUp();
  return true;
}

bool MoveAI_6::ChangeCheck(Vec3 direction) const {
  if (OpenIfOnBoard(direction) == Road::Blocked) return false;
  const Vec3 slope = Board::kCell * (direction + kUp);
  // Going up, the slanted line into the next cell must be free. Going down, a ray from just above
  // the next cell must meet nothing for 2 units, so a slab there forbids the dive.
  return _isDown ? !Probe(1.2f * kUp, slope, Length(slope)) : !Probe(Board::kCell * direction + 0.2f * kUp, kDown, 2);
}

Routine MoveAI_6::Swoop() {
  // Heading and leg are fixed before the first glide, because pitching tilts Forward() and the
  // change of floor may alter _isDown. The second glide follows the same leg while it levels out.
  const Vec3 heading = node().Forward();
  const Vec3 leg = heading + (_isDown ? kUp : kDown);
  co_await GlideTurning(leg, kSwoopSpeed, LookRotation(leg), kPitchRate);
  co_await GlideTurning(leg, kSwoopSpeed, LookRotation(heading), kLevelRate);
}

TT_DESCRIBE(MoveAI_9) {}

void MoveAI_9::Engage() { TargetWithin(node(), kShyDistance) && OnTargetsFloor(node()) ? Escape() : Hover(kWaitTime); }

TT_DESCRIBE(MoveAI_11) {}

void MoveAI_11::Engage() {
  if (TargetWithin(node(), kShyDistance)) return Escape();
  // Compares squares: 9 away gives 81 against 100 and it circles, 11 away gives 121 and it closes
  // in.
  LevelGap(node()) > kCirclingDistance* kCirclingDistance ? ChaseTarget() : CircleAround();
}

void MoveAI_11::CircleAround() {
  const float angle = TargetBearing(node()).angle;
  const Vec3 near = NearSide(node());
  const Vec3 along = angle > kBehind ? -node().Forward() : node().Forward();
  // Steps across the line to the target keep it circling: sideways when the target is ahead or
  // behind, forward when it is abeam.
  if (angle < kAhead || angle > kBehind) {
    SequenceSelectDir({near, -near, along, -along});
  } else {
    SequenceSelectDir({along, near, -along, -near});
  }
}

TT_DESCRIBE(MoveAI_13) {}

void MoveAI_13::Engage() {
  // Holds for half a second only, so it soon checks again whether something has come underneath.
  TargetWithin(node(), kShyDistance) && !OnTargetsFloor(node()) ? Escape() : Hover(kHoldTime);
}

TT_DESCRIBE(MoveAI_15) {}

void MoveAI_15::ChaseTarget() {
  // Half a unit above an adjacent target it only turns; 1 or more above, it flies on. A target
  // higher than the flyer gives a negative difference, and so stops it too.
  if (!NextToTarget(node()) || node().Position().y - _targetLastPos.y >= 1) return Base::ChaseTarget();
  Rotating(TurnBeside(node()));
}

}  // namespace tt
