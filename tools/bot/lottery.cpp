/*
 * Makes random levels, decks and saves from the stream it is given, so the same stream state leads
 * to the same result. Giving a deck also writes its cards into the card data, and
 * GiveRandomProgress builds on that, adding the campaign values and the slots that name the deck.
 */
#include "bot/lottery.h"

#include "battle/battlefield.h"
#include "bot/card_lore.h"
#include "core/card_data.h"
#include "core/file_manager.h"

namespace tt {
namespace {

// Draws without repeats, since each card given is struck from the list. The kind must have at
// least `count` cards.
std::vector<int> GiveSome(bool (*isKind)(int), std::size_t count, RandomStream& random) {
  std::vector<int> left = CardData::Ids();
  std::erase_if(left, [isKind](int id) { return !isKind(id); });
  std::vector<int> given;
  while (given.size() < count) {
    given.push_back(random.Pick(left));
    std::erase(left, given.back());
    GiveCard(given.back(), random.Float(0, kGrades));
  }
  return given;
}

void SaveSlots(const char* stem, const std::vector<int>& ids) {
  // Slots count from 1, so the number goes up before the key is made.
  for (int slot = 0; const int id : ids) FileManager::WriteInXML_Normal(MyConst::SaveKey(stem, ++slot), id);
}

}  // namespace

LevelChoice RandomLevel(RandomStream& random) {
  // The upper bound is exclusive: 0, 1 or 2 is drawn, so one time in three it is a plain level.
  if (random.Int(0, 2) == 0) return {.level = random.Int(1, kLevelCount + 1)};
  const int map = random.Int(1, kMapCount + 1);
  return {.level = map, .isMedal = true, .mapId = map, .medalId = random.Int(1, kMedalCount + 1)};
}

Deck GiveRandomDeck(RandomStream& random) {
  const Deck deck{.weapons = GiveSome(CardData::IsWeaponId, Deck().weapons.size(), random),
                  .squad = GiveSome(CardData::IsArcId, Battlefield::kSquadSize, random),
                  .monster = GiveSome(CardData::IsMonsterId, 1, random).front()};
  for (const int id : deck.squad) GiveCard(CardData::ArcIdToSkillId(id), random.Float(0, kGrades));
  return deck;
}

void GiveRandomProgress(RandomStream& random) {
  constexpr int kMostGold = 20'000;
  const int won = random.Int(0, kLevelCount + 1);
  FileManager::WriteInXML_Normal(MyConst::AlreadyLevel, won);
  // With 5 levels won this gives 1 to 6, so the next level can be the last one played; with none
  // won it is 1.
  FileManager::WriteInXML_Normal(MyConst::LastLevel, random.Int(1, won + 2));
  FileManager::WriteInXML_Normal(MyConst::AllGold, random.Int(0, kMostGold));
  // A plain level drawn here means that no medal is given.
  if (const LevelChoice medal = RandomLevel(random); medal.isMedal) {
    FileManager::WriteInXML_Medal(medal.mapId, medal.medalId, FileManager::_MedalAttribute::_MedalIsHas, "1");
  }
  const Deck deck = GiveRandomDeck(random);
  SaveSlots(MyConst::UseCardIDs, deck.weapons);
  SaveSlots(MyConst::UseArcCardIDs, deck.squad);
  FileManager::WriteInXML_Normal(MyConst::UseMonsterCardID, deck.monster);
}

}  // namespace tt
