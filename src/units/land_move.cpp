/*
 * Reads the ground with short rays and turns the answer into a step. `DirectionCheck` names the
 * road in a direction and `MoveChack` starts the step for it; both go by `_isDown`, so one road
 * can mean different steps on the two floors. `Chase` ranks four directions by the target's
 * bearing, and `SelectDir` probes them in that order. It turns the unit before moving it, since
 * ramps and climbs take their heading from `Forward()`.
 */
#include "units/land_move.h"

#include "engine/animator.h"
#include "engine/describe.h"
#include "engine/paths.h"
#include "units/bearing.h"

namespace tt {
namespace {

/// Below the first angle a target is ahead, and from the second on it is behind.
constexpr float kAheadAngle = 45;
constexpr float kBehindAngle = 95;

}  // namespace

TT_DESCRIBE(LandMove) {
  TT_FIELD(_canUpSlide);
  TT_FIELD(_canClimbWall);
  TT_FIELD(_canJump);
  TT_FIELD(_isFourFoot);
  TT_FIELD(_haveRunAnim);
  TT_FIELD(_haveJumpAnimUp);
}

void LandMove::OnCreate() { _MoveAinm = node().GetInTree<Animator>(); }

void LandMove::OnUnspawn() {
  Base::OnUnspawn();
  SetRun(false);
}

// The animator is told on a change alone, but the flag is kept even for a unit without a run
// animation.
void LandMove::SetRun(bool run) {
  if (run != _isRun && _haveRunAnim && _MoveAinm != nullptr) _MoveAinm->SetBool(MyConst::Run, run);
  _isRun = run;
}

Road LandMove::DirectionCheck(Vec3 direction) const { return _isDown ? LowerRoad(direction) : UpperRoad(direction); }

Road LandMove::LowerRoad(Vec3 direction) const {
  const std::optional<Hit> obstacle = ObstacleAhead(direction);
  if (!obstacle) return OpenIfOnBoard(direction);
  const Road road = RoadOf(*obstacle->node);
  if (IsRamp(road)) return RoadUp(*obstacle->node);
  return road == Road::Wall && _canClimbWall && HasRoomOnWall(direction) ? road : Road::Blocked;
}

Road LandMove::UpperRoad(Vec3 direction) const {
  const std::optional<Hit> ground = GroundAhead(direction);
  // With no ground ahead, `Open` means a drop from a wall's top: on the upper floor `MoveChack`
  // answers it by jumping or climbing down, not by a plain step.
  if (!ground) return _canClimbWall && FloorBelowEdge(direction) && OnWallTop() ? Road::Open : Road::Blocked;
  const Road road = RoadOf(*ground->node);
  // Going down a slide needs no ability; `_canUpSlide` is asked in `RoadUp` alone.
  if (IsRamp(road)) return road;
  // The ray covers heights 1.4 to 2.1 above the next cell, so it meets what stands there and not
  // the ground itself.
  const bool occupied = Probe(Board::kCell * direction + 2.1f * kUp, kDown, 0.7f).has_value();
  return IsUpperFloor(road) && !occupied && FootingAllows(direction) ? road : Road::Blocked;
}

std::optional<Hit> LandMove::ObstacleAhead(Vec3 direction) const { return Probe(0.8f * kUp, direction, 2.1f); }

// From 1 above, the ray ends 0.3 below the unit's height, which is too short to find the lower
// floor.
std::optional<Hit> LandMove::GroundAhead(Vec3 direction) const { return Probe(1.2f * direction + kUp, kDown, 1.3f); }

Road LandMove::RoadUp(const Node& ramp) const {
  const Road road = RoadOf(ramp);
  return (road == Road::Stair || _canUpSlide) && AtFootOf(ramp, node().Position()) ? road : Road::Blocked;
}

bool LandMove::HasHeadroom() const { return !Probe(3.f * kUp, kDown, 1.2f); }

bool LandMove::HasRoomOnWall(Vec3 direction) const {
  // A wall's top is 2 up, so this looks at the space from 1 to 2 above it.
  return !Probe(Board::kCell * direction + 4.f * kUp, kDown, 1) && HasHeadroom();
}

bool LandMove::FootingAllows(Vec3 direction) const {
  const std::optional<Hit> footing = Probe(kUp, kDown, 1.2f);
  return footing && (!footing->node->HasTag(MyConst::TagAerialLadder) || RunsAlong(*footing->node, direction));
}

bool LandMove::FloorBelowEdge(Vec3 direction) const {
  // The ray ends 2.3 below the unit, just past the lower floor. Whatever it meets first must be
  // plane, so an object on that floor rules the drop out.
  const std::optional<Hit> below = Probe(Board::kCell * direction + 0.2f * kUp, kDown, 2.5f);
  return below && below->node->HasTag(MyConst::TagPlane);
}

bool LandMove::OnWallTop() const {
  const std::optional<Hit> footing = Probe(kUp, kDown, 1.5f);
  return footing && footing->node->HasTag(MyConst::TagWall);
}

void LandMove::MoveChack(Road road) { _isDown ? StepOnLowerFloor(road) : StepOnUpperFloor(road); }

void LandMove::StepOnLowerFloor(Road road) {
  switch (road) {
    case Road::Open:
      return Move();
    case Road::Stair:
      return UpStair();
    case Road::Slide:
      return UpSlide();
    case Road::Wall:
    case Road::AirPlane:
    case Road::AerialLadder:
      return JumpsWalls() ? JumpUpWall() : UpClimWall();
    case Road::Wall_2:
      return JumpsWalls() ? JumpUpWall_2() : UpClimWall_2();
    default:
      return;
  }
}

void LandMove::StepOnUpperFloor(Road road) {
  switch (road) {
    case Road::Stair:
      return DownStair();
    case Road::Slide:
      return DownSlide();
    case Road::Open:
      return JumpsWalls() ? JumpDownWall() : DownClimWall();
    case Road::Wall_2:
      return JumpsWalls() ? JumpDownWall_2() : DownClimWall_2();
    case Road::Jump1:
      return JumpDistance1();
    case Road::Jump2:
      return JumpDistance2();
    default:
      if (IsUpperFloor(road)) Move();
  }
}

// For a target 60 degrees to the right the order is right, forward, back, left; at 120 degrees
// back comes before forward.
bool LandMove::Chase(Vec3 target) {
  const Bearing bearing(node(), target);
  const Vec3 forward = node().Forward();
  const Vec3 near = bearing.OnRight() ? node().Right() : -node().Right();
  if (bearing.angle < kAheadAngle) return SelectDir({forward, near, -near, -forward}, target);
  if (bearing.angle < kBehindAngle) return SelectDir({near, forward, -forward, -near}, target);
  return SelectDir({near, -forward, forward, -near}, target);
}

bool LandMove::SelectDir(const std::array<Vec3, 4>& directions, Vec3 target) {
  const auto take = [this](Vec3 direction, Road road) {
    Rotating(direction);
    Passable(road) ? MoveChack(road) : PauseMove();
    return Passable(road);
  };
  std::optional<std::pair<Vec3, Road>> fallback;
  // The loop must go by reference, because the first and last directions are recognised by their
  // addresses.
  for (const Vec3& direction : directions) {
    const Road road = DirectionCheck(direction);
    if (road == Road::Blocked) continue;
    // A ramp is taken at once when the target is on another floor; otherwise it is kept as the
    // fallback and the search goes on.
    if (IsRamp(road)) {
      if (!SameFloor(node().Position(), target)) return take(direction, road);
    } else if (fallback && &direction == &directions.back()) {
      // The fallback beats the last direction, even an open one. With a ramp ahead, a target ahead
      // on the same floor and both sides blocked, the unit takes the ramp and does not turn back.
      break;
    } else if (Passable(road) || fallback || (&direction == &directions.front() && Random().Int(0, 2) == 1)) {
      // Once there is a fallback, a further road that is not a ramp is taken even if impassable,
      // which makes the unit face it and wait.
      return take(direction, road);
    }
    if (!fallback) fallback = {direction, road};
  }
  // With all four directions blocked, the unit turns right and pauses.
  return fallback ? take(fallback->first, fallback->second) : take(node().Right(), Road::Blocked);
}

}  // namespace tt
