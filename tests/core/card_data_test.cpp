/*
 * Checks how card values come out of the tables, the save and the ratings. `EditedTables` puts
 * chosen texts into the tables for as long as its result lives, and `Restart` or `loadCard` makes
 * the game read them. Stored values may replace a stat, ranges are stepped or rolled by grade, and
 * the edition may change words but not numbers.
 */
#include "core/card_data.h"

#include <set>

#include "core/file_manager.h"
#include "engine/log.h"
#include "support/game_test.h"
#include "support/table_edit.h"

namespace tt {
namespace {

using Cards = GameTest;

TEST_F(Cards, TheSaveOverridesAStatOnlyWithANumberThatFits) {
  // Each edit names a table, a row, a column and the new text. In table 0 the row is the card's
  // id.
  const ProvidedAsset tables = EditedTables({{0, 2, 4, "7"}, {0, 2, 8, "1.5"}});
  Restart();
  EXPECT_EQ(CardData::GetInt(2, 4), 7);
  EXPECT_EQ(FileManager::LoadXML_Card(2, 4), "7") << "the first read copies it";
  CardData::SetCardData(2, 4, 30);
  CardData::SetCardData(2, 8, 2.1f);
  EXPECT_EQ(CardData::GetInt(2, 4), 30);
  EXPECT_EQ(FileManager::LoadXML_Card(2, 8), "2.1");

  CardData::SaveLastCardData(2);
  EXPECT_EQ(FileManager::LoadXML_Normal("Last_CardBook_2_4"), "30");
  // Column 12 was neither read nor set here, so there is nothing to copy.
  EXPECT_FALSE(FileManager::HasXML_Normal("Last_CardBook_2_12"));

  // A whole-number stat accepts a stored positive whole number. Zero, text, a fraction or a
  // negative falls back to the 7 of the table.
  for (const char* stored : {"0", "", "lots", "2.5", "-3"}) {
    FileManager::WriteInXML_Card(2, 4, stored);
    EXPECT_EQ(CardData::GetInt(2, 4), 7) << stored;
  }
  // Column 2 holds a name, which comes from the table even when the save has a text for it.
  FileManager::WriteInXML_Card(2, 2, "../../settings");
  EXPECT_EQ(CardData::GetCardData(0, 2, 2), "SentryGun");
  // None of these ids has a card, and writing a value for one must not bring it into being.
  for (const int id : {-1, 0, 40, 100, 146, INT_MAX}) {
    CardData::SetCardData(id, 1, 1);
    EXPECT_FALSE(CardData::Exists(id) || CardData::IsUnlocked(id)) << id;
  }
  EXPECT_FALSE(CardData::IsUnlocked(101));
  // Storing a 1 in column 1 is what unlocks an existing card.
  CardData::SetCardData(101, 1, 1);
  EXPECT_TRUE(CardData::IsUnlocked(101));
}

TEST_F(Cards, RatingsStepThroughARange) {
  const struct {
    const char* range;
    int rating, value;
  } cases[] = {{"10,20", 0, 10}, {"10,20", 4, 14}, {"10,20", 9, 20},      {"5,6", 5, 5},
               {"5,6", 6, 6},    {"8,8", 3, 8},    {"20,10,Label", 4, 15}};
  for (const auto& [range, rating, value] : cases) {
    // Table 1 keeps card 101 on row 102. Rating 0 gives the first end of the range and 9 the
    // second, a range may fall, and a label after the two numbers is ignored.
    const ProvidedAsset tables = EditedTables({{1, 102, 4, range}});
    CardData::loadCard();
    EXPECT_EQ(CardValues::Rated(101, rating).Int(4), value) << range << " at " << rating;
  }
  const ProvidedAsset tables = EditedTables({{1, 102, 5, "0.5,1.4"}});
  CardData::loadCard();
  float period = 0;
  CardValues::Rated(101, 3).LoadPeriod(5, period);
  // The range of 0.9 has nine steps of 0.1, so rating 3 gives a rate of 0.8. The period is its
  // inverse, 1.25.
  EXPECT_EQ(period, 1 / 0.8f);

  const LogCapture log;
  int missing = 99;
  CardValues::Own(101).Load(7, missing);
  // A missing value leaves the caller's default alone when it is the card's own, but becomes 0
  // when it is rated. The two reads together log one line.
  EXPECT_EQ(missing, 99);
  CardValues::Rated(101, 0).Load(7, missing);
  EXPECT_EQ(missing, 0);
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(Cards, RewardRollsSpanTheirGradesShare) {
  const struct {
    bool whole;
    float min, max;
    int grade;
    float lowest, highest;
  } cases[] = {{true, 10, 100, 5, 10, 60},
               {true, 10, 100, 9, 90, 100},
               {true, 100, 10, 1, 90, 100},
               {true, 100, 10, 9, 10, 20},
               {true, 1, 2, 4, 1, 1},
               {true, 1, 2, 5, 1, 2},
               {false, 0.5f, 1.4f, 3, 0.7f, 0.8f},
               {false, 0.5f, 1.4f, 9, 1.3f, 1.4f},
               {false, 2, 1, 9, 1, 1}};
  for (const auto& [whole, min, max, grade, lowest, highest] : cases) {
    std::set<float> rolled;
    // Enough rolls to expect both ends of the span. The ends must be reached exactly, even for
    // fractions, and not just respected.
    for (int roll = 0; roll < 2000; ++roll) {
      rolled.insert(whole ? static_cast<float>(CardData::GetRewardCardRandomValue_int({min, max}, grade))
                          : CardData::GetRewardCardRandomValue_float({min, max}, grade));
    }
    EXPECT_EQ(std::pair(*rolled.begin(), *rolled.rbegin()), std::pair(lowest, highest))
        << min << "," << max << " grade " << grade;
  }
}

TEST_F(Cards, TheEditionChangesTextsButNoNumbers) {
  const auto texts = [] {
    return CardData::DisplayName(101) + "/" + CardData::StatLabel(101, 4) + "/" + CardData::StatLabel(101, 10) + "/" +
           *CardData::GetCardData(0, 0, 10) + "/" + CardData::FamilyName(2) + "/" + CardData::CardData_MapName(10);
  };
  EXPECT_EQ(texts(), "Legionary/Melee damage/Move speed/Energy cost/Egyptian/The Arena");
  const int health = CardData::GetRandomMonsterValue_int(145, 11, 5);
  // `Restart` drops whatever has not been saved, so the save is written first.
  FileManager::XmlSave();

  _options.edition = WordManager::GameEdition::Chinese;
  Restart();
  EXPECT_EQ(texts(), "军团士兵/近战伤害/移动速度/能量消耗/埃及/竞技场");
  EXPECT_EQ(CardData::GetRandomMonsterValue_int(145, 11, 5), health);
}

}  // namespace
}  // namespace tt
