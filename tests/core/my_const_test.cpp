/*
 * Checks how positions are snapped to the grid of cells two units wide, and where a pickup goes
 * when it cannot stay where it falls. The snapping is tested on bare numbers, while the fall check
 * needs a world with floor laid in it.
 */
#include "core/my_const.h"

#include "engine/physics.h"
#include "support/game_test.h"

namespace tt {
namespace {

TEST(MyConst, SnapsToCellsAndFloors) {
  // x and z go to the nearest even number, and halfway cases go away from zero: 1 gives 2, -3
  // gives -4, but -4.99 gives -4. y is rounded down, so -0.5 gives -1.
  const std::pair<Vec3, Vec3> cases[] = {{{0.9f, 0, -0.9f}, {0, 1, 0}},
                                         {{1, -2, -1}, {2, -2, -2}},
                                         {{2.9f, 1.99f, -2.5f}, {2, 1, -2}},
                                         {{3, -0.5f, -3}, {4, -1, -4}},
                                         {{-4.99f, 2, 5}, {-4, 2, 6}}};
  for (const auto& [point, cell] : cases) {
    EXPECT_EQ(MyConst::StipulateObjectPos(point), cell) << point.x;
    // The 2D form snaps x and z alike but keeps the height of the point.
    EXPECT_EQ(MyConst::StipulateObjectPos2D(point), WithY(cell, point.y)) << point.x;
  }
}

using FallCheck = GameTest;

TEST_F(FallCheck, MovesAPickupToTheFirstNeighbourThatCanBeWalked) {
  const auto lay = [](Vec3 at, const std::string& kind) {
    Make("{tag: " + kind + ", layer: " + kind + ", behaviours: {Body: {}}}").SetPosition(at + kDown);
  };
  EXPECT_EQ(MyConst::FallCheck(kUp), kUp) << "over nothing";
  lay(kZero, "Forbid");
  lay(2.f * kForward, "Forbid");
  EXPECT_EQ(MyConst::FallCheck(kUp), kUp) << "nowhere to go";
  // The floor laid earlier stays, so each new side must win over those before it: back is
  // preferred to left, and left to right.
  for (const Vec3 side : {kRight, kLeft, kBack}) {
    lay(2.f * side, "Plane");
    EXPECT_EQ(MyConst::FallCheck(kUp), kUp + 2.f * side);
  }
  EXPECT_EQ(MyConst::FallCheck({2, 1, 0}), Vec3(2, 1, 0)) << "over plain floor";
}

}  // namespace
}  // namespace tt
