#include "support/battle_test.h"

#include <stdexcept>

#include "battle/monster_waves.h"
#include "battle/placeable_card.h"
#include "core/card_data.h"

namespace tt {
namespace {

Node& Required(Node* unit, int id) {
  if (unit == nullptr) throw std::runtime_error("card " + std::to_string(id) + " cannot be spawned");
  return *unit;
}

Node& SpawnAt(int id, Vec3 position, Vec3 facing) {
  Node& unit = Required(SpawnCard(id), id);
  unit.SetPosition(position);
  unit.SetRotation(FromYaw(YawOf(facing)));
  return unit;
}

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
  _map.reset();
  if (!mapText.empty()) _map.emplace(mapText, true, LevelPlan::For(choice).map);
  OpenScene("GamePlay");
  TheWorld().SetTimeScale(1);
  JumpIntoBattle(choice, deck);
}

void BattleTest::HoldWaves() {
  Env().StartDirectlyButton();
  Env().StartDirectlyButton();  // The preparation's tail.
  Env().Waves().Stop();
}

Node& BattleTest::AddArchaeologist(int id, Vec3 cell, Vec3 facing) {
  Node& archaeologist = Required(Env().ShowArchaeologist(id, cell), id);
  archaeologist.SetRotation(FromYaw(YawOf(facing)));
  Controller().UseArcCards.push_back(id);
  Controller().SkillCardIds.push_back(CardData::ArcIdToSkillId(id));
  Rebind();
  return archaeologist;
}

Node& BattleTest::PutCard(int id, Vec3 spot, Vec3 facing) {
  Node& object = SpawnAt(id, spot, facing);
  object.SetParent(Env()._FriendlyForces);
  if (CardData::IsMonsterId(id)) Env().Enlist(object, MyConst::TagFriendlyForces);
  PlaceableCard& card = *object.Get<PlaceableCard>();
  card.SetPosBegin(id);
  card.SetCardPosFinish();
  card.SetCardFinish();
  return object;
}

Node& BattleTest::SpawnEnemy(int id, Vec3 cell, Vec3 facing) {
  return SpawnMonster(id, cell, facing, MyConst::TagEnemy, MyConst::ActActionBegin_Random);
}

Node& BattleTest::SpawnBoss(int id, Vec3 cell, Vec3 facing) {
  return SpawnMonster(id, cell, facing, MyConst::TagEnemy, MyConst::ActionBegin_Boss);
}

Node& BattleTest::SpawnAlly(int id, Vec3 cell, Vec3 facing) {
  return SpawnMonster(id, cell, facing, MyConst::TagFriendlyForces, MyConst::ActionBegin);
}

Node& BattleTest::SpawnMonster(int id, Vec3 cell, Vec3 facing, Name side, Name activation) {
  Node& monster = SpawnAt(id, cell, facing);
  Env().Enlist(monster, side);
  if (side == MyConst::TagEnemy) Env().EnemyChange(1);
  monster.Send(activation, id);
  return monster;
}

Node* BattleTest::PlaceCard(int id, Vec3 spot, Vec3 facing) {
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
