/*
 * Sets up a battle directly, without the screens between. The world is booted into the game scene
 * first, the waves are held once a battle has begun, and units can then be put on the board one by
 * one. The spawning functions work on the running level, so its `EnvController` must exist by
 * then.
 */
#include "bot/staging.h"

#include <stdexcept>

#include "battle/env_controller.h"
#include "battle/monster_waves.h"
#include "battle/placeable_card.h"
#include "core/card_data.h"
#include "core/game.h"
#include "engine/world.h"

namespace tt {
namespace {

EnvController& Env() { return *EnvController::_Instance; }

Node& SpawnAt(int id, Vec3 position, Vec3 facing) {
  Node* unit = SpawnCard(id);
  if (unit == nullptr) throw std::runtime_error("card " + std::to_string(id) + " cannot be spawned");
  unit->SetPosition(position);
  // Only the yaw of `facing` is used, so the unit stands upright.
  unit->SetRotation(FromYaw(YawOf(facing)));
  return *unit;
}

Node& SpawnMonster(int id, Vec3 cell, Vec3 facing, Name side, Name activation) {
  Node& monster = SpawnAt(id, cell, facing);
  // The unit joins its side before the message below sets it going, and an enemy is added to the
  // level's count as well.
  Env().Enlist(monster, side);
  if (side == MyConst::TagEnemy) Env().EnemyChange(1);
  monster.Send(activation, id);
  return monster;
}

}  // namespace

void BootIntoGameScene(LaunchOptions launch, const std::filesystem::path& dataFolder) {
  launch.dataFolder = dataFolder;
  launch.firstScene = "GamePlay";
  Game::Boot(std::move(launch));
  TheWorld().Step();  // Opens the scene.
  TheWorld().Step();  // Starts what is in it.
}

void HoldWaves() {
  Env().StartDirectlyButton();
  Env().StartDirectlyButton();  // The preparation's tail.
  Env().Waves().Stop();
}

Node& PutCard(int id, Vec3 spot, Vec3 facing) {
  Node& object = SpawnAt(id, spot, facing);
  object.SetParent(Env()._FriendlyForces);
  // Only a monster card fights as a unit of the player's side; weapons and skills just hang under
  // the friendly forces.
  if (CardData::IsMonsterId(id)) Env().Enlist(object, MyConst::TagFriendlyForces);
  PlaceableCard& card = *object.Get<PlaceableCard>();
  // Goes through the steps of placing in order: begin, fix the position, finish.
  card.SetPosBegin(id);
  card.SetCardPosFinish();
  card.SetCardFinish();
  return object;
}

Node& SpawnEnemy(int id, Vec3 cell, Vec3 facing) {
  return SpawnMonster(id, cell, facing, MyConst::TagEnemy, MyConst::ActActionBegin_Random);
}

Node& SpawnBoss(int id, Vec3 cell, Vec3 facing) {
  return SpawnMonster(id, cell, facing, MyConst::TagEnemy, MyConst::ActionBegin_Boss);
}

Node& SpawnAlly(int id, Vec3 cell, Vec3 facing) {
  return SpawnMonster(id, cell, facing, MyConst::TagFriendlyForces, MyConst::ActionBegin);
}

}  // namespace tt
