/*
 * Plays whole battles and campaigns with the bot and checks their results: how often the first
 * level is won, that a seed repeats its battle exactly, that winnings improve the deck, and that a
 * battle which cannot end is reported.
 */
#include "dev/autoplay.h"

#include <gtest/gtest.h>

#include "bot/campaign.h"
#include "bot/card_lore.h"
#include "core/file_manager.h"
#include "support/battle_test.h"

namespace tt {
namespace {

using Outcome = BattleRecord::Outcome;

// The job is a copy, so the seeds 1 to 10 written into it do not reach the caller.
int WinsOfTen(AutoplayJob job) {
  int wins = 0;
  for (job.seed = 1; job.seed <= 10; ++job.seed) wins += Autoplay(job).outcome == Outcome::Won ? 1 : 0;
  return wins;
}

TEST(Balance, TheFirstLevelIsWonByPlayingAndLostByWatching) {
  EXPECT_GE(WinsOfTen({}), 9);
  EXPECT_LE(WinsOfTen({.idle = true}), 2);
}

TEST(Autoplay, OneSeedGivesOneBattleDrawnOrNot) {
  const TemporaryFolder shots;
  AutoplayJob job{.level = {.level = 14}, .seed = 5, .cards = AutoplayJob::Cards::Best};
  const std::uint64_t unseen = Autoplay(job).hash;

  job.shots = shots.Path();
  job.shotWaves = {2, 9};
  EXPECT_EQ(Autoplay(job).hash, unseen);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(job.shots), {}), 3);

  // Back to a run without pictures, so that the seed, now 6, is all that differs from the first.
  job.shots.clear();
  ++job.seed;
  EXPECT_NE(Autoplay(job).hash, unseen);
}

using CampaignTest = GameTest;

TEST_F(CampaignTest, WinsBuyDrawsThatImproveTheDeck) {
  OpenScene("Logo");
  std::vector<float> grades;
  Campaign campaign(1, [&grades](const Campaign::Battle& battle) { grades.push_back(GradeOf(battle.deck)); });

  ASSERT_TRUE(campaign.PlayTo(5));

  EXPECT_EQ(FileManager::LoadInt_Normal(MyConst::AlreadyLevel), 5);
  EXPECT_GT(campaign.Draws(), 0);
  EXPECT_GT(grades.back(), grades.front());
}

using RefereeTest = BattleTest;

TEST_F(RefereeTest, AStallNamesWhoIsStuckWhere) {
  // The floor cell in the middle lies at 0, 0 with walls all round. The monster is shut in there
  // and the archaeologist stands outside, so neither side can finish.
  StartBattle("###\n#.#\n###");
  AddArchaeologist(51, Lower(-12, -10));
  SpawnEnemy(101, Lower(0, 0));

  const BattleRecord record = PlayBattle({.idle = true});

  EXPECT_EQ(record.outcome, Outcome::Stalled);
  EXPECT_NEAR(record.seconds, 180, 1);
  ASSERT_EQ(record.stragglers.size(), 1U);
  EXPECT_EQ(record.stragglers[0].name, "Legionary");
  EXPECT_EQ(record.stragglers[0].position, Lower(0, 0));
}

}  // namespace
}  // namespace tt
