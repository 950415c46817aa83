/*
 * Rates cards and builds decks by those ratings. What a card is for and how well it is liked comes
 * from a table by name; how far it has grown is read from where its stats lie within their ranges.
 * The two together give the worth by which owned cards are ranked, and the deck is picked from
 * that ranking. Ownership and stats are read from and written to the card data, so a deck reflects
 * the cards as they are at the time of the call.
 */
#include "bot/card_lore.h"

#include <functional>
#include <map>

#include "battle/battlefield.h"
#include "core/card_data.h"
#include "core/file_manager.h"

namespace tt {
namespace {

using enum CardUse;

constexpr std::size_t kWeaponSlots = 8;
/// How many times a new card's worth a gold card has.
constexpr float kGoldWorth = 4;

/// By template name.
const std::map<std::string, CardLore> kLore{
    {"FieldCannon", {LaneGun, 2}},
    {"SentryGun", {Turret, 3}},
    {"Barricade", {Obstacle, 0.8f}},
    {"SoulLock", {Trap, 1.2f}},
    {"Mortar", {Lobber, 3}},
    {"FrostMine", {Trap, 0.8f}},
    {"FirstAid", {Medicine, 3}},
    {"Spade", {None, 0}},
    {"FrostTurret", {Turret, 2.2f}},
    {"GlueTurret", {Turret, 2}},
    {"Marksman", {Turret, 3.2f}},
    {"MissileTurret", {Turret, 3.2f}},
    {"ScatterTurret", {Turret, 2.6f}},
    {"Grapeshot", {LaneGun, 1.8f}},
    {"SunLens", {LaneGun, 2, 30}},
    {"BombRoller", {LaneGun, 1.6f, 16}},
    {"SkyRocket", {Lobber, 3.4f}},
    {"Ricochet", {LaneGun, 1.8f}},
    {"FlameTrap", {WallGun, 1.5f}},
    {"LightningTower", {Tower, 3.2f}},
    {"NetGun", {LaneGun, 1.4f}},
    {"RocketRail", {LaneGun, 2.2f}},
    {"TripodGun", {LaneGun, 1.8f}},
    {"Dynamite", {Charge, 1, 4}},
    {"PowderKegs", {Obstacle, 1}},
    {"IronTonic", {Tonic, 1}},
    {"GlueStrike", {Strike, 1}},
    {"ShieldDome", {Cover, 0.8f}},
    {"AidStation", {Station, 0.7f}},
    {"RepairBeam", {WallHealer, 0.4f}},
    {"Scout", {None, 3}},
    {"Surveyor", {None, 3.4f}},
    {"Demolisher", {None, 3.4f}},
    {"Torchbearer", {None, 2.5f}},
    {"Mechanic", {None, 2.5f}},
    {"Foreman", {None, 2.5f}},
    {"EnergyDrink", {Tonic, 1}},
    {"Drone", {Escort, 1}},
    {"AirRaid", {Strike, 1}},
    {"FireZone", {Strike, 1}},
    {"RepairKit", {Repair, 1}},
    {"IceStrike", {Strike, 1}},
};

void ForEachStat(int id, const std::function<void(int column, const StatRange&)>& visit) {
  for (int column = CardData::kFirstStatColumn; column <= CardData::kLastStatColumn; ++column) {
    if (const auto range = CardData::GetRange(id, column)) visit(column, *range);
  }
}

// Liking is scaled from 1 at grade 0 to 4 at grade 9, so a liking of 3 at grade 4.5 is worth 3 *
// 2.5 = 7.5. Monsters share one liking, so their hit points rank them instead.
float Worth(int id) {
  if (CardData::IsMonsterId(id)) return CardData::GetFloat(id, MyConst::CardData_HP).value_or(0);
  return CardLore::Of(id).liking * Lerp(1, kGoldWorth, GradeOf(id) / kGrades);
}

/// The owned cards of a kind, the best first.
std::vector<int> Owned(bool (*isKind)(int)) {
  std::vector<int> ids = CardData::Ids();
  std::erase_if(ids, [isKind](int id) { return !isKind(id) || !CardData::IsUnlocked(id); });
  // Stable, so that cards of equal worth keep the order of the id list and the choice is the same
  // each time.
  std::ranges::stable_sort(ids, std::greater(), Worth);
  return ids;
}

}  // namespace

CardLore CardLore::Of(int id) {
  if (CardData::IsMonsterId(id)) return {Monster, 1};
  // A name that is not in the table gets no use and a liking of 0, which ranks it behind any liked
  // card.
  const auto found = kLore.find(CardData::EnglishName(id));
  return found != kLore.end() ? found->second : CardLore();
}

// The mean share of the ranges that the stats have covered, times 9: shares of 0.5 and 1 give
// 6.75. A stat without a value counts as its minimum.
float GradeOf(int id) {
  float sum = 0;
  float stats = 0;
  ForEachStat(id, [&](int column, const StatRange& range) {
    sum += Fraction(CardData::GetFloat(id, column).value_or(range.min) - range.min, range.max - range.min);
    ++stats;
  });
  return kGrades * Fraction(sum, stats);
}

float GradeOf(const Deck& deck) {
  float sum = 0;
  for (const int id : deck.weapons) sum += GradeOf(id);
  for (const int id : deck.squad) sum += GradeOf(id);
  return Fraction(sum, static_cast<float>(deck.weapons.size() + deck.squad.size()));
}

// The reverse of GradeOf: at grade 4.5 a range of 10 to 28 gives 19. Whole stats are rounded, so
// the grade read back can differ a little from the one given.
void GiveCard(int id, float grade) {
  CardData::SetCardData(id, MyConst::CardData_IsEnable, 1);
  ForEachStat(id, [=](int column, const StatRange& range) {
    const float value = Lerp(range.min, range.max, grade / kGrades);
    if (CardData::IsWholeStat(id, column)) return CardData::SetCardData(id, column, RoundToInt(value));
    CardData::SetCardData(id, column, value);
  });
}

void MakeSquadImmortal() {
  constexpr int kImmortalHealth = 1'000'000;
  for (const int id : CardData::Ids()) {
    if (CardData::IsArcId(id)) CardData::SetCardData(id, MyConst::CardData_HP, kImmortalHealth);
  }
}

Deck ChooseDeck(bool wary) {
  Deck deck{.weapons = {}, .squad = Owned(CardData::IsArcId)};
  // Cuts the squad to the best few, or fills it up with id 0 when too few are owned.
  deck.squad.resize(Battlefield::kSquadSize);
  if (const auto monsters = Owned(CardData::IsMonsterId); !monsters.empty()) deck.monster = monsters.front();

  std::vector<int> weapons = Owned(CardData::IsWeaponId);
  for (const CardUse need : {Turret, Lobber, LaneGun, wary ? Station : Trap, Obstacle, Medicine}) {
    // The weapons are sorted by worth, so the first with the right use is also the best. It is
    // taken out of the list so that the filling below cannot pick it twice.
    const auto best = std::ranges::find(weapons, need, [](int id) { return CardLore::Of(id).use; });
    if (best == weapons.end()) continue;
    deck.weapons.push_back(*best);
    weapons.erase(best);
  }
  // The six needs fill at most six of the eight slots, so the subtraction cannot go below zero. If
  // one need has no owned card, five are taken and up to three more come by worth alone. The
  // minimum keeps resize from adding zeros when few cards are left.
  weapons.resize(std::min(weapons.size(), kWeaponSlots - deck.weapons.size()));
  deck.weapons.insert(deck.weapons.end(), weapons.begin(), weapons.end());
  return deck;
}

}  // namespace tt
