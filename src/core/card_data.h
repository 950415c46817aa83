#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/card_book.h"
#include "core/my_const.h"

namespace tt {

/// The two ends of a stat: where a new card begins, and where a gold card ends. A cost falls, so `min` may be the
/// larger.
struct StatRange {
  float min = 0;
  float max = 0;
  /// Empty where the column's own label serves.
  std::string label;

  /// Nothing unless `cell` reads "min,max" or "min,max,label".
  static std::optional<StatRange> Parse(std::string_view cell);
};

/// One monster of a theme's mix. A draw from 1 to 100 takes the first entry whose threshold it does not pass.
struct MixEntry {
  int id = 0;
  int threshold = 0;
};

/// The card and level tables, in the current edition and with the player's upgrades.
class CardData {
 public:
  static constexpr const char* kAssetFile = "CardBook/CardBook.txt";
  static constexpr int kValueSheet = 0;
  static constexpr int kRangeSheet = 1;
  static constexpr int kLevelSheet = 2;
  static constexpr int kFirstStatColumn = 4;
  static constexpr int kLastStatColumn = 12;
  static constexpr int kFirstMonsterId = 101;
  static constexpr int kLastMonsterId = 145;
  /// The monsters of one family, and so of one theme's mix.
  static constexpr int kFamilySize = 5;

  /// Throws `ContentError` when the asset is missing or damaged.
  static void loadCard();
  /// The tables' texts in both editions: a key, English and Chinese in each row after the first.
  static const CardDataTable& Texts();

  // Ids.

  static constexpr bool IsWeaponId(int id) { return id >= 1 && id <= 50; }
  static constexpr bool IsArcId(int id) { return id >= 51 && id <= 60; }
  static constexpr bool IsSkillId(int id) { return id >= 61 && id <= 70; }
  static constexpr bool IsMonsterId(int id) { return id >= kFirstMonsterId; }
  static constexpr int ArcIdToSkillId(int id) { return id % 50 + 60; }
  /// Whether the tables hold such a card. Ask this of any id that comes from the save.
  static bool Exists(int id);
  /// Every card, in rising order.
  static std::vector<int> Ids();

  // Cells.

  /// Nothing for an empty cell. On the value sheet the save's card page wins, and the first read of a stat copies it
  /// there.
  static std::optional<std::string> GetCardData(int sheet, int rowID, int column);
  /// The card's own value, upgrades included.
  static std::optional<int> GetInt(int id, int column);
  static std::optional<float> GetFloat(int id, int column);
  static void SetCardData(int id, int column, int value);
  static void SetCardData(int id, int column, float value);
  static std::optional<StatRange> GetRange(int id, int column);
  /// False for rates and a monster's move speed.
  static bool IsWholeStat(int id, int column);

  static bool IsUnlocked(int id);
  /// The name of its template and its picture.
  static std::string EnglishName(int id);
  static std::string DisplayName(int id);
  static std::string Description(int id);
  /// What the card details call that stat; empty for one that they do not show.
  static std::string StatLabel(int id, int column);

  /// Remembers the card's stats as the ones that the player has seen.
  static void SaveLastCardData(int cardid);
  /// 0 when none was remembered.
  static float LastCardData(int cardid, int column);

  // Resources.

  static std::string CardData_UIPath(int id);
  static std::string CardData_CardObjectPath(int id);
  static std::string PicturePath(int id) { return CardData_UIPath(id) + EnglishName(id); }
  /// Where its template lies; an archaeologist's too.
  static std::string TemplateFolder(int id);
  static std::string TemplatePath(int id) { return TemplateFolder(id) + EnglishName(id); }

  // Values between the ends of a range. A missing range is logged and gives 0.

  static int GetRandomMonsterValue_int(int CardId, int Attribute, int MonsterRating);
  static float GetRandomMonsterValue_float(int CardId, int Attribute, int MonsterRating);
  /// A reward's roll, for a card grade from 1 to 9.
  static int GetRewardCardRandomValue_int(const StatRange& range, int cardGrade);
  static float GetRewardCardRandomValue_float(const StatRange& range, int cardGrade);

  // Levels. Themes count from 1 to 9, and maps from 1 to 27.

  static std::optional<std::string> GetMonsterAppearData(int Level, int MonsterCount);
  /// The fifth cell's threshold, which the table counts down from 100, comes out counted up like the others.
  static std::vector<MixEntry> MonsterMix(int theme);
  static std::string FamilyName(int theme);
  static std::string CardData_MapName(int level);
  /// The factor that the enemies' hit points reach at the last wave, for a slot from 1 to 56.
  static float GetEnemyMagnification(int Env);

 private:
  static std::string_view Cell(int sheet, int id, int column);
  /// Nothing for an entry of the card page that is absent, or no value of its column.
  static std::optional<std::string> Stored(int id, int column);

  static inline CardBookData CardBook;
};

/// The stats that one activation reads: a card's own, or its ranges at the level's rating.
///
///   void Gun::Load(const CardValues& card) {
///     card.Load(MyConst::CardData_Damage, _damage);
///     card.LoadPeriod(MyConst::CardData_FiringRate, _secondsPerShot);
///   }
///
/// An empty cell of the card's own gives nothing and leaves a field as it is; a missing range gives 0.
class CardValues {
 public:
  static CardValues Own(int id) { return {id, std::nullopt}; }
  static CardValues Rated(int id, int rating) { return {id, rating}; }

  [[nodiscard]] int Id() const { return _id; }
  [[nodiscard]] bool IsRated() const { return _rating.has_value(); }

  [[nodiscard]] std::optional<int> Int(int column) const;
  [[nodiscard]] std::optional<float> Float(int column) const;
  void Load(int column, int& field) const { field = Int(column).value_or(field); }
  void Load(int column, float& field) const { field = Float(column).value_or(field); }
  /// The column holds times a second, and the field gets the seconds between two. A rate of 0 means never again.
  void LoadPeriod(int column, float& seconds) const;

 private:
  CardValues(int id, std::optional<int> rating) : _id(id), _rating(rating) {}

  int _id;
  std::optional<int> _rating;
};

}  // namespace tt
