/*
 * Checks how many hit points a monster starts with and what its death brings about. The first
 * tests spawn one template as ally, placed card, wave enemy or boss and compare its maximum with
 * the level's rating. The later ones kill monsters and look at what that leaves in the
 * environment: rewards, the waves' count of monsters left, damage to neighbours. Edits to the card
 * tables come before the spawn that should see them.
 */
#include <limits>

#include "battle/monster_waves.h"
#include "engine/physics.h"
#include "monster_test.h"
#include "support/table_edit.h"

namespace tt {
namespace {

constexpr int kHitPoints = MyConst::CardData_HP;

class HitPoints : public MonsterTest {
 protected:
  static int MaxOf(const Node& unit) { return unit.Get<HP>()->MaxHP(); }
  static int Dropped(std::string_view name) { return static_cast<int>(Out(Env().RewardParent, name).size()); }
};

TEST_F(HitPoints, GoByTheSideAndGrowFromTheFourthWave) {
  StartBattle(".", 40);
  const int id = Id("Minotaur");
  // Read before the override, so the enemies are held to the rating and the player's side to the
  // 77.
  const int rated = Rated("Minotaur", kHitPoints);
  CardData::SetCardData(id, kHitPoints, 77);
  EXPECT_EQ(MaxOf(SpawnAlly(id, Lower(0, 0))), 77);
  EXPECT_EQ(MaxOf(PutCard(id, Lower(0, 0))), 77);

  // At a magnification of 1 the growth would be 0, and waves 4 and 5 could not be told from the
  // first three.
  ASSERT_GT(Env().EnemyMagnification(), 1);
  for (int wave = 1; wave <= 5; ++wave) {
    while (Env().MonsterBatch() - Env().LeftMonsterBatch() < wave) Env().Waves().StartNextWave();
    const float grown =
        (Env().EnemyMagnification() - 1) * Fraction(static_cast<float>(wave), static_cast<float>(Env().MonsterBatch()));
    // Each step truncates: a rating of 103 gives 20, and growth of 0.5 adds 10 from wave 4 on.
    const int fifth = rated / 5;
    EXPECT_EQ(MaxOf(SpawnEnemy(id, Lower(0, 0))),
              fifth + (wave < 4 ? 0 : static_cast<int>(static_cast<float>(fifth) * grown)));
  }
}

TEST_F(HitPoints, DoubleWithEachBossWave) {
  StartLevel({.level = 1}, {.squad = {}}, ".");
  for (int bossWave = 1; bossWave <= 3; ++bossWave) {
    ASSERT_TRUE(RunUntil(
        [&] {
          if (Env().BossBatchCount() == bossWave) return true;
          // Works on a copy, because a killed monster leaves the live list.
          for (Node* monster : std::vector(Env().LiveMonster_E)) Kill(*monster);
          return false;
        },
        900));
    Node& boss = SpawnBoss(Id("Boar"), Lower(0, 0));
    EXPECT_EQ(MaxOf(boss), Rated("Boar", kHitPoints) << bossWave);
    Kill(boss);
    Node& plain = SpawnEnemy(Id("Boar"), Lower(0, 0));
    // The pool must hand back the boss's own node, or the next check would not show that a reused
    // node drops the boss's maximum.
    ASSERT_EQ(&plain, &boss);
    EXPECT_LT(MaxOf(plain), Rated("Boar", kHitPoints));
  }
}

TEST_F(HitPoints, AreAtLeastOne) {
  // A fifth of 3 or of 4 is 0 in integer division, so the 1 can come only from the lower bound.
  const ProvidedAsset tables = EditedTables({{CardData::kRangeSheet, Id("Boar") + 1, kHitPoints, "3,4"}});
  CardData::loadCard();
  StartBattle();
  EXPECT_EQ(MaxOf(Post("Boar")), 1);
}

TEST_F(HitPoints, TheDeadLeaveLootByTheirKindAndHowTheyFell) {
  using enum MyConst::AttackType;
  constexpr int kDeaths = 400;
  constexpr std::string_view kLoot[] = {"RewardGold", "RewardGoldBullion", "RewardTreasureTrove", "RewardTrove_S",
                                        "CardReward"};
  struct Case {
    std::string_view monster;
    Node& (*spawn)(int, Vec3, Vec3);
    MyConst::AttackType blow;
    std::array<int, std::size(kLoot)> percent;
  };
  const Case cases[] = {
      {"Boar", SpawnEnemy, Normal, {18, 9, 3, 0, 0}},
      {"Boar", SpawnEnemy, Capture, {0, 0, 0, 0, 30}},
      {"Boar", SpawnBoss, Flame, {0, 0, 0, 100, 0}},
      {"Boar", SpawnBoss, Capture, {0, 0, 0, 0, 30}},
      {"GoldToad", SpawnEnemy, Normal, {0, 0, 30, 0, 0}},
      {"GoldToad", SpawnBoss, Normal, {0, 0, 0, 100, 0}},
      {"Boar", SpawnAlly, Normal, {}},
      {"Boar", SpawnAlly, Capture, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    StartBattle();
    for (int death = 0; death < kDeaths; ++death) {
      Node& monster = c.spawn(Id(c.monster), Lower(0, 0), kBack);
      Kill(monster, c.blow);
      // Hits the dead monster again: a second payout would give 800 troves where the bosses should
      // leave 400.
      monster.Get<HP>()->ChangeHP(-kPlenty, c.blow);
    }
    for (std::size_t kind = 0; kind < std::size(kLoot); ++kind) {
      const double chance = c.percent.at(kind) / 100.0;
      // Allows three standard deviations of a binomial count: 18 percent of 400 is 72, give or
      // take about 23. At 0 and 100 percent the tolerance is 0, so those counts must be exact.
      EXPECT_NEAR(Dropped(kLoot[kind]), kDeaths * chance, 3 * std::sqrt(kDeaths * chance * (1 - chance)))
          << kLoot[kind];
    }
  }
}

TEST_F(HitPoints, AHealPastTheLargestIntFillsABossAndTheLeastHitPaysForItOnce) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  StartBattle();
  Node& boss = SpawnBoss(Id("Boar"), Lower(0, 0));
  HP& hp = *boss.Get<HP>();
  const int live = Env().Waves().LeftMonsterCount();
  Hurt(boss, 10);
  // Added to the current hit points this exceeds an int, so the heal has to stop at the maximum.
  hp.ChangeHP(kMost, MyConst::AttackType::Normal);
  hp.AddRatioHP(kMost);
  EXPECT_TRUE(boss.Active() && !hp.Damaged());
  EXPECT_EQ(Dropped("RewardTrove_S"), 0);

  // The least int has no positive counterpart, so negating it would overflow. The first blow
  // kills, and what follows must not pay or count again.
  for (const auto type : {MyConst::AttackType::Flame, MyConst::AttackType::Normal}) hp.ChangeHP(kLeast, type);
  hp.AddRatioHP(kLeast);
  EXPECT_FALSE(boss.Active());
  EXPECT_EQ(Dropped("RewardTrove_S"), 1);
  EXPECT_EQ(Env().Waves().LeftMonsterCount(), live - 1);
}

TEST_F(HitPoints, TheCrawlerBurstsOnTheOtherSideUnlessItIsCaptured) {
  StartBattle();
  const Node& near = AddDummy(Lower(2, 0));
  const Node& far = AddDummy(Lower(4, 0));
  // As close as the near dummy, so its side alone can spare it.
  const Node& comrade = SpawnEnemy(Id("Boar"), Lower(-2, 0));
  Kill(Post("BurstCrawler"), MyConst::AttackType::Capture);
  EXPECT_EQ(Lost(near), 0);
  Kill(Post("BurstCrawler"));
  EXPECT_EQ(Lost(near), Rated("BurstCrawler", MyConst::CardData_Damage_2) / 5);
  EXPECT_EQ(Lost(far) + Lost(comrade), 0);
}

TEST_F(HitPoints, WhatHitsTheSpidersLegsHitsTheSpider) {
  StartBattle();
  const NodeRef spider = &SpawnBoss(Id("StiltSpider"), Upper(0, 0));
  const std::optional<Hit> legs = CastRay(Lower(-4, 0) + kUp, kRight, 8, Layer::EnemyBody);
  ASSERT_TRUE(legs);
  Hurt(*legs->node, 9);
  EXPECT_EQ(Lost(*spider), 9);
  Kill(*legs->node);
  EXPECT_FALSE(spider);
  EXPECT_EQ(Env().Waves().LeftMonsterCount(), 0);
}

}  // namespace
}  // namespace tt
