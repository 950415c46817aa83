/*
 * Checks the rules around a battle without fighting one. A level choice is turned into a plan of
 * waves and monsters, a win is settled into gold and saved progress, and a board is scanned into
 * cells where monsters enter or start. The random draws are checked by their distribution or by
 * drawing until a floor is used up, so no test depends on a particular sequence.
 */
#include "battle/level_plan.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "battle/settlement.h"
#include "battle/tile_grid.h"
#include "core/card_data.h"
#include "core/file_manager.h"
#include "support/battle_test.h"

namespace tt {
namespace {

using testing::ElementsAre;
using LevelPlanTest = GameTest;

// The map number is passed twice, as the level and as the map of the medal battle.
constexpr LevelChoice Medal(int map, int medal) { return {map, true, map, medal}; }

TEST_F(LevelPlanTest, FollowsFromTheChoice) {
  // The plain levels fit map = (level - 1) % 27 + 1, rating = (level - 1) / 9 and slot = 46 +
  // (level - 1) % 9, so level 28 gives 1, 3 and 46. In the medal rows the rating is 9 and the slot
  // is the medal's own number.
  const struct {
    LevelChoice choice;
    int map, rating, slot;
    std::array<int, 3> bossWaves;
    int firstBosses, largestWave, firstMonster;
    std::size_t monsters;
  } cases[] = {
      {{1}, 1, 0, 46, {5, 13, 23}, 2, 7, 101, 5},
      {{9}, 9, 0, 54, {6, 15, 26}, 2, 8, 141, 5},
      {{28}, 1, 3, 46, {8, 19, 32}, 3, 10, 101, 5},
      {{81}, 27, 8, 54, {12, 30, 50}, 4, 16, 141, 5},
      {Medal(27, 45), 27, 9, 45, {17, 42, 70}, 5, 20, 145, 1},
      {Medal(3, 47), 3, 9, 47, {17, 42, 70}, 5, 20, 106, 5},
      {Medal(3, 55), 3, 9, 55, {17, 42, 70}, 5, 20, 101, 45},
      {Medal(3, 56), 3, 9, 56, {17, 42, 70}, 5, 20, 104, 18},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.choice.level << ", medal " << c.choice.medalId);
    const LevelPlan plan = LevelPlan::For(c.choice);
    EXPECT_EQ(plan.map, c.map);
    EXPECT_EQ(plan.rating, c.rating);
    EXPECT_EQ(plan.magnification, CardData::GetEnemyMagnification(c.slot));
    EXPECT_EQ(plan.bossWaves, c.bossWaves);
    EXPECT_EQ(plan.BossCount(1), c.firstBosses);
    EXPECT_EQ(plan.WaveSize(3), 7);
    // Wave sizes grow from 7 towards the largest wave. Level 1 has a largest wave of 7, so wave 4
    // cannot reach 8 there.
    EXPECT_EQ(plan.WaveSize(4), std::min(8, c.largestWave));
    EXPECT_EQ(plan.WaveSize(plan.waves - 1), c.largestWave);
    EXPECT_EQ(plan.monsters.Ids().front(), c.firstMonster);
    EXPECT_EQ(plan.monsters.Ids().size(), c.monsters);
  }
}

TEST(MonsterMixTest, DrawsByItsThresholdsAndGivesAGapToTheLast) {
  // The numbers are cumulative limits out of 100, not shares: 40 for the first, 70 - 40 = 30 for
  // the second and 10 for the third. The 20 above the last limit also go to the third, which makes
  // 30.
  const MonsterMix mix = MonsterMix::Weighted({{101, 40}, {102, 70}, {103, 80}});
  RandomStream random;
  std::map<int, int> drawn;
  for (int i = 0; i < 10000; ++i) ++drawn[mix.Draw(random)];
  EXPECT_EQ(drawn.size(), 3);
  EXPECT_NEAR(drawn[101], 4000, 200);
  EXPECT_NEAR(drawn[102], 3000, 200);
  EXPECT_NEAR(drawn[103], 3000, 200);
}

TEST_F(LevelPlanTest, WinsAreSettledOneAfterAnother) {
  // The rows build on each other, because gold and progress stay saved between them. The text
  // lists income, reward, penalty and 500 per knock-out, then the total: 1500 + 2000 - 700 - 1000
  // = 1800. Level 2 comes to -48, which is paid as 0, and it does not lower the record of 81. A
  // medal won again pays 1000 instead of 5000 and is not counted twice.
  const struct {
    LevelChoice choice;
    int income, penalty, knockedOut;
    const char* text;
    int gold, highest, next, medals;
  } wins[] = {
      {{1}, 0, 0, 0, "0\n200\n0\n0/200", 200, 1, 2, 0},
      {{81}, 1500, 700, 2, "1500\n2000\n-700\n-1000/1800", 2000, 81, 82, 0},
      {{2}, 350, 120, 1, "350\n222\n-120\n-500/0", 2000, 81, 3, 0},
      {Medal(4, 7), 0, 0, 0, "0\n5000\n0\n0/5000", 7000, 81, 3, 1},
      {Medal(4, 7), 0, 0, 0, "0\n1000\n0\n0/1000", 8000, 81, 3, 1},
      {Medal(7, 4), 0, 0, 0, "0\n5000\n0\n0/5000", 13000, 81, 3, 2},
  };
  const int goldAtStart = FileManager::Gold();
  for (const auto& win : wins) {
    SCOPED_TRACE(win.text);
    EXPECT_EQ(Settlement::Settle(win.choice, win.income, win.penalty, win.knockedOut).Text(), win.text);
    EXPECT_EQ(FileManager::Gold() - goldAtStart, win.gold);
    EXPECT_EQ(FileManager::LoadInt_Normal(MyConst::AlreadyLevel), win.highest);
    EXPECT_EQ(FileManager::LoadInt_Normal(MyConst::LastLevel), win.next);
    EXPECT_EQ(FileManager::LoadInt_Normal(MyConst::AllMapMedals), win.medals);
  }
}

TEST_F(LevelPlanTest, AWinKeepsARecordThatLiesBeyondTheEnd) {
  FileManager::WriteInXML_Normal(MyConst::AlreadyLevel, "90");
  // This number does not fit a 32-bit int, so loading it must still give a value that covers every
  // medal.
  FileManager::WriteInXML_Normal(MyConst::AllMapMedals, "99999999999");
  Settlement::Settle({5}, 0, 0, 0);
  Settlement::Settle(Medal(4, 7), 0, 0, 0);
  EXPECT_EQ(FileManager::LoadInt_Normal(MyConst::AlreadyLevel), kLevelCount);
  EXPECT_GE(FileManager::LoadInt_Normal(MyConst::AllMapMedals), kMapCount * kMedalCount);
}

using TileGridTest = GameTest;

TEST_F(TileGridTest, MonstersEnterOnEveryBorderCellOfBothFloors) {
  // A single row lies across the middle of the board, which puts the wall at x = -16 and the
  // platform at x = 16, both on the border.
  BuildBoard("# . . . . . . . . . . . . . . . o");
  TileGrid grid;
  grid.RecordGridPos();
  std::set<std::pair<float, float>> lower;
  std::set<float> upper;
  constexpr std::size_t kLowerCells = 59;  // The whole ring but the wall; there is room under the platform.
  // Upper cells turn up among the draws but do not count. With 59 lower draws, the set reaches 59
  // only if no lower cell comes twice before the others have had their turn.
  for (std::size_t drawn = 0; drawn < kLowerCells;) {
    const Vec3 cell = grid.GetRandomPos(true).value();
    ASSERT_TRUE(std::abs(cell.x) == Board::kMaxX || std::abs(cell.z) == Board::kMaxZ);
    if (cell.y == Board::kUpperY) {
      upper.insert(cell.x);
    } else {
      lower.emplace(cell.x, cell.z);
      ++drawn;
    }
  }
  EXPECT_EQ(lower.size(), kLowerCells);
  EXPECT_TRUE(lower.contains({16, 0}));
  EXPECT_THAT(upper, ElementsAre(-16, 16));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(grid.GetRandomPos(false)->y, Board::kUpperY);
}

TEST_F(TileGridTest, AFloorThatRunsOutOfStartCellsFallsBackToTheOther) {
  BuildBoard("#");
  TileGrid grid;
  grid.RecordGridPos();
  int upper = 0;
  // The wall top is the one upper cell, so the first request uses it up and the other 39 must be
  // met from the lower floor.
  for (int i = 0; i < 40; ++i) upper += grid.TakeStartCell(false).value().y > 0 ? 1 : 0;
  EXPECT_EQ(upper, 1);

  grid.RecordGridPos();
  for (int i = 0; i < 40; ++i) EXPECT_EQ(grid.TakeStartCell(true).value().y, Board::kLowerY);
}

}  // namespace
}  // namespace tt
