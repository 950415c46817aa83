// The steps of a walker, each a list of legs: {forward, up, speed}.

#include "engine/animator.h"
#include "engine/paths.h"
#include "units/land_move.h"

namespace tt {
namespace {

using Leg = MoveObject::Leg;

// On ramps the forward parts add up to 4 and the rise or fall to 2. The way down is the way up in
// reverse order, so the flat stretch at the foot stays 0.2 for stairs and 0.5 for slides.
constexpr Leg kUpStair[] = {{0.2f}, {2, 2}, {1.8f}};
constexpr Leg kDownStair[] = {{1.8f}, {2, -2}, {0.2f}};
constexpr Leg kUpSlide[] = {{0.5f}, {2, 2}, {1.5f}};
constexpr Leg kDownSlide[] = {{1.5f}, {2, -2, 12}, {0.5f, 0, 7}};

// Wall jumps rise or fall by 2 in total: here 2 + 1 - 1. The strip forms cover 4 forward instead
// of 2.
constexpr Leg kJumpUpWall[] = {{0, 2, 5}, {1, 1, 5}, {1, -1, 5}};
constexpr Leg kJumpUpStrip[] = {{1, 2, 5}, {2, 1, 5}, {1, -1, 5}};
constexpr Leg kJumpDownWall[] = {{1, 1, 5}, {1, -1, 5}, {0, -2, 5}};
constexpr Leg kJumpDownStrip[] = {{2, 1, 5}, {1, -1, 5}, {1, -2, 5}};
// A gap jump ends at the height where it began.
constexpr Leg kJumpOneCell[] = {{2, 1.5f, 5}, {2, -1.5f, 4.5f}};
constexpr Leg kJumpTwoCells[] = {{3, 2, 5}, {3, -2, 4.5f}};

/// How fast a climber swings between the floor and the wall's face, and turns as it does.
constexpr float kGripSpeed = 6.5f;
constexpr float kGripTurnRate = 9.5f;

}  // namespace

void LandMove::UpStair() { StartStep(TakeRamp(kUpStair)); }
void LandMove::DownStair() { StartStep(TakeRamp(kDownStair)); }
void LandMove::UpSlide() { StartStep(TakeRamp(kUpSlide)); }
void LandMove::DownSlide() { StartStep(TakeRamp(kDownSlide)); }
void LandMove::UpClimWall() { StartStep(ClimbUp(0)); }
void LandMove::UpClimWall_2() { StartStep(ClimbUp(Board::kCell)); }
void LandMove::DownClimWall() { StartStep(ClimbDown(0)); }
void LandMove::DownClimWall_2() { StartStep(ClimbDown(Board::kCell)); }
void LandMove::JumpUpWall() { StartStep(Leap(kJumpUpWall)); }
void LandMove::JumpUpWall_2() { StartStep(Leap(kJumpUpStrip)); }
void LandMove::JumpDownWall() { StartStep(Leap(kJumpDownWall)); }
void LandMove::JumpDownWall_2() { StartStep(Leap(kJumpDownStrip)); }
void LandMove::JumpDistance1() { StartStep(Leap(kJumpOneCell)); }
void LandMove::JumpDistance2() { StartStep(Leap(kJumpTwoCells)); }

// The span is read again after each wait, so the legs must outlive the routine, as the constant
// tables do. The heading is taken once, because `Face` tilts a four-footed unit and `Forward()`
// would tilt with it; the flat last leg levels it again.
Routine LandMove::TakeRamp(std::span<const Leg, 3> legs) {
  const Vec3 heading = node().Forward();
  for (const Leg& leg : legs) {
    const Vec3 offset = leg.forward * heading + leg.up * kUp;
    if (_isFourFoot) node().Face(offset);
    co_await Glide(offset, leg.speed);
  }
}

Routine LandMove::Leap(std::span<const Leg> legs) {
  ShowJumping(true);
  co_await FollowLegs(legs);
  ShowJumping(false);
}

// After the run-up it covers 2 forward and 2 up: a diagonal swing onto the face, 1 straight up,
// then 1 onto the top. `heading` is saved first because the unit faces upward in between.
Routine LandMove::ClimbUp(float runUp) {
  const Vec3 heading = node().Forward();
  co_await Glide(runUp * heading);
  co_await GlideTurning(heading + kUp, kGripSpeed, LookRotation(kUp, -heading), kGripTurnRate);
  co_await Glide(kUp);
  node().Face(heading);
  co_await Glide(heading);
}

// The reverse of `ClimbUp`: 1 to the edge, 1 down the face, then a diagonal swing that ends
// upright on the lower floor, before `runOut`.
Routine LandMove::ClimbDown(float runOut) {
  const Vec3 heading = node().Forward();
  co_await Glide(heading);
  node().SetRotation(LookRotation(kDown, heading));
  co_await Glide(kDown);
  co_await GlideTurning(heading + kDown, kGripSpeed, LookRotation(heading), kGripTurnRate);
  co_await Glide(runOut * heading);
}

void LandMove::ShowJumping(bool jumping) {
  if (_haveJumpAnimUp && _MoveAinm != nullptr) _MoveAinm->SetBool(MyConst::JumpUp, jumping);
}

}  // namespace tt
