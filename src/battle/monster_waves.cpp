/*
 * Runs a level as a cycle of countdown, waves and boss wave. A countdown ends in StartNextWave(),
 * whose routine counts the whole wave at once and then lets its enemies in one by one. From there
 * EnemyChange() drives the course: it starts the next wave when few enough enemies are left, or,
 * once a boss wave is gone, leads to a break or to Cleared. Begin() must come first, since the
 * waves read the plan and grid that it keeps.
 */
#include "battle/monster_waves.h"

#include "battle/battlefield.h"
#include "battle/energy_value.h"
#include "battle/level_plan.h"
#include "battle/placeable_card.h"
#include "battle/tile_grid.h"
#include "core/object_pool.h"
#include "core/sound_controller.h"
#include "engine/describe.h"
#include "engine/log.h"
#include "engine/widgets/controls.h"
#include "engine/world.h"

namespace tt {
namespace {

// In seconds.
constexpr float kPreparationTime = 90;
// What remains of the preparation after it has run out or been cut short.
constexpr float kPreparationTail = 1.5f;
constexpr float kBreakTime = 30;
constexpr float kSpawnInterval = 0.3f;

/// The next-wave button goes off when a wave brings the enemies up to the first count, and on again at any change
/// that leaves them below the second.
constexpr int kCrowded = 40;
// A wave that brings the count to 60 turns the button off until 49 are left.
constexpr int kAgainLimit = 50;
constexpr int kMostGoldPerEnemy = 6;

const Pooled kEntrySmoke{"WeaponSmoke"};

}  // namespace

TT_DESCRIBE(MonsterWaves) {
  TT_REQUIRED(_battlefield);
  TT_REQUIRED(LeftMonsterBatchUI);
  TT_REQUIRED(_AgainButton);
}

void MonsterWaves::Begin(const LevelPlan& plan, TileGrid& grid) {
  // Ends routines still running from an earlier Begin(), which would otherwise count down or spawn
  // beside the new ones.
  Stop();
  _plan = &plan;
  _grid = &grid;
  _FirstContact = true;
  _bossBatchCount = 0;
  _leftMonsterCount = 0;
  SetLeftMonsterBatch(plan.waves);
  BeginCountdown(kPreparationTime);
}

void MonsterWaves::Stop() {
  StopRoutines();
  _AgainButton->SetClickable(false);
}

void MonsterWaves::BeginCountdown(float seconds) {
  _stage = Stage::Countdown;
  _NewCountdown = seconds;
  MyConst::FightCountdownStart.Raise(seconds);
  StartRoutine(CountDown());
}

Routine MonsterWaves::CountDown() {
  while (_NewCountdown > 0) {
    if (_NewCountdown > DeltaTime()) {
      _NewCountdown -= DeltaTime();
    } else {
      // The first time, this refills the preparation's countdown with its tail, so the loop goes
      // on; at 0 the loop ends and the wave starts.
      EndCountdown();
    }
    co_await NextStep();
  }
  StartNextWave();
}

// It never starts the wave itself: CountDown() sees the 0 at its next step and does so. The
// preparation passes here twice, before and after its tail, and so raises FightCountdownEnd twice;
// a break passes once.
void MonsterWaves::EndCountdown() {
  if (_NewCountdown <= 0) return;
  if (std::exchange(_FirstContact, false)) {
    _NewCountdown = kPreparationTail;
    MyConst::MissonSter.Raise();
    MyConst::FightCountdownEnd.Raise();
    return;
  }
  _NewCountdown = 0;
  EnergyValue::_Instance->PreparationStageChange(false);
  MyConst::FightCountdownEnd.Raise();
  Battlefield::PreparationStageFinish.Raise();
  _AgainButton->SetClickable(true);
}

void MonsterWaves::StartNextWave() {
  SetLeftMonsterBatch(leftMonsterBatch - 1);
  // The count is lowered first, so with 30 waves the first call leaves 29 and gives wave 1, and
  // the last leaves 0 and gives wave 30.
  const int wave = _plan->waves - leftMonsterBatch;
  StartRoutine(_plan->IsBossWave(wave) ? ShowMonsterBoss() : ShowMonster(wave));
}

Routine MonsterWaves::ShowMonster(int wave) {
  const int size = _plan->WaveSize(wave);
  _stage = Stage::Waves;
  BeginShowMonster = size / 3;
  // The whole wave counts before anyone appears. Of 10 enemies the next wave waits for 3; counted
  // one by one, the first to fall would leave 0 and call it too soon.
  _leftMonsterCount += size;
  if (_leftMonsterCount >= kCrowded) _AgainButton->SetClickable(false);
  for (int i = 0; i < size; ++i) {
    co_await Wait(kSpawnInterval);
    MakeMonster(_plan->monsters.Draw(Random()));
  }
}

Routine MonsterWaves::ShowMonsterBoss() {
  const int count = _plan->BossCount(++_bossBatchCount);
  _stage = Stage::BossWave;
  _leftMonsterCount += count;
  _AgainButton->SetClickable(false);
  for (int i = 0; i < count; ++i) {
    co_await Wait(kSpawnInterval);
    MakeBoss(_plan->monsters.DrawBoss(Random()));
  }
}

void MonsterWaves::MakeMonster(int monsterId) { LetIn(monsterId, MyConst::ActActionBegin_Random); }

void MonsterWaves::MakeBoss(int monsterId) { LetIn(monsterId, MyConst::ActionBegin_Boss); }

void MonsterWaves::LetIn(int monsterId, Name activation) {
  Node* monster = SpawnCard(monsterId);
  const auto* card = monster != nullptr ? monster->Get<PlaceableCard>() : nullptr;
  const auto cell = card != nullptr ? _grid->GetRandomPos(card->_planeFree) : std::nullopt;
  if (!cell) {
    LogError("Monster {} cannot enter the level", monsterId);
    ObjectPool::Unspawn(monster);
    // The wave has already counted this monster, and a boss wave would never come down to 0 if it
    // stayed in.
    EnemyChange(-1);
    return;
  }
  monster->SetPosition(*cell);
  _battlefield->ShowEffect(kEntrySmoke, *cell);
  if (SoundController* sound = SoundController::_Instance) sound->MonsterAppear();
  _battlefield->Enlist(*monster, MyConst::TagEnemy);
  monster->Send(activation, monsterId);
}

void MonsterWaves::EnemyChange(int change) {
  _leftMonsterCount += change;
  if (_stage == Stage::BossWave) {
    if (_leftMonsterCount <= 0) BossWaveCleared();
  } else if (_stage == Stage::Waves) {
    if (_leftMonsterCount < kAgainLimit) _AgainButton->SetClickable(true);
    // A wave is always left here, since the last one is a boss wave.
    if (_leftMonsterCount <= BeginShowMonster) StartNextWave();
  }
}

void MonsterWaves::BossWaveCleared() {
  if (leftMonsterBatch == 0) {
    Cleared.Raise();
    return;
  }
  MyConst::BreakTime.Raise();
  BeginCountdown(kBreakTime);
}

// With 10 enemies left, a threshold of 4 and a rating of 1 this gives 6 * 3 = 18. The gold per
// enemy stops rising at a rating of 4.
int MonsterWaves::EarlyCallReward() const {
  return std::max(1, _leftMonsterCount - BeginShowMonster) * std::min(kMostGoldPerEnemy, _plan->rating + 2);
}

void MonsterWaves::SetLeftMonsterBatch(int waves) {
  leftMonsterBatch = waves;
  LeftMonsterBatchUI->SetNumber(waves);
}

}  // namespace tt
