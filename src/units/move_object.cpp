/*
 * Carries a unit over the board one cell at a time. A choice probes directions, turns the unit and
 * hands the road to `MoveChack`; a step then runs as a routine that holds `_moveing` until
 * `Settle` has put the unit back on the grid. Slows and boosts share one countdown and one
 * recovery routine, which restores the speed that `BeginMoving` stored. A glide without a speed of
 * its own reads `_moveSpeed` in each pass, so a change takes hold in the middle of a step.
 */
#include "units/move_object.h"

#include <vector>

#include "core/layer_mask_manager.h"
#include "engine/animator.h"
#include "engine/describe.h"
#include "engine/paths.h"

namespace tt {
namespace {

const Pooled kSlowMark{"Slowed"};

constexpr int kFullSlowGrade = 10;
constexpr int kBossSlowGrade = 3;
constexpr float kSlowSecondsPerGrade = 0.5f;
constexpr float kBoost = 1;
/// A turn snaps to its end from this many degrees.
constexpr float kTurnSnap = 3;

}  // namespace

TT_DESCRIBE(MoveObject) {}

MoveObject::MoveObject() : _moveTargetMask(LayerMaskManager::_EnvCheck), _slowMark(kSlowMark) {}

void MoveObject::Activate(const CardValues& card) {
  // A card without a speed keeps the base speed that the unit had before, which starts out as 0.
  BeginMoving(card.Float(MyConst::CardData_MoveSpeed).value_or(_originallymoveSpeed));
}

void MoveObject::BeginMoving(float speed) {
  _canMove = true;
  _isDown = node().Position().y < 0;
  _originallymoveSpeed = _moveSpeed = speed;
}

void MoveObject::ActionBegin_Boss(int /*id*/) { _IsBoss = true; }

void MoveObject::OnUnspawn() {
  _canMove = _moveing = _isStrengt = _IsBoss = false;
  SetSlowGrade(0);
  // On a unit that was never given a speed this sets 0, and `SetMoveSpeed` then leaves the
  // animator alone.
  MoveSpeedReturn();
}

void MoveObject::ReduceMoveSpeed(int grade) {
  if (_isStrengt || !node().Active()) return;
  grade = std::min(grade, _IsBoss ? kBossSlowGrade : kFullSlowGrade);
  // Grade 4 on a base speed of 2 gives (10 - 4) / 10 * 2 = 1.2, for 2 seconds. A boss hit by grade
  // 10 counts it as 3 and keeps 1.4.
  const float slowed = static_cast<float>(kFullSlowGrade - grade) / kFullSlowGrade * _originallymoveSpeed;
  // A weaker slow leaves the speed of a stronger one, but cuts it to its own time.
  const float speed = grade > _DGrade ? slowed : _moveSpeed;
  // The stronger grade stays on record: 6 followed by 2 remains 6, though the countdown restarts
  // at 1 second.
  SetSlowGrade(std::max(_DGrade, grade));
  ChangeSpeedFor(static_cast<float>(grade) * kSlowSecondsPerGrade, speed);
}

void MoveObject::Strengthen(int seconds) {
  if (!node().Active()) return;
  // The boost takes over the slow's countdown, so the slow and its mark must go first.
  SetSlowGrade(0);
  _isStrengt = true;
  ChangeSpeedFor(static_cast<float>(seconds), _originallymoveSpeed + kBoost);
}

void MoveObject::SetSlowGrade(int grade) {
  _DGrade = grade;
  grade > 0 ? _slowMark.Attach(node()) : _slowMark.Detach();
}

void MoveObject::SetMoveSpeed(float speed) {
  _moveSpeed = speed;
  // The pace is a share of the base speed, so a base of 0 must not reach the division.
  auto* animator = _originallymoveSpeed > 0 ? node().GetInTree<Animator>() : nullptr;
  if (animator != nullptr) animator->SetPace(MyConst::Run, speed / _originallymoveSpeed);
}

void MoveObject::ChangeSpeedFor(float seconds, float speed) {
  SetMoveSpeed(speed);
  _speedTime.Start(seconds);
  // A recovery that is already waiting watches the same countdown, so restarting that is enough.
  if (!_recovery.Running()) _recovery = StartRoutine(RecoverSpeed());
}

Routine MoveObject::RecoverSpeed() {
  co_await _speedTime.Elapse();
  SetSlowGrade(0);
  _isStrengt = false;
  MoveSpeedReturn();
}

void MoveObject::PauseMove(float seconds) {
  PauseMoveTime.Start(seconds);
  if (!_pause.Running()) _pause = StartRoutine(Pause());
}

Routine MoveObject::Pause() {
  _moveing = true;
  co_await PauseMoveTime.Elapse();
  _moveing = false;
}

bool MoveObject::CheckScope(Vec3 point) {
  constexpr float kMargin = 0.5f;
  return std::abs(point.x) < Board::kMaxX + kMargin && std::abs(point.z) < Board::kMaxZ + kMargin;
}

std::optional<Hit> MoveObject::Probe(Vec3 offset, Vec3 direction, float length) const {
  return CastRay(node().Position() + offset, direction, length, _moveTargetMask);
}

Road MoveObject::OpenIfOnBoard(Vec3 direction) const {
  return CheckScope(node().Position() + Board::kCell * direction) ? Road::Open : Road::Blocked;
}

void MoveObject::Rotating(Vec3 direction) { node().Face(Level(direction)); }

void MoveObject::TakeRoad(Vec3 direction, Road road) {
  // `MoveChack` starts its step straight ahead, so the turn has to come first.
  Rotating(direction);
  MoveChack(road);
}

bool MoveObject::SequenceSelectDir(std::initializer_list<Vec3> directions) {
  for (const Vec3 direction : directions) {
    const Road road = DirectionCheck(direction);
    if (!Passable(road)) continue;
    TakeRoad(direction, road);
    return true;
  }
  return false;
}

bool MoveObject::TakeAnyOf(std::initializer_list<Vec3> directions, Vec3 fallback) {
  // Keeping the road beside its direction spares the chosen one a second probe.
  std::vector<std::pair<Vec3, Road>> choices;
  for (const Vec3 direction : directions) {
    if (const Road road = DirectionCheck(direction); Passable(road)) choices.emplace_back(direction, road);
  }
  if (choices.empty()) return SequenceSelectDir({fallback});
  const auto [direction, road] = Random().Pick(choices);
  TakeRoad(direction, road);
  return true;
}

void MoveObject::Wander(Vec3 lastResort) {
  const Vec3 forward = node().Forward();
  const Vec3 right = node().Right();
  if (TakeAnyOf({-right, forward, right}, -forward)) return;
  Rotating(lastResort);
  PauseMove();
}

void MoveObject::Move() { StartStep(Glide(Board::kCell * node().Forward())); }

void MoveObject::StartStep(Routine legs) { StartRoutine(RunStep(std::move(legs))); }

Routine MoveObject::RunStep(Routine legs) {
  _moveing = true;
  co_await legs;
  // The unit is back on the grid before `_moveing` clears, so the next decision probes from a cell
  // centre.
  Settle();
  _moveing = false;
}

// Left to add up, rounding would carry a unit off the grid, where no route begins.
void MoveObject::Settle() {
  const Vec3 at = node().Position();
  const float floor = Board::kLowerY + Board::kCell * std::round((at.y - Board::kLowerY) / Board::kCell);
  node().SetPosition(Board::CellCentre(Board::ColumnAt(at.x), Board::RowAt(at.z), floor));
  node().Face(NearestAxis(node().Forward()));
  _isDown = floor < 0;
}

// A leg ends in the step that lands it, so that the next one follows without a halt, yet never within the same step.
Routine MoveObject::Glide(Vec3 offset, std::optional<float> speed) {
  const Vec3 end = node().Position() + offset;
  // The exact comparison relies on `MoveTowards` landing on `end` itself. A zero offset finishes
  // without a wait.
  while (node().Position() != end) {
    if (MovedThisStep()) co_await NextStep();
    Advance(end, speed.value_or(_moveSpeed));
  }
}

Routine MoveObject::GlideTurning(Vec3 offset, float speed, Quat attitude, float rate) {
  const Vec3 end = node().Position() + offset;
  // Starting from false makes at least one pass, so a turn on the spot works too.
  for (bool turned = false; !turned || node().Position() != end;) {
    if (MovedThisStep()) co_await NextStep();
    Advance(end, speed);
    // This covers a share of what is left, so the turn slows as it nears its end and needs the
    // snap to finish. At rate 5 and a step of 0.02 seconds, 90 degrees become 81.
    const Quat next = Slerp(node().Rotation(), attitude, rate * DeltaTime());
    turned = Angle(next, attitude) < kTurnSnap;
    node().SetRotation(turned ? attitude : next);
  }
}

Routine MoveObject::FollowLegs(std::span<const Leg> legs) {
  // Read once, so that a turn during the step cannot bend the later legs.
  const Vec3 heading = node().Forward();
  for (const Leg& leg : legs) co_await Glide(leg.forward * heading + leg.up * kUp, leg.speed);
}

void MoveObject::Advance(Vec3 end, float speed) {
  node().SetPosition(MoveTowards(node().Position(), end, speed * DeltaTime()));
  _movedInStep = TheWorld().StepCount();
}

// Before the first `Advance` the optional is empty and equals no count, so that movement need not
// wait.
bool MoveObject::MovedThisStep() const { return _movedInStep == TheWorld().StepCount(); }

}  // namespace tt
