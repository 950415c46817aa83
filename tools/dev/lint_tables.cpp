// The rules of the card tables (docs/card_book.md), and their fit with each card's template.

#include <algorithm>
#include <set>
#include <span>

#include "core/card_data.h"
#include "dev/lint.h"
#include "engine/resources.h"

namespace tt {
namespace {

// A card that costs more than this could not be paid for. CheckStat compares it with the first
// number of the range, which is the highest cost.
constexpr float kMostEnergy = 100;
// A fleeing monster must stay below this even at its best rating. The comparison is strict, so a
// top speed of exactly 3 fails.
constexpr float kSlowestArchaeologist = 3;
/// Seconds, after which a straight shot is gone.
constexpr float kShotLife = 2;
// CheckCards wants at least this many unlocked weapons and archaeologists, so that a new player
// can fill a deck.
constexpr int kStarterWeapons = 8;
constexpr int kStarterArchaeologists = 3;
/// From the columns of a monster's first weapon to those of its second.
constexpr int kSecondSet = MyConst::CardData_Damage_2 - MyConst::CardData_Damage_1;

/// The stat columns that these classes, and those derived from them, read.
struct Reader {
  // Matched through the lineage, so a new class derived from a listed one needs no entry, while
  // one that stands alone does. Without it, CheckFit would say that nothing reads the card's
  // columns. A behaviour that matches several readers adds the columns of all of them.
  std::vector<std::string_view> classes;
  std::vector<int> columns;
};

// 4 damage, 5 special value, 6 shot speed, 7 turning speed, 8 rate, 9 range, 11 hit points.
const Reader kCardReaders[] = {
    {{"HP"}, {11}},
    {{"FireWallHP"}, {5}},
    {{"VisionCardWeapon"}, {9}},
    {{"ArcAttack", "ProtectionCover"}, {4}},
    {{"Arc5_AI"}, {5, 8}},
    {{"CardWeapon_1", "CardWeapon_12", "ReboundGun", "Weapon_6"}, {4, 6, 8, 9}},
    {{"CardWeapon_2", "CardWeapon_11", "WallAct", "ElectricTowerAct", "Weapon_13"}, {4, 8, 9}},
    {{"CardWeapon_3"}, {4, 8}},
    {{"CardWeapon_4"}, {4, 6, 8}},
    {{"CardWeapon_5"}, {4, 5, 6, 7, 8}},
    {{"CardWeapon_6"}, {4, 5, 8}},
    {{"CardWeapon_7", "CardWeapon_9"}, {4, 6, 7, 8}},
    {{"CardWeapon_8", "CardWeapon_10"}, {4, 7, 8}},
    {{"Weapon_16", "Weapon_25"}, {4, 5}},
    {{"DefenseDrink", "IceBomb", "GlueBomb", "Firebomb"}, {4, 5, 9}},
    {{"EnergyDrink"}, {5, 9}},
    {{"HPMedicine", "NuclearBomb", "UpHPDevice", "WallUpHPDevice"}, {4, 9}},
    {{"AssistBall"}, {4, 5, 6, 8, 9}},
};

// Damage, rate and shot speed: 4 to 6 for the first weapon, 7 to 9 for the second.
const Reader kMonsterReaders[] = {
    {{"MonsterWeapon_1", "MonsterWeapon_2", "MonsterWeapon_5", "Weapon_13", "NinjaLandmine", "SpartacusAct",
      "MinotaurEXP", "PharaohAct", "StiffCorpsAct", "SamuraiAct", "TetragnathidaeAct", "AlienAct", "PredatorAct",
      "FissionFlowerAct", "LongNoseShot", "BombFlowerShot"},
     {4, 5}},
    {{"MonsterWeapon_3", "MonsterWeapon_4", "MonsterWeapon_6", "MonsterWeapon_7", "MonsterWeapon_8", "Weapon_6",
      "GuanYuAct", "BlunderbussShot", "ArcherMayanShot", "SpearMayanShot", "LiondeeShot", "GatlinRobotShot", "TankShot",
      "GoldToadShot"},
     {4, 5, 6}},
    {{"GuanYuShot", "ApolloShot", "PredatorShot"}, {7, 8, 9}},
    {{"StoneLionAct", "FloatRobotShot", "AerialFlowerAct"}, {4, 5, 7, 8}},
    {{"RetiariusAct", "BoomerangMayanShot", "SwordsmanAct"}, {4, 5, 7, 8, 9}},
    {{"AnubisShot"}, {4, 5, 6, 7, 8}},
    {{"StingerVineShot"}, {4, 5, 6, 7, 8, 9}},
    {{"AlienHp", "GoldToadAI"}, {7}},
    {{"LandmineRobotAI"}, {7, 8}},
    {{"FissionFlowerAI"}, {8}},
};

/// What a monster's stat must keep to, at every rating, for these classes to work.
struct Limit {
  std::vector<std::string_view> classes;
  int column;
  // Gets the whole range, because a lower bound has to be tested at min and an upper bound at max.
  bool (*holds)(const StatRange&);
  std::string_view rule;
};

// A class may stand under several limits and must keep them all. LandMonsterAI_2 has to see at
// least 6 and also be slower than 3: a sight of 6 to 9 passes, a speed of 2 to 3 does not. The 10
// in the first rule's text is twice AttMagnification, so the wording must change along with that
// constant.
const Limit kMonsterLimits[] = {
    {{"GuanYuAct", "PredatorAct"},
     MyConst::CardData_Damage_1,
     [](const StatRange& r) { return r.min >= 2 * MyConst::AttMagnification; },
     "its shots deal half, so it must be at least 10"},
    {{"BoomerangMayanAI", "LandMonsterAI_2", "MoveAI_9", "MoveAI_13"},
     MyConst::CardDtat_InductionScope,
     [](const StatRange& r) { return r.min >= 6; },
     "it keeps its distance, so it must see at least 6"},
    {{"MoveAI_11"},
     MyConst::CardDtat_InductionScope,
     [](const StatRange& r) { return r.min >= 11; },
     "it circles far off, so it must see at least 11"},
    {{"FissionFlowerAI", "LandMonsterAI_2", "NinJaAI", "MoveAI_9", "MoveAI_11", "MoveAI_13"},
     MyConst::CardData_MoveSpeed,
     [](const StatRange& r) { return r.max < kSlowestArchaeologist; },
     "it flees, so it must be slower than every archaeologist"},
};

std::string Where(int id) {
  return fmt::format("{}: card {} ({})", CardData::kAssetFile, id, CardData::EnglishName(id));
}
std::string Where(int id, int column) { return fmt::format("{}, column {}", Where(id), column); }

// True when the behaviour's class, or one that it derives from, is on the list.
bool IsAnyOf(const BehaviourPlan& behaviour, const std::vector<std::string_view>& classes) {
  return std::ranges::any_of(behaviour.kind->lineage,
                             [&](const BehaviourClass* kind) { return std::ranges::count(classes, kind->name) > 0; });
}

// Rules for monsters alone, called for a stat that has both a value and a range.
void CheckMonsterStat(Lint& lint, int id, int column, const StatRange& range) {
  const bool divided =
      column == MyConst::CardData_Damage_1 || column == MyConst::CardData_Damage_2 || column == MyConst::CardData_HP;
  // A monster in a wave gets a share of these stats, divided by AttMagnification. With a divisor
  // of 5, a damage of 4 would come to 0 in whole numbers, so the lowest rating must be no less
  // than the divisor.
  if (divided && range.min < MyConst::AttMagnification)
    lint.Error(Where(id, column), "a wave monster's share of it would be 0");
  if (column != MyConst::CardDtat_BulletSpeed_1 && column != MyConst::CardDtat_BulletSpeed_2) return;
  const StatRange sight = CardData::GetRange(id, MyConst::CardDtat_InductionScope).value_or(StatRange());
  // The reach is speed times life, compared end with end. Speeds of 3 to 5 reach 6 to 10, which is
  // enough for a sight of 6 to 10 but not for 6 to 11.
  if (range.min * kShotLife < sight.min || range.max * kShotLife < sight.max) {
    lint.Error(Where(id, column), "its shots would not reach as far as it sees");
  }
}

// Checks one cell against its range. A fault does not stop the later rules, so one stat can give
// several errors.
void CheckStat(Lint& lint, int id, int column) {
  const std::string where = Where(id, column);
  const std::optional<float> value = CardData::GetFloat(id, column);
  const std::optional<StatRange> range = CardData::GetRange(id, column);
  if (value.has_value() != range.has_value()) lint.Error(where, "a stat needs both a value and a range");
  // A card with neither a value nor a range does not have this stat, which is no fault here.
  // CheckFit decides whether it should have it.
  if (!value || !range) return;

  // A cost gets better as it falls, so its range runs the other way. In a monster's row this
  // column is not treated as a cost.
  const bool isCost = column == MyConst::CardData_Consume && !CardData::IsMonsterId(id);
  if (*value != range->min) lint.Error(where, "the value must be the first number of its range");
  if (range->min <= 0 || range->max <= 0) lint.Error(where, "a stat must stay above 0");
  // 30 to 20 is right for a cost and wrong for damage. Equal ends pass in both cases.
  if (isCost ? range->max > range->min : range->max < range->min)
    lint.Error(where, "the range must {}", isCost ? "fall" : "rise");
  if (isCost && range->min > kMostEnergy) lint.Error(where, "it costs more energy than there is");
  // Writes the top with two decimals and reads it back. 2.5 becomes 2.50 and stays equal; 3.333
  // becomes 3.33, so a roll could never land on it.
  if (ParseFloat(fmt::format("{:.2f}", range->max)) != range->max)
    lint.Error(where, "rolls have two decimals, so the card could never turn gold");
  if (CardData::StatLabel(id, column).empty()) lint.Error(where, "the stat has no label");
  if (CardData::IsMonsterId(id)) CheckMonsterStat(lint, id, column, *range);
}

// Collects the columns that a card's template calls for, to be compared with those the table fills
// in. Only behaviours on the root node are looked at, not those on its children.
std::set<int> ColumnsRead(int id, const NodePlan& root) {
  const bool monster = CardData::IsMonsterId(id);
  std::set<int> columns;
  // These columns are expected of every monster, and the cost of every weapon and skill, whatever
  // behaviours they have. Archaeologists start with none, so all of theirs come from the readers.
  if (monster) columns = {MyConst::CardData_MoveSpeed, MyConst::CardData_HP, MyConst::CardDtat_InductionScope};
  if (!monster && !CardData::IsArcId(id)) columns = {MyConst::CardData_Consume};
  const std::span<const Reader> readers = monster ? std::span<const Reader>(kMonsterReaders) : kCardReaders;
  for (const BehaviourPlan& behaviour : root.behaviours) {
    // The flag belongs to one behaviour, so two weapons on the same monster can read different
    // sets. With it, a class listed with 4, 5 and 6 reads 7, 8 and 9, as the first damage column
    // is 4 and the second is 7.
    const int shift = monster && behaviour.Written("_weaponCountIs_2").Or(false) ? kSecondSet : 0;
    for (const Reader& reader : readers) {
      if (!IsAnyOf(behaviour, reader.classes)) continue;
      for (const int column : reader.columns) columns.insert(column + shift);
    }
  }
  return columns;
}

void CheckFit(Lint& lint, int id, const NodePlan& root) {
  const std::set<int> read = ColumnsRead(id, root);
  for (int column = CardData::kFirstStatColumn; column <= CardData::kLastStatColumn; ++column) {
    const bool given = CardData::GetRange(id, column).has_value();
    // Works in both directions: a number that nothing reads is a fault, and so is a column that is
    // read but empty.
    if (given != read.contains(column))
      lint.Error(Where(id, column), "{}", given ? "nothing in its template reads it" : "its template needs it");
  }
  if (!CardData::IsMonsterId(id)) return;
  for (const Limit& limit : kMonsterLimits) {
    const bool applies =
        std::ranges::any_of(root.behaviours, [&](const BehaviourPlan& b) { return IsAnyOf(b, limit.classes); });
    const std::optional<StatRange> range = CardData::GetRange(id, limit.column);
    // A range that is absent is passed over, because the loop above compares the columns that are
    // missing.
    if (applies && range && !limit.holds(*range)) lint.Error(Where(id, limit.column), "{}", limit.rule);
  }
}

// Goes from the card's own row to its skill, its stats and its template. Faults are gathered along
// the way, so a bad row does not keep the template from being compared.
void CheckCard(Lint& lint, int id) {
  // Read as text, so that a blank or any other word is caught too. A missing cell becomes an empty
  // text and fails like the rest.
  const std::string owned = CardData::GetCardData(CardData::kValueSheet, id, MyConst::CardData_IsEnable).value_or("");
  if (owned != "0" && owned != "1") lint.Error(Where(id, MyConst::CardData_IsEnable), "expected 0 or 1");
  if (CardData::DisplayName(id).empty() || CardData::Description(id).empty())
    lint.Error(Where(id), "it needs a name and a description");
  const int skill = CardData::ArcIdToSkillId(id);
  // Whether the skill exists is asked first, so its lock is looked up only when there is a row for
  // it. The skill's number is worked out for every card but used for archaeologists alone.
  if (CardData::IsArcId(id) && (!CardData::Exists(skill) || CardData::IsUnlocked(skill) != CardData::IsUnlocked(id))) {
    lint.Error(Where(id), "an archaeologist comes with skill {}, owned or locked alike", skill);
  }
  for (int column = CardData::kFirstStatColumn; column <= CardData::kLastStatColumn; ++column)
    CheckStat(lint, id, column);

  const std::string path = CardData::TemplatePath(id);
  if (!Assets().Has(path)) lint.Error(Where(id), "there is no template {}", path);
  // Null for a template that is missing or did not load. Both have been reported by now, the first
  // just above and the second when Run loaded the templates.
  if (const Template* loaded = lint.Loaded(path)) CheckFit(lint, id, loaded->Plan());
}

void CheckCards(Lint& lint) {
  const std::vector<int> ids = CardData::Ids();
  for (const int id : ids) CheckCard(lint, id);
  const auto owned = [&](bool (*isKind)(int)) {
    // The lint runs on an empty save folder, so what is unlocked here is what a new player starts
    // with.
    return std::ranges::count_if(ids, [&](int id) { return isKind(id) && CardData::IsUnlocked(id); });
  };
  if (owned(CardData::IsWeaponId) < kStarterWeapons || owned(CardData::IsArcId) < kStarterArchaeologists) {
    lint.Error(CardData::kAssetFile, "a new player cannot fill a deck");
  }
  // Walks the whole span of numbers, since Ids lists only the cards that exist and would not show
  // a gap.
  for (int id = CardData::kFirstMonsterId; id <= CardData::kLastMonsterId; ++id) {
    if (!CardData::Exists(id)) lint.Error(CardData::kAssetFile, "monster {}, which a medal sends, is missing", id);
  }
}

void CheckLevels(Lint& lint) {
  for (int theme = 1; theme <= kThemeCount; ++theme) {
    const std::string where = fmt::format("{}: theme {}", CardData::kAssetFile, theme);
    const std::vector<MixEntry> mix = CardData::MonsterMix(theme);
    // Looks for a neighbouring pair in which the first is not below the second; finding none means
    // that the thresholds strictly rise. 30, 60, 100 passes. 30, 30, 100 does not, as the second
    // entry would have no share of its own.
    const bool rises = std::ranges::adjacent_find(mix, std::greater_equal(), &MixEntry::threshold) == mix.end();
    if (!rises || mix.front().threshold <= 0 || mix.back().threshold != 100)
      lint.Error(where, "the thresholds must rise to 100");
    if (CardData::FamilyName(theme).empty()) lint.Error(where, "the family has no name");
  }
  for (int map = 1; map <= kMapCount; ++map) {
    if (CardData::CardData_MapName(map).empty()) lint.Error(CardData::kAssetFile, "map {} has no name", map);
    if (!Assets().Has(fmt::format("Env/Env{}", map)))
      lint.Error(CardData::kAssetFile, "map {0} has no template Env/Env{0}", map);
  }
  for (int slot = 1; slot <= kMedalCount; ++slot) {
    // Exactly 1 is allowed and leaves a wave as strong as it was; anything below would make it
    // weaker.
    if (CardData::GetEnemyMagnification(slot) < 1)
      lint.Error(CardData::kAssetFile, "magnification {} would weaken late waves", slot);
  }
}

const Lint::Check kCards("cards", CheckCards);
const Lint::Check kLevels("levels", CheckLevels);

}  // namespace
}  // namespace tt
