/*
 * Drops rewards from the object pool into a running battle and checks how they fall, pay, expire
 * and take their grade. A battle or level has to be started first, because Drop hangs what it
 * spawns under that battle's RewardParent. What was won is then read back from the battle
 * environment, as IncomeGold or as the last entry of RewardCardDatas.
 */
#include "ui/pickups.h"

#include <set>

#include "core/object_pool.h"
#include "engine/view.h"
#include "support/battle_test.h"

namespace tt {
namespace {

class Pickups : public BattleTest {
 protected:
  static Node& Drop(std::string_view name, Vec3 point) { return *Pooled(name).Spawn(Env().RewardParent, point); }
};

TEST_F(Pickups, GoldFallsToTheFloorAndPaysWhoeverWalksOverIt) {
  StartBattle();
  AddArchaeologist(51, Lower(-4, 0));
  const NodeRef gold = &Drop("RewardGoldBullion", Upper(0, 0) + kUp);
  RunFor(2);
  EXPECT_TRUE(SamePoint(gold->Position(), Lower(0, 0)));

  OrderMove({0}, Lower(4, 0));
  float energy = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Reading comes before draining, so once the gold is gone the last reading holds just what
        // that final step brought in, to compare with the income.
        energy = Energy().Energy();
        Energy().ChangeUseEnergy(-100);
        return !gold;
      },
      5));
  EXPECT_GT(Env().IncomeGold(), 0);
  EXPECT_NEAR(energy, Env().IncomeGold(), 0.1);
}

TEST_F(Pickups, WhatNobodyTakesIsGoneInTime) {
  StartBattle();
  const NodeRef gold = &Drop("RewardGold", Lower(0, 0) + kUp);
  const NodeRef card = &Drop("CardReward", Lower(2, 0) + kUp);
  RunFor(29.9f);
  EXPECT_TRUE(gold && card);
  Env().RewardParent->SetActive(false);  // Time stands still for what is hidden.
  RunFor(5);
  Env().RewardParent->SetActive(true);
  // By the end of this run the gold has been shown for 39.9 seconds, as the 5 hidden ones do not
  // count; it goes before 40.1.
  RunFor(10);
  EXPECT_TRUE(gold && !card);
  RunFor(0.2f);
  EXPECT_FALSE(gold);
  EXPECT_EQ(Env().IncomeGold(), 0);
}

TEST_F(Pickups, ACardsGradeGoesByTheRatingAndShowsInItsFrame) {
  const std::pair<LevelChoice, std::set<int>> gradesByLevel[] = {
      {{.level = 1}, {1}}, {{.level = 40}, {2, 3, 4}}, {{.isMedal = true, .mapId = 1, .medalId = 1}, {7, 8, 9}}};
  const std::string frames[] = {"bronze", "bronze", "bronze", "silver", "silver", "silver", "violet", "violet", "gold"};
  for (const auto& [level, expected] : gradesByLevel) {
    StartLevel(level, {}, ".");
    std::set<int> grades;
    for (int draw = 0; draw < 24; ++draw) {
      CardReward& card = *Drop("CardReward", Lower(0, 0)).Get<CardReward>();
      card.SetCardData(117);
      card.Pickup();
      const RewardCardData won = Env().RewardCardDatas.back();
      EXPECT_EQ(won.cardid, 117);
      // Grades begin at 1 and the array at 0, so grade 7 reads frames[6], violet.
      EXPECT_TRUE(card.node().Find("Frame")->Get<Sprite>()->GetMaterial().texture.ends_with(frames[won.cardGrade - 1]));
      grades.insert(won.cardGrade);
    }
    EXPECT_EQ(grades, expected);
  }
}

}  // namespace
}  // namespace tt
