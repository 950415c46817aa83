/*
 * Lets a wandering flower drop seedlings, and raises each of them into a monster. Fission() spawns
 * a seedling between two steps of the flower, and the seedling's own routine then takes it from
 * seed to shoot to full size before Wake() starts it. The two meet in the battlefield's counts and
 * live lists, one pair for each side: a woken seedling enters itself there, Fission() reads the
 * count as its limit, and OnUnspawn() takes the entry out again.
 */
#include "monsters/fission_flower.h"

#include "battle/env_controller.h"
#include "battle/game_controller.h"
#include "core/object_pool.h"
#include "engine/describe.h"
#include "units/attack.h"
#include "units/sides.h"

namespace tt {
namespace {

constexpr int kFlowerId = 145;
/// Seedlings that are awake, on the player's side and on the enemy's.
constexpr int kMostFriendlySeedlings = 4;
constexpr int kMostEnemySeedlings = 20;

constexpr float kSeedScale = 0.3f;
/// Seconds as a seed, and then as a shoot before it grows.
constexpr float kSeedTime = 3;
constexpr float kShootTime = 1;
// Scale gained a second: from 0.3 to 1 takes 1.4 seconds, so a seedling wakes about 5.4 seconds
// after it spawns.
constexpr float kGrowthRate = 0.5f;

// Gives a reference, so callers change the shared count itself. A plant must be on the same side
// in Wake() and in OnUnspawn(), or the two counts drift apart.
int& SeedlingCount(const Node& plant) {
  Battlefield& field = *EnvController::_Instance;
  return IsFriendly(plant) ? field._FissionCount_F : field._FissionCount_E;
}

std::vector<Node*>& LiveMonsters(const Node& plant) {
  Battlefield& field = *EnvController::_Instance;
  return IsFriendly(plant) ? field.LiveMonster_F : field.LiveMonster_E;
}

}  // namespace

TT_DESCRIBE(FissionFlowerAI) {}

void FissionFlowerAI::Activate(const CardValues& card) {
  Base::Activate(card);
  card.LoadPeriod(MyConst::CardData_FiringRate_2, _FissionSpeed);
}

void FissionFlowerAI::OnUnspawn() {
  Base::OnUnspawn();
  // With the countdown cleared, a reused flower tries to drop a seedling at its first decision.
  _FissionColdTime.Clear();
}

void FissionFlowerAI::Update() {
  if (!_canMove) return;
  KeepTrace();
  // The countdown runs on during a step, but a seedling is dropped only between steps, so the real
  // interval can be a little longer. While the flower cannot move, the countdown stands still.
  _FissionColdTime.Tick();
  if (_moveing) return;
  if (!_FissionColdTime.Running()) Fission();
  _alert ? Escape() : Roam();
}

void FissionFlowerAI::Fission() {
  // Started before the checks, so a full side or a failed spawn also costs a whole period instead
  // of being tried again every frame.
  _FissionColdTime.Start(_FissionSpeed);
  if (SeedlingCount(node()) >= (IsFriendly(node()) ? kMostFriendlySeedlings : kMostEnemySeedlings)) return;
  Node* const seedling = ObjectPool::Spawn("FissionFlowerChild", MyConst::PoolMonsterPath);
  if (seedling == nullptr) return;
  seedling->Face(kBack);
  seedling->SetPosition(node().Position());
  EnvController::_Instance->Enlist(*seedling, node().Tag());
}

TT_DESCRIBE(FissionFlowerChild) {
  TT_REQUIRED(_seed);
  TT_REQUIRED(_attact);
  TT_REQUIRED(_bodyCollider);
}

void FissionFlowerChild::OnSpawn() { StartRoutine(Sprout()); }

Routine FissionFlowerChild::Sprout() {
  _bodyCollider->SetEnabled(false);
  _attact->SetCanFrozen(false);
  _seed->SetActive(true);
  node().SetLocalScale(kSeedScale * kOne);
  co_await Wait(kSeedTime);
  _seed->SetActive(false);
  co_await Wait(kShootTime);
  for (float scale = kSeedScale; scale < 1; scale += kGrowthRate * DeltaTime()) {
    node().SetLocalScale(scale * kOne);
    co_await NextStep();
  }
  // The loop ends at the first value of 1 or more without applying it, so the exact full size is
  // set here.
  node().SetLocalScale(kOne);
  Wake();
}

void FissionFlowerChild::Wake() {
  _attact->SetCanFrozen(true);
  const bool ownValues = IsFriendly(node()) && !GameController::_Instance->IsTest();
  node().Send(ownValues ? MyConst::ActionBegin : MyConst::ActActionBegin_Random, kFlowerId);
  _counted = true;
  ++SeedlingCount(node());
  LiveMonsters(node()).push_back(&node());
  // Comes last, so that the seedling is started, counted and listed before anything can touch it.
  _bodyCollider->SetEnabled(true);
}

void FissionFlowerChild::OnUnspawn() {
  _seed->SetActive(false);
  _bodyCollider->SetEnabled(false);
  // A seedling that leaves while it still sprouts was never counted, and must not lower the count.
  // The exchange also keeps a second call from lowering it twice.
  if (!std::exchange(_counted, false)) return;
  --SeedlingCount(node());
  std::erase(LiveMonsters(node()), &node());
}

}  // namespace tt
