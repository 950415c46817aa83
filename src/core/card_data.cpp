/*
 * Loads the card tables and answers questions about cards and levels from them and from the save.
 * loadCard must run first: it parses the asset, puts the edition's words in place of text keys and
 * checks the numbers, and the lookups then read the one shared CardBook. For a card's own stat a
 * usable entry in the save goes ahead of the table, while ranges, names and levels come from the
 * tables alone. Monster stats and reward rolls are worked out between the two ends of a range.
 */
#include "core/card_data.h"

#include <limits>
#include <map>

#include "core/file_manager.h"
#include "core/number_text.h"
#include "core/word_manager.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/world.h"

namespace tt {
namespace {

/// Key, English, Chinese. A cell of another sheet, or the label of a range, names a key as "@key".
constexpr int kTextSheet = 3;
constexpr int kCardLabelRow = 0;
constexpr int kMonsterLabelRow = 101;
// On the level sheet: the row before map 1, and the row before magnification slot 1.
constexpr int kMapRows = kThemeCount;
// With 9 themes and 27 maps, map 1 lies in row 10 and magnification slot 1 in row 37.
constexpr int kMagnificationRows = kMapRows + kMapCount;
/// A range that spans only 1 takes its upper value from this rating on.
constexpr int kRatingOfStepUp = 6;
/// How far a top-grade roll may overshoot, which is its chance of giving the very best value.
constexpr float kTopGradeOvershoot = 0.1f;
/// Far above anything that can be earned, and low enough for the rules to multiply.
constexpr float kHighestStat = 1e6f;

// Id 100 reads row 100 and id 101 reads row 102, so no id lands on the monsters' label row between
// them.
int RowOf(int id) { return CardData::IsMonsterId(id) ? id + 1 : id; }

bool IsStat(int column) { return column >= CardData::kFirstStatColumn && column <= CardData::kLastStatColumn; }

std::optional<std::string> UnlessEmpty(std::string_view cell) {
  return cell.empty() ? std::nullopt : std::optional<std::string>(cell);
}

std::string LastValueKey(int id, int column) { return fmt::format("Last_CardBook_{}_{}", id, column); }

/// Halves go to the even hundredth.
float RoundToHundredths(float value) { return static_cast<float>(std::nearbyint(value * 100.0) / 100); }

/// The value `ninths` of the way through a range.
float Along(const StatRange& range, int ninths) {
  // A range of 10 to 100 has steps of 10, so 3 ninths give 40. A falling range works too: 20 to 11
  // gives 17.
  return range.min + static_cast<float>(ninths) * ((range.max - range.min) / kTopRating);
}

[[noreturn]] void FailAt(const CardDataTable& table, int row, int column, std::string_view what) {
  throw ContentError(
      fmt::format("{}: [{}] row {}, column {}: {}", CardData::kAssetFile, table.TableName, row, column, what));
}

// Looks words up through CardData::Texts, so `book` has to be the loaded CardBook. The map's views
// stay valid because the text sheet itself is not altered.
void Translate(CardBookData& book) {
  const CardDataTable& texts = CardData::Texts();
  const int edition = WordManager::IsEnglish() ? 1 : 2;
  std::map<std::string_view, std::string_view> words;
  for (int row = 1; row < texts.NumberOfRows; ++row) words[texts.GetValue(row, 0)] = texts.GetValue(row, edition);

  for (int sheet = 0; sheet < kTextSheet; ++sheet) {
    CardDataTable& table = book._Tables[sheet];
    for (int row = 0; row < table.NumberOfRows; ++row) {
      for (int column = 0; column < table.NumberOfColumns; ++column) {
        std::string& cell = table._cardDataRows[row]._column[column];
        const std::size_t mark = cell.find('@');
        // A reference stands at the start of a cell or right after a comma, and runs to the cell's
        // end: in "5,20,@power" the key is "power" and the numbers stay. If the first '@' stands
        // elsewhere, the cell is left as it is.
        if (mark == std::string::npos || (mark > 0 && cell[mark - 1] != ',')) continue;
        const auto word = words.find(std::string_view(cell).substr(mark + 1));
        if (word == words.end() || word->second.empty()) FailAt(table, row, column, "no text for " + cell.substr(mark));
        cell.replace(mark, std::string::npos, word->second);
      }
    }
  }
}

bool IsStatValue(std::string_view text, int id, int column) {
  return CardData::IsWholeStat(id, column) ? ParseInt(text).has_value() : ParseFloat(text).has_value();
}

// Empty cells pass. The order of a range's two ends is not checked, since a falling stat has the
// larger one first.
void CheckStats(const CardBookData& book, int id) {
  const CardDataTable& values = book._Tables[CardData::kValueSheet];
  const CardDataTable& ranges = book._Tables[CardData::kRangeSheet];
  const int row = RowOf(id);
  for (int column = CardData::kFirstStatColumn; column <= CardData::kLastStatColumn; ++column) {
    const std::string number = CardData::IsWholeStat(id, column) ? "whole number" : "number";
    const std::string_view value = values.GetValue(row, column);
    if (!value.empty() && !IsStatValue(value, id, column)) FailAt(values, row, column, "expected a " + number);
    const std::string_view range = ranges.GetValue(row, column);
    const std::vector<std::string_view> ends = Split(range, ',');
    if (!range.empty() && (ends.size() < 2 || !IsStatValue(ends[0], id, column) || !IsStatValue(ends[1], id, column))) {
      FailAt(ranges, row, column, "expected two " + number + "s, as min,max");
    }
  }
}

void CheckLevels(const CardDataTable& levels) {
  for (int theme = 1; theme <= kThemeCount; ++theme) {
    const std::vector<MixEntry> mix = CardData::MonsterMix(theme);
    const auto isMonster = [](MixEntry entry) { return CardData::IsMonsterId(entry.id) && CardData::Exists(entry.id); };
    // all_of is true for an empty mix, hence the separate test. The mix is read from CardBook, so
    // `levels` must be its level sheet.
    if (mix.empty() || !std::ranges::all_of(mix, isMonster))
      FailAt(levels, theme, 1, "expected a mix of monster cards");
  }
  for (int row = kMagnificationRows + 1; row <= kMagnificationRows + kMedalCount; ++row) {
    if (!ParseFloat(levels.GetValue(row, 0))) FailAt(levels, row, 0, "expected an enemy magnification");
  }
}

}  // namespace

std::optional<StatRange> StatRange::Parse(std::string_view cell) {
  const std::vector<std::string_view> fields = Split(cell, ',');
  if (fields.size() < 2) return std::nullopt;
  const std::optional<float> min = ParseFloat(fields[0]);
  const std::optional<float> max = ParseFloat(fields[1]);
  if (!min || !max) return std::nullopt;
  return StatRange{*min, *max, fields.size() > 2 ? std::string(fields[2]) : ""};
}

void CardData::loadCard() {
  const std::optional<std::string> text = Assets().ReadFile(kAssetFile);
  if (!text) throw ContentError(fmt::format("{}: the card tables are missing", Assets().DiskPath(kAssetFile)));
  // Assigned before the checks, because Texts, Ids and MonsterMix read CardBook.
  CardBook = CardBookData::Parse(*text, kAssetFile);
  // Translate and the checks index the first three tables. The text table may be absent, but then
  // a cell that names a key fails in Translate.
  if (std::ssize(CardBook._Tables) <= kLevelSheet)
    throw ContentError(fmt::format("{}: a table is missing", kAssetFile));
  Translate(CardBook);
  for (const int id : Ids()) CheckStats(CardBook, id);
  CheckLevels(CardBook._Tables[kLevelSheet]);
}

const CardDataTable& CardData::Texts() {
  static const CardDataTable none;
  return std::ssize(CardBook._Tables) > kTextSheet ? CardBook._Tables[kTextSheet] : none;
}

std::string_view CardData::Cell(int sheet, int id, int column) {
  // The bound keeps a huge id from overflowing in RowOf's id + 1. A negative id gives a negative
  // row, for which GetValue returns the empty text.
  return id > CardBookData::kMaxRows ? "" : CardBook._Tables.at(sheet).GetValue(RowOf(id), column);
}

bool CardData::Exists(int id) { return id > 0 && !Cell(kValueSheet, id, MyConst::CardData_EnlishName).empty(); }

std::vector<int> CardData::Ids() {
  std::vector<int> ids;
  // Monster rows lie one past their ids, so counting ids up to the number of rows leaves out no
  // card.
  for (int id = 1; id < CardBook._Tables.at(kValueSheet).NumberOfRows; ++id) {
    if (Exists(id)) ids.push_back(id);
  }
  return ids;
}

std::optional<std::string> CardData::Stored(int id, int column) {
  if (!Exists(id) || (column != MyConst::CardData_IsEnable && !IsStat(column))) return std::nullopt;
  const std::string stored = FileManager::LoadXML_Card(id, column);
  const float number = ParseFloat(stored).value_or(0);
  // A stat has to parse for its column and lie above 0 and no higher than kHighestStat; the enable
  // flag counts just as "1". A stored "0" is therefore passed over, and the table's cell decides.
  const bool usable =
      IsStat(column) ? IsStatValue(stored, id, column) && number > 0 && number <= kHighestStat : stored == "1";
  return usable ? std::optional(stored) : std::nullopt;
}

std::optional<std::string> CardData::GetCardData(int sheet, int rowID, int column) {
  if (sheet != kValueSheet) return UnlessEmpty(Cell(sheet, rowID, column));
  // Reading can write: a stat without a usable entry is copied from the table to the save below.
  // While that entry stays usable it wins, even if the table's number changes later.
  if (std::optional<std::string> stored = Stored(rowID, column)) return stored;
  const std::optional<std::string> cell = UnlessEmpty(Cell(sheet, rowID, column));
  // The label row stays out of the save, where it would outlast a change of edition.
  if (cell && IsStat(column) && Exists(rowID)) FileManager::WriteInXML_Card(rowID, column, *cell);
  return cell;
}

std::optional<int> CardData::GetInt(int id, int column) {
  return ParseInt(GetCardData(kValueSheet, id, column).value_or(""));
}

std::optional<float> CardData::GetFloat(int id, int column) {
  return ParseFloat(GetCardData(kValueSheet, id, column).value_or(""));
}

// Nothing is checked here. Stored judges the entry on reading, so a stat written as 0 is ignored
// and the table's cell comes back.
void CardData::SetCardData(int id, int column, int value) {
  FileManager::WriteInXML_Card(id, column, std::to_string(value));
}

void CardData::SetCardData(int id, int column, float value) {
  FileManager::WriteInXML_Card(id, column, NumberText(value));
}

// Reads the table alone, so upgrades do not move the ends of a range.
std::optional<StatRange> CardData::GetRange(int id, int column) {
  return StatRange::Parse(Cell(kRangeSheet, id, column));
}

bool CardData::IsWholeStat(int id, int column) {
  if (!IsMonsterId(id)) return column != MyConst::CardData_FiringRate;
  return column != MyConst::CardData_FiringRate_1 && column != MyConst::CardData_FiringRate_2 &&
         column != MyConst::CardData_MoveSpeed;
}

// The save can unlock a card but not lock it: an entry other than "1" falls back to the table's
// flag.
bool CardData::IsUnlocked(int id) { return GetInt(id, MyConst::CardData_IsEnable) == 1; }

std::string CardData::EnglishName(int id) { return std::string(Cell(kValueSheet, id, MyConst::CardData_EnlishName)); }

std::string CardData::DisplayName(int id) { return std::string(Cell(kValueSheet, id, MyConst::CardData_Name)); }

std::string CardData::Description(int id) {
  return std::string(Cell(kRangeSheet, id, MyConst::CardData_DetailedDescription));
}

std::string CardData::StatLabel(int id, int column) {
  const bool monster = IsMonsterId(id);
  // Stats before this column carry their label in the third field of their range; from it onwards
  // the value sheet's label row names them.
  if (column < (monster ? MyConst::CardData_MoveSpeed : MyConst::CardData_Range)) {
    return GetRange(id, column).value_or(StatRange()).label;
  }
  return std::string(CardBook._Tables.at(kValueSheet).GetValue(monster ? kMonsterLabelRow : kCardLabelRow, column));
}

void CardData::SaveLastCardData(int cardid) {
  for (int column = kFirstStatColumn; column <= kLastStatColumn; ++column) {
    // Goes around GetCardData, which would copy the table's stats into the card page as a side
    // effect.
    const std::string value = Stored(cardid, column).value_or(std::string(Cell(kValueSheet, cardid, column)));
    if (!value.empty()) FileManager::WriteInXML_Normal(LastValueKey(cardid, column), value);
  }
}

float CardData::LastCardData(int cardid, int column) {
  return FileManager::LoadFloat_Normal(LastValueKey(cardid, column)).value_or(0);
}

std::string CardData::CardData_UIPath(int id) {
  if (IsArcId(id)) return "Textures/UIArcCard/";
  if (IsSkillId(id)) return "Textures/UISkillCard/";
  return id < 1 || IsWeaponId(id) ? "Textures/UIWeaponCard/" : "Textures/UIMonsterCard/";
}

std::string CardData::CardData_CardObjectPath(int id) {
  if (IsMonsterId(id)) return MyConst::PoolMonsterPath;
  return id < 1 || IsWeaponId(id) ? "CardObject/Weapon/" : "CardObject/Skill/";
}

std::string CardData::TemplateFolder(int id) {
  return IsArcId(id) ? MyConst::PoolArchaeologistPath : CardData_CardObjectPath(id);
}

int CardData::GetRandomMonsterValue_int(int CardId, int Attribute, int MonsterRating) {
  const std::optional<StatRange> range = GetRange(CardId, Attribute);
  if (!range) {
    LogWarning("此属性没有数值: {}_{}", CardId, Attribute);
    return 0;
  }
  // A span of 1 has no whole number in between, so 2 to 3 gives 2 up to rating 5 and 3 from rating
  // 6. Wider ranges are cut to whole numbers: 10 to 20 at rating 4 is 14.44, which gives 14.
  const bool oneStep = range->max - range->min == 1;
  // The top rating returns the end itself, as rounding in Along could land just below it and the
  // cast would then lose a whole point.
  if (MonsterRating >= (oneStep ? kRatingOfStepUp : kTopRating)) return static_cast<int>(range->max);
  return static_cast<int>(oneStep ? range->min : Along(*range, MonsterRating));
}

float CardData::GetRandomMonsterValue_float(int CardId, int Attribute, int MonsterRating) {
  const std::optional<StatRange> range = GetRange(CardId, Attribute);
  if (!range) {
    LogError("{}_{}_此属性没有数值", CardId, Attribute);
    return 0;
  }
  return RoundToHundredths(MonsterRating >= kTopRating ? range->max : Along(*range, MonsterRating));
}

int CardData::GetRewardCardRandomValue_int(const StatRange& range, int cardGrade) {
  const int min = static_cast<int>(range.min);
  const int max = static_cast<int>(range.max);
  if (min == max) return min;
  if (cardGrade >= kTopRating) {
    // The top grade draws from the last ninth: 10 to 100 passes the bounds 90 and 101. For the
    // falling range 20 to 11 they run downwards, 12 and 10.
    const float lastNinth = range.max - (range.max - range.min) / kTopRating;
    return Random().Int(static_cast<int>(lastNinth), max > min ? max + 1 : max - 1);
  }
  if (max < min)
    return Random().Int(static_cast<int>(Along(range, cardGrade - 1)), static_cast<int>(Along(range, cardGrade) - 1));
  // A rising range draws from its very beginning, not from the previous ninth: 10 to 100 at grade
  // 3 passes 10 and 41.
  const float bound = Along(range, cardGrade) + 1;
  // Rounding matters for a span of 1: with 4 to 5 the upper bound is 5 at grade 4 (5.44) and 6 at
  // grade 5 (5.56), where a cast would keep it at 5 up to grade 8.
  return Random().Int(min, max - min == 1 ? RoundToInt(bound) : static_cast<int>(bound));
}

float CardData::GetRewardCardRandomValue_float(const StatRange& range, int cardGrade) {
  if (range.min == range.max) return range.max;
  const float low = Along(range, cardGrade - 1);
  // Below the top, a grade draws from its own ninth: 1 to 1.9 at grade 3 lies between 1.2 and 1.3.
  if (cardGrade < kTopRating) return RoundToHundredths(Random().Float(low, Along(range, cardGrade)));
  // The draw may pass the end and is then held to it: for 1 to 1.9 it runs from 1.8 to 2.0, and
  // the upper half of that gives 1.9.
  return RoundToHundredths(std::min(Random().Float(low, range.max + kTopGradeOvershoot), range.max));
}

std::optional<std::string> CardData::GetMonsterAppearData(int Level, int MonsterCount) {
  return UnlessEmpty(CardBook._Tables.at(kLevelSheet).GetValue(Level, MonsterCount));
}

std::vector<MixEntry> CardData::MonsterMix(int theme) {
  constexpr int kAll = 100;
  std::vector<MixEntry> mix;
  for (int column = 1; column <= kFamilySize; ++column) {
    const std::optional<std::string> cell = GetMonsterAppearData(theme, column);
    if (!cell) continue;
    const std::vector<std::string_view> fields = Split(*cell, ',');
    const std::optional<int> number = fields.size() > 1 ? ParseInt(fields[1]) : std::nullopt;
    // In the first four columns "104,30" gives threshold 30; in the fifth "105,20" gives 100 - 20
    // = 80. Without a number the threshold is 100, so that entry takes whatever draw reaches it.
    const int threshold = column == kFamilySize ? kAll - number.value_or(0) : number.value_or(kAll);
    mix.push_back({ParseInt(fields[0]).value_or(0), threshold});
  }
  return mix;
}

std::string CardData::FamilyName(int theme) { return GetMonsterAppearData(theme, 0).value_or(""); }

std::string CardData::CardData_MapName(int level) {
  // Outside these bounds the row would belong to something else: 0 reads the last theme's row, and
  // 28 the first magnification's.
  if (level >= 1 && level <= kMapCount) return GetMonsterAppearData(kMapRows + level, 0).value_or("");
  LogWarning("没有数据: map {}", level);
  return {};
}

float CardData::GetEnemyMagnification(int Env) {
  LogDebug("enemy magnification of {}", GetMonsterAppearData(kMagnificationRows + Env, 1).value_or(""));
  // CheckLevels has made sure of a number for the slots it covers; elsewhere an unreadable cell
  // gives the neutral factor 1.
  return ParseFloat(GetMonsterAppearData(kMagnificationRows + Env, 0).value_or("")).value_or(1);
}

std::optional<int> CardValues::Int(int column) const {
  // A rated value comes from the range sheet and leaves the save alone, while reading a card's own
  // stat may copy it there.
  return _rating ? CardData::GetRandomMonsterValue_int(_id, column, *_rating) : CardData::GetInt(_id, column);
}

std::optional<float> CardValues::Float(int column) const {
  return _rating ? CardData::GetRandomMonsterValue_float(_id, column, *_rating) : CardData::GetFloat(_id, column);
}

void CardValues::LoadPeriod(int column, float& seconds) const {
  // A rate of 4 gives 0.25 seconds. Zero and negative rates become infinity instead of being
  // divided by; a rated card without a range has rate 0 and ends up there too.
  if (const std::optional<float> rate = Float(column))
    seconds = *rate > 0 ? 1 / *rate : std::numeric_limits<float>::infinity();
}

}  // namespace tt
