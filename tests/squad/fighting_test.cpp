/*
 * Lets archaeologists fight dummies in a running battle and measures the result as hit points lost
 * over spans of time. Fighter writes damage and health into the card data before it adds the
 * member, and LossInSix compares the loss before and after six seconds, so earlier hits do not
 * count. The tests cover damage, turning, choice of targets, freezing, repair, and the rules for
 * being hurt, knocked out and restored.
 */
#include <limits>

#include "engine/animator.h"
#include "engine/physics.h"
#include "squad/arc_attack.h"
#include "squad_test.h"
#include "units/harm.h"

namespace tt {
namespace {

constexpr int kDamage = 10;

class FightingTest : public SquadTest {
 protected:
  /// An archaeologist at the origin, facing away from +x.
  static Node& Fighter(int id) {
    CardData::SetCardData(id, MyConst::CardData_Damage, kDamage);
    CardData::SetCardData(id, MyConst::CardData_HP, 100);
    return AddArchaeologist(id, Lower(0, 0), kLeft);
  }
  /// What `hp` loses in the next six seconds.
  static int LossInSix(const HP& hp) {
    const int before = Loss(hp);
    RunFor(6);
    return Loss(hp) - before;
  }
};

TEST_F(FightingTest, EachKitTurnsAndDealsItsDamage) {
  const struct {
    int id;
    const char* map;
    Vec3 enemy;
    int plain, strengthened;
  } cases[] = {
      {kScout, ".", Lower(8, 0), 240, 870},
      {kScout, ". . . . #", Upper(4, 0), 240, 870},
      {kSurveyor, ".", Lower(14, 4), 60, 127},
      {kSurveyor, ".", Lower(2, 0), 60, 127},
      {kSurveyor, ". . #", Lower(6, 0), 0, 0},
      {kDemolisher, ".", Lower(10, 2), 30, 80},
      {kDemolisher, ". . #", Lower(8, 0), 30, 80},
      {kDemolisher, ".", Lower(2, 0), 30 + 25, 80 + 40},
      {kTorchbearer, ".", Lower(6, 2), 120, 180},
      {kTorchbearer, ".", Lower(2, 0), 120, 180},
      {kTorchbearer, ".", Lower(10, 0), 0, 0},
      {kMechanic, ".", Lower(6, 0), 120, 120},  // It strikes twice as it flies through.
      {kMechanic, ".", Lower(2, 0), 240, 360},
      {kForeman, ".", Lower(2, 0), 180, 385},
      {kForeman, ".", Lower(6, 0), 33, 72},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " at " << c.enemy.x << " on " << c.map);
    StartBattle(c.map);
    Node& fighter = Fighter(c.id);
    const HP& enemy = Dummy(c.enemy);
    // Six seconds let the fighter turn around and find its rhythm before the measured six begin.
    RunFor(6);
    // The margin is a fifth: 240 passes from 192 to 288, while an expected 0 allows no loss.
    EXPECT_NEAR(LossInSix(enemy), c.plain, c.plain * 0.2);
    fighter.Get<ArcAttack>()->Strengthen(30);
    RunFor(3);
    EXPECT_NEAR(LossInSix(enemy), c.strengthened, c.strengthened * 0.2);
  }
}

TEST_F(FightingTest, AnEnemyStandingOnADiagonalTurnsAnArchaeologistOnceAtMost) {
  // The fighter faces -x: the enemy stands 45 degrees off its facing, or 135.
  const struct {
    int id;
    Vec3 enemy;
    int turns;
  } cases[] = {
      {kScout, Lower(-4, 4), 1},       {kScout, Lower(-4, -4), 1},    {kScout, Lower(4, 4), 1},
      {kScout, Lower(4, -4), 1},       {kSurveyor, Lower(-4, 4), 0},  {kSurveyor, Lower(4, -4), 1},
      {kDemolisher, Lower(-4, -4), 0}, {kDemolisher, Lower(4, 4), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " with the enemy at " << c.enemy.x << ", " << c.enemy.z);
    StartBattle();
    const Node& fighter = Fighter(c.id);
    Dummy(c.enemy);
    int turns = 0;
    Vec3 facing = fighter.Forward();
    RunUntil(
        [&] {
          // Counts the checks that find a new facing, so a turn made in several steps would count
          // as several turns.
          turns += fighter.Forward() != facing;
          facing = fighter.Forward();
          // Never satisfied, so RunUntil serves to watch the fighter throughout the four seconds.
          return false;
        },
        4);
    EXPECT_EQ(turns, c.turns);
  }
}

TEST_F(FightingTest, AllButTheRifleFireOnTheRun) {
  for (int id = kScout; id <= kForeman; ++id) {
    StartBattle();
    Node& fighter = Fighter(id);
    OrderMove({0}, Lower(14, 0));
    RunFor(0.2f);
    // Placed only once the fighter is on its way, and the watch ends at x = 10, before it arrives
    // at 14, so any loss was dealt on the run.
    const HP& enemy = Dummy(Lower(12, 0));
    RunUntil([&] { return fighter.Position().x > 10; }, 10);
    EXPECT_EQ(Loss(enemy) > 0, id != kSurveyor) << id;
  }
}

TEST_F(FightingTest, ThePistolsShareTwoTargetsAndTheFlamePassesThrough) {
  for (const auto& [id, second] : {std::pair(kScout, Lower(-2, 6)), std::pair(kTorchbearer, Lower(6, 0))}) {
    StartBattle();
    Fighter(id);
    const HP* enemies[] = {&Dummy(Lower(4, 0)), &Dummy(second)};
    RunFor(4);
    for (const HP* enemy : enemies) EXPECT_GT(Loss(*enemy), 0) << id;
  }
}

TEST_F(FightingTest, ThePistolsKeepAtTheSecondTargetWhenTheFirstFalls) {
  StartBattle();
  const auto& arms = *Fighter(kScout).Get<Animator>();
  Node& nearest = Dummy(Lower(4, 2)).node();
  Dummy(Lower(6, -2));
  RunFor(2.1f);
  nearest.SetActive(false);
  // Fails if both arms are down at any check during the second after the first target falls.
  EXPECT_FALSE(RunUntil([&] { return !arms.GetBool(Name("AimL")) && !arms.GetBool(Name("AimR")); }, 1));
}

TEST_F(FightingTest, TheBlastNeverHealsWhatIsBehindTheMuzzle) {
  StartBattle();
  const Node& muzzle = *Fighter(kForeman).Find("Muzzle");
  const HP& target = Dummy(Lower(2, 0));
  ASSERT_TRUE(RunUntil([&] { return Loss(target) > 0; }, 3));
  RunFor(0.9f);
  // Far enough from the foreman not to become the target, with its body in the blast but its chest behind it.
  HP& behind = Dummy(WithY(muzzle.Position(), Board::kLowerY) - 0.03f * muzzle.Forward() + 0.7f * muzzle.Right());
  // Wounded first, as a heal could not show on a dummy at full health.
  Hurt(behind.node(), 500);
  const int before = Loss(target);
  ASSERT_TRUE(RunUntil([&] { return Loss(target) > before; }, 0.2f));
  EXPECT_EQ(Loss(behind), 500);
}

TEST_F(FightingTest, AFreezeStopsAKitAndTheDrinkThawsIt) {
  StartBattle();
  Node& torchbearer = Fighter(kTorchbearer);
  const HP& enemy = Dummy(Lower(4, 0));
  ASSERT_TRUE(RunUntil([&] { return Loss(enemy) > 0; }, 3));
  Freeze(torchbearer, 5);
  // Adds far more cold than it takes to freeze; one drink must still thaw it all.
  Freeze(torchbearer, 50);
  EXPECT_EQ(LossInSix(enemy), 0);
  EXPECT_FALSE(torchbearer.Find("Flames")->Behaviours()[0]->Live());
  torchbearer.Get<ArcAttack>()->Strengthen(1);
  RunFor(0.6f);
  // The loss counts from the start of the battle, so the first hit's 10 is not enough.
  EXPECT_GT(Loss(enemy), kDamage);
}

TEST_F(FightingTest, TheMechanicRepairsCardAfterCardUntilAnEnemyComesClose) {
  StartBattle();
  CardData::SetCardData(kMechanic, MyConst::CardData_SpecialValue, 10);
  CardData::SetCardData(kMechanic, MyConst::CardData_FiringRate, 2.f);
  Fighter(kMechanic);
  HP& ahead = Crate(Lower(-2, 0));
  HP& behind = Crate(Lower(2, 0));
  Hurt(ahead.node(), kDummyHP / 5);
  Hurt(behind.node(), kDummyHP * 9 / 10);
  RunFor(2.75f);
  // Three repairs of a tenth fit in: two close the fifth that the front crate lacks, and the third
  // takes the other from 9/10 to 8/10.
  EXPECT_EQ(Loss(ahead), 0);
  EXPECT_EQ(Loss(behind), kDummyHP * 8 / 10);

  const HP& enemy = Dummy(Lower(1, 1.6f));
  ASSERT_TRUE(RunUntil([&] { return Loss(enemy) > 0; }, 3));
  // Repairs that went on would make this negative.
  EXPECT_EQ(LossInSix(behind), 0);
}

TEST_F(FightingTest, OnlyAWholeBlowKnocksOutFromAboveHalf) {
  // Health is 100. With more than 50 left, a blow below 100 leaves 1: after a hit of 49 the
  // remaining 51 survive a 99. With exactly 50 left a blow of 70 knocks out, and a blow of 100
  // does so even from 99.
  const struct {
    int first, second, left;
  } cases[] = {{40, 70, 1}, {49, 99, 1}, {50, 70, 0}, {1, 100, 0}, {10, 20, 70}};
  for (const auto& c : cases) {
    StartBattle();
    Node& scout = Fighter(kScout);
    Hurt(scout, c.first);
    // Waits out the respite after the first hit, which is at most 3 seconds.
    RunFor(3.1f);
    Hurt(scout, c.second);
    EXPECT_EQ(scout.Get<HP>()->NowHP(), c.left) << c.first << " then " << c.second;
    EXPECT_EQ(Env().Fighting(), c.left > 0);
  }
}

TEST_F(FightingTest, AHealPastTheLargestIntFillsAndTheLeastHitKnocksOut) {
  StartBattle();
  Node& scout = Fighter(kScout);
  HP& hp = *scout.Get<HP>();
  Hurt(scout, 10);
  // Added to the 90 left, this does not fit in an int, so the sum has to be capped without
  // overflowing.
  hp.ChangeHP(std::numeric_limits<int>::max(), MyConst::AttackType::Normal);
  EXPECT_EQ(hp.NowHP(), 100);
  EXPECT_TRUE(Env().Fighting());
  RunFor(3.1f);
  // The least int has no positive counterpart, so negating it would overflow too.
  hp.ChangeHP(std::numeric_limits<int>::min(), MyConst::AttackType::Flame);
  EXPECT_EQ(hp.NowHP(), 0);
  EXPECT_FALSE(Env().Fighting());
}

TEST_F(FightingTest, AHarderHitBuysALongerRespite) {
  for (const auto& [damage, seconds] : {std::pair(10, 1.f), {11, 1.5f}, {30, 2.f}, {40, 2.5f}, {90, 3.f}}) {
    StartBattle();
    Node& scout = Fighter(kScout);
    Hurt(scout, damage);
    RunFor(seconds - 0.1f);
    // A tenth of a second too early, so this hit must be ignored; the next comes a tenth after the
    // respite and counts. After a hit of 10 the loss is 12, not 13.
    Hurt(scout, 1);
    RunFor(0.2f);
    Hurt(scout, 2);
    EXPECT_EQ(Loss(*scout.Get<HP>()), damage + 2);
  }
}

TEST_F(FightingTest, AKnockOutLastsForTheBattleAndNoLonger) {
  for (int id = kScout; id <= kForeman; ++id) {
    SCOPED_TRACE(id);
    // The second member keeps the battle going when the first is knocked out.
    StartLevel({}, {.squad = {id, id == kScout ? kSurveyor : kScout}}, ".");
    const auto stage = [] {
      Env()._AllArcInScenes[0]->SetPosition(Lower(10, 10));
      // Far from the enemy, so that its loss comes from the member under test.
      Env()._AllArcInScenes[1]->SetPosition(Lower(-14, -12));
      return Env()._AllArcInScenes[0];
    };
    Node& fighter = *stage();
    const HP& enemy = Dummy(Lower(12, 10));
    ASSERT_TRUE(RunUntil([&] { return Loss(enemy) > 0; }, 4));
    Freeze(fighter, 5);
    Hurt(fighter, 9999);
    // A drink must not bring back one who is down.
    fighter.Get<ArcAttack>()->Strengthen(10);
    RunFor(2);
    EXPECT_EQ(LossInSix(enemy), 0);
    EXPECT_TRUE(fighter.Get<Animator>()->GetBool(Name("Down")));
    EXPECT_TRUE(BodiesInSphere(fighter.Position(), 1, Layer::FriendlyBody).empty());

    Env().ContinueRestarButton();
    // The restart keeps the same node, so the freeze, the knock-out and the missing body all have
    // to be undone in it.
    ASSERT_EQ(stage(), &fighter);
    EXPECT_GT(LossInSix(enemy), 0);
    EXPECT_TRUE(fighter.HasTag(MyConst::TagFriendlyForces) && Hurt(fighter, 1) && Loss(*fighter.Get<HP>()) == 1);
    EXPECT_EQ(BodiesInSphere(fighter.Position(), 1, Layer::FriendlyBody).size(), 1u);
  }
}

}  // namespace
}  // namespace tt
