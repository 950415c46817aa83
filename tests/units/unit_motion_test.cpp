/*
 * Compares what is drawn with what the game holds: a unit's drawn heading after a turn, and the
 * pose of a beaten boss's remains beside its last living one.
 */
#include "units/unit_motion.h"

#include "engine/model_view.h"
#include "support/battle_test.h"
#include "units/harm.h"

namespace tt {
namespace {

constexpr int kLegionary = 101;

class UnitMotionTest : public BattleTest {
 protected:
  /// The root bone, as it is drawn.
  static Mat4 Drawn(const Node& unit) {
    std::vector<Mat4> bones;
    unit.GetInTree<ModelView>()->BoneMatrices(bones);
    return bones.at(0);
  }
  static float DrawnAngleTo(const Node& unit, Vec3 direction) { return Angle(Vec3(Drawn(unit)[2]), direction); }
};

TEST_F(UnitMotionTest, AFigureSwingsRoundAfterItsUnitHasTurned) {
  StartBattle();
  Node& scout = AddArchaeologist(51, Lower(0, 0), kForward);
  RunFor(0.5f);
  scout.Face(kRight);
  RunFor(0.05f);
  EXPECT_NEAR(Angle(scout.Forward(), kRight), 0, 0.1f);
  // Anything from 20 to 70 degrees passes, so a figure that snaps round at once fails, and so does
  // one that has barely begun to turn.
  EXPECT_NEAR(DrawnAngleTo(scout, kRight), 45, 25);
  RunFor(0.2f);
  EXPECT_NEAR(DrawnAngleTo(scout, kRight), 0, 0.1f);
}

TEST_F(UnitMotionTest, ABeatenBossLeavesItsLikenessWhereItStoodAndThenNothing) {
  StartBattle();
  Node& boss = SpawnBoss(kLegionary, Lower(6, 4), kRight);
  RunFor(0.5f);
  const Mat4 alive = Drawn(boss);
  Hurt(boss, 1'000'000);
  ASSERT_FALSE(boss.Active());

  const auto* remains = Env()._SmokeSparkPool->GetInTree<Remains>();
  ASSERT_NE(remains, nullptr);
  // The four columns together cover the position, rotation and scale of the root bone.
  for (int column = 0; column < 4; ++column) {
    EXPECT_LT(glm::distance(Drawn(remains->node())[column], alive[column]), 0.01f) << column;
  }
  RunFor(1);
  EXPECT_FALSE(remains->Live());
}

}  // namespace
}  // namespace tt
