/*
 * Pins down the angle conventions, the results for degenerate vectors and the bounds of random
 * integers. Fixed cases come first; a loop over random turns then checks that angles and
 * quaternions convert both ways.
 */
#include "engine/math.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/random.h"

namespace tt {
namespace {

using ::testing::ElementsAre;

TEST(Maths, AnglesFollowTheConventions) {
  EXPECT_EQ(TurnedAxis(FromYaw(90), kForward), kRight);
  EXPECT_EQ(ToEuler(LookRotation(kUp, kBack)), Vec3(270, 0, 0));
  EXPECT_NEAR(ToEuler(LookRotation({-1, -1, 0})).x, 45, 1e-3);
  EXPECT_NEAR(ToEuler(LookRotation({-1, -1, 0})).y, 270, 1e-3);
  // Adding 360 to so small a negative number rounds to 360 itself in a float, which lies outside
  // the range from 0 up to but not including 360.
  EXPECT_EQ(WrapAngle(-1e-9f), 0);
  // The short way from 350 to 20 goes up through 0, so 15 degrees on is 365, which wraps to 5.
  EXPECT_FLOAT_EQ(TurnTowards(350, 20, 15), 5);

  RandomStream random;
  for (int i = 0; i < 200; ++i) {
    // Every tenth pitch is 270, straight up, where yaw and roll turn about the same axis. Many
    // angle triples then mean one turn, so the turns are compared and not the angles.
    const Quat turn = FromEuler({i % 10 == 0 ? 270 : random.Float(0, 360), random.Float(0, 360), random.Float(0, 360)});
    const Vec3 angles = ToEuler(turn);
    EXPECT_LT(Angle(FromEuler(angles), turn), 0.1f);
    for (int axis = 0; axis < 3; ++axis) EXPECT_TRUE(angles[axis] >= 0 && angles[axis] < 360);
  }
}

TEST(Maths, DegenerateInputGivesNoNaN) {
  EXPECT_EQ(Normalized(kZero), kZero);
  EXPECT_EQ(Angle(kZero, kUp), 0);
  EXPECT_EQ(LookRotation(kZero), kUnturned);
  EXPECT_EQ(TurnedAxis(LookRotation(kDown), kForward), kDown);
  EXPECT_EQ(TurnedAxis(RotationBetween(kForward, kBack), kForward), kBack);
  EXPECT_EQ(MoveTowards(kUp, kUp, 0), kUp);
  EXPECT_EQ(RotateTowards(kUnturned, kUnturned, 0), kUnturned);
  EXPECT_EQ((Pose{kZero, kUnturned, kZero}).Unapply(kOne), kZero);
}

TEST(RandomNumbers, IncludeTheFirstBoundAndExcludeTheSecondInEitherOrder) {
  const auto drawn = [](int from, int to) {
    RandomStream random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Int(from, to));
    return seen;
  };
  EXPECT_THAT(drawn(-1, 2), ElementsAre(-1, 0, 1));
  // The first bound stays included when it is the larger: 2 is drawn and -1 is not.
  EXPECT_THAT(drawn(2, -1), ElementsAre(0, 1, 2));
  EXPECT_THAT(drawn(5, 5), ElementsAre(5));
}

}  // namespace
}  // namespace tt
