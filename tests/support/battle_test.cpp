/*
 * Stages battles in the game scene. A start installs the map text before the scene opens and then
 * jumps into the level with its deck. Cards added later are written into the controller's own
 * lists, and the start signals are raised again so that the buttons follow them.
 */
#include "support/battle_test.h"

#include <stdexcept>

#include "core/card_data.h"

namespace tt {
namespace {

/// Binds the buttons to a changed deck, in a battle whose preparation is over.
void Rebind() {
  GameController::_Instance->FightStart();
  EnvController::PreparationStageFinish.Raise();
}

}  // namespace

void BattleTest::StartBattle(std::string_view mapText, int level) {
  StartLevel({.level = level}, {.squad = {}}, mapText);
  HoldWaves();
}

void BattleTest::StartLevel(const LevelChoice& choice, const Deck& deck, std::string_view mapText) {
  // Without this, a start that gives no text would still play on the map of the start before it.
  _map.reset();
  if (!mapText.empty()) _map.emplace(mapText, true, LevelPlan::For(choice).map);
  OpenScene("GamePlay");
  TheWorld().SetTimeScale(1);
  JumpIntoBattle(choice, deck);
}

Node& BattleTest::AddArchaeologist(int id, Vec3 cell, Vec3 facing) {
  Node* archaeologist = Env().ShowArchaeologist(id, cell);
  if (archaeologist == nullptr) throw std::runtime_error("archaeologist " + std::to_string(id) + " cannot enter");
  archaeologist->SetRotation(FromYaw(YawOf(facing)));
  Controller().UseArcCards.push_back(id);
  // Pushed together with the portrait, so that both sit at the same index.
  Controller().SkillCardIds.push_back(CardData::ArcIdToSkillId(id));
  Rebind();
  return *archaeologist;
}

Node* BattleTest::PlaceCard(int id, Vec3 spot, Vec3 facing) {
  // A new weapon takes over slot 0, so the weapon that was there leaves the deck.
  if (CardButton(id) == nullptr) {
    (CardData::IsMonsterId(id) ? Controller().MonsterCardId : Controller().UseWeaponCards.at(0)) = id;
    Rebind();
  }
  return _player.PlaceCard(id, spot, facing);
}

void BattleTest::OrderMove(const std::vector<int>& slots, Vec3 cell) {
  _player.Select(slots);
  _player.SendTo(cell);
}

}  // namespace tt
