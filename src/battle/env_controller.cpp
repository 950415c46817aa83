/*
 * Runs a level from its set-up to its outcome. FightGame builds the plan, map, archaeologists and
 * waves; the level then ends through LevelOver, when the waves are cleared or the last
 * archaeologist falls, or through AbandonLevel, when the player leaves or restarts. `_fighting` is
 * the shared switch: it goes off as soon as the outcome is known, while the Victory or Defeat
 * routine still waits before it shows the result and closes the level.
 */
#include "battle/env_controller.h"

#include "battle/energy_value.h"
#include "battle/game_controller.h"
#include "battle/level_env_data.h"
#include "battle/monster_waves.h"
#include "battle/screens.h"
#include "battle/settlement.h"
#include "core/file_manager.h"
#include "core/my_const.h"
#include "core/object_pool.h"
#include "core/sound_controller.h"
#include "engine/describe.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/widgets/visuals.h"
#include "engine/world.h"

namespace tt {
namespace {

// In seconds.
constexpr float kPathColdTime = 5;
// Must outlast the victory banner, which ends 6 seconds after its event, because LevelFinish hides
// the banners.
constexpr float kVictoryTime = 10;
constexpr float kDefeatTime = 3;

constexpr std::size_t kMostRewardCards = 24;

void PlayMusic(SoundController::MusicState state) {
  if (SoundController* sound = SoundController::_Instance) sound->SetMusicState(state);
}

}  // namespace

TT_DESCRIBE(EnvController) {
  TT_REQUIRED(_waves);
  TT_REQUIRED(_incomeGoldUI);
  TT_REQUIRED(_punishmentUI);
  TT_REQUIRED(_RewardCardCountUI);
  TT_REQUIRED(_screens);
  TT_REQUIRED(_levelOverPanel);
  TT_HANDLER(AgainButton);
  TT_HANDLER(StartDirectlyButton);
  TT_HANDLER(SetVolume);
  TT_HANDLER(SetMusicVolume);
  TT_HANDLER(UINextButton);
}

void EnvController::OnCreate() {
  if (!ClaimInstance()) return;
  _waves->Cleared.Subscribe(this, [this] { LevelOver(true); });
}

void EnvController::Update() {
  // The cooldown stands still outside a fight; ResetCounts clears what is left of it.
  if (_fighting && PathTime > 0) PathTime -= DeltaTime();
}

void EnvController::SetMedalLevel(bool isMedalLevel, int mapId, int medalId) {
  // Replaces the medal part of the choice and keeps the level that was chosen before.
  _choice = {_choice.level, isMedalLevel, mapId, medalId};
}

void EnvController::FightGame() {
  _fighting = true;
  _isPause = false;
  // The plan comes first, since the rating, the map and the waves are all taken from it.
  _plan = LevelPlan::For(_choice);
  _monsterRating = _plan.rating;
  ResetCounts();
  Screens().SetFightingPanel(true);
  EnergyValue::_Instance->PreparationStageChange(true);
  // Raised before the map is loaded, so listeners cannot count on the new grid or archaeologists
  // yet.
  ReadyFight.Raise();

  // The order matters: the map must be in place before the paths and the grid are read from it,
  // and the archaeologists take their start cells from that grid.
  LoadEnv(_plan.map);
  TheWorld().paths().Rescan();
  _grid.RecordGridPos();
  ShowArchaeologists();
  _waves->Begin(_plan, _grid);
}

void EnvController::ResetCounts() {
  RewardCardDatas.clear();
  // These lists do not own their nodes; clearing them returns nothing to the pool.
  LiveMonster_E.clear();
  LiveMonster_F.clear();
  _FissionCount_E = _FissionCount_F = 0;
  _incomeGold = _punishmentGold = _cardCount = 0;
  PathTime = 0;
  ShowCounters();
}

void EnvController::LoadEnv(int map) {
  // Map 3 is the template "Env3" in "Env/". If it cannot be spawned, the level goes on without
  // environment data, and OnlyDown counts as false.
  Node* env = ObjectPool::Spawn(fmt::format("Env{}", map), "Env/");
  _LevelEnvData = env != nullptr ? env->Get<LevelEnvData>() : nullptr;
  if (env != nullptr) env->SetParent(LevelEnv);
}

void EnvController::ShowArchaeologists() {
  _AllArcInScenes.clear();
  _SoberArchaeologists.clear();
  _LocatePosId = 0;
  for (const int id : GameController::_Instance->UseArcCards) {
    const auto cell = _grid.TakeStartCell(_LevelEnvData != nullptr && _LevelEnvData->OnlyDown);
    if (cell && ShowArchaeologist(id, *cell) != nullptr) continue;
    LogError("Archaeologist {} cannot enter the level", id);
    return;  // Going on would pair the others with the wrong portraits.
  }
}

Node* EnvController::ShowArchaeologist(int id, Vec3 cell) {
  // The slot is checked before anything is spawned, so an archaeologist beyond kSquadSize is not
  // taken from the pool and left unused.
  Node* archaeologist = _LocatePosId < kSquadSize ? SpawnCard(id) : nullptr;
  if (archaeologist == nullptr) return nullptr;
  archaeologist->SetPosition(cell);
  archaeologist->SetParent(ArchaeologistsParent);
  // Sent before the slot number goes up, so that the archaeologist finds its own slot in
  // `_LocatePosId` while it is being activated: 0 for the first, 1 for the second.
  archaeologist->Send(GameController::_Instance->IsTest() ? MyConst::ActActionBegin_Random : MyConst::ActionBegin, id);
  ++_LocatePosId;
  _AllArcInScenes.push_back(archaeologist);
  _SoberArchaeologists.push_back(archaeologist);
  return archaeologist;
}

int EnvController::LeftMonsterBatch() const { return _waves->LeftMonsterBatch(); }

int EnvController::BossBatchCount() const { return _waves->BossBatchCount(); }

void EnvController::EnemyChange(int change) {
  if (_fighting) _waves->EnemyChange(change);
}

void EnvController::ArchaeologistStupor(Node& archaeologist) {
  // After the outcome is decided a fall no longer counts, neither as a defeat nor in the
  // settlement.
  if (!_fighting) return;
  // The node stays in `_AllArcInScenes`, and Victory gets the number of the fallen from the
  // difference.
  std::erase(_SoberArchaeologists, &archaeologist);
  if (_SoberArchaeologists.empty()) LevelOver(false);
}

void EnvController::EnemyMonsterAgainPathfinding() {
  // However many ask, the event is raised at most once in kPathColdTime; requests in between are
  // dropped, not kept for later.
  if (PathTime > 0) return;
  PathTime = kPathColdTime;
  MonsterAgainPathfinding.Raise();
}

void EnvController::PickUpGold(int gold) {
  // There is no test of `_fighting`, so gold gathered during the wait after a victory still
  // reaches the settlement.
  _incomeGold += gold;
  ShowCounters();
  if (SoundController* sound = SoundController::_Instance) sound->MakeSound_Id_12(gold);
}

void EnvController::TurretPunishment(int gold) {
  _punishmentGold += gold;
  ShowCounters();
}

void EnvController::SetRewardCard(RewardCardData card) {
  // Cards beyond the limit are dropped without a message.
  if (RewardCardDatas.size() >= kMostRewardCards) return;
  RewardCardDatas.push_back(card);
  // A card that comes after the fight is kept but does not raise the counter.
  if (_fighting) ++_cardCount;
  ShowCounters();
}

void EnvController::ShowCounters() const {
  _incomeGoldUI->SetNumber(_incomeGold);
  _punishmentUI->SetText(fmt::format("-{}", _punishmentGold));
  _RewardCardCountUI->SetNumber(_cardCount);
}

void EnvController::LevelOver(bool isWin) {
  // The first outcome stands. If the last archaeologist falls just after the waves are cleared,
  // the level remains won.
  if (!_fighting) return;
  LogDebug("游戏结束");
  StopFighting();
  StartRoutine(isWin ? Victory() : Defeat());
  (isWin ? MyConst::MissonComplete : MyConst::MissonFail).Raise();
}

void EnvController::StopFighting() {
  _fighting = false;
  _waves->Stop();
}

Routine EnvController::Victory() {
  FileManager::WriteInXML_ADDate(MyConst::ADDateMissionIsPass, "0");
  co_await Wait(kVictoryTime);           // Time to gather what the last bosses dropped.
  while (_isPause) co_await NextStep();  // A pause stops the clock only from the next step.
  // Called after the wait here, but before it in Defeat.
  GameController::_Instance->GameOver();
  MyConst::LevelFinish.Raise();
  // With three in the level and two still standing, this gives 1. It has to be worked out before
  // CloseLevel empties the list of those standing.
  const auto knockedOut = static_cast<int>(_AllArcInScenes.size() - _SoberArchaeologists.size());
  ShowOutcome(Settlement::Settle(_choice, _incomeGold, _punishmentGold, knockedOut).Text());
  // Raised before CloseLevel, which clears RewardCardDatas, so listeners can still read the cards.
  RewardCardGridGetID_LevelOver.Raise();
  CloseLevel();
}

Routine EnvController::Defeat() {
  GameController::_Instance->GameOver();
  co_await Wait(kDefeatTime);
  while (_isPause) co_await NextStep();
  MyConst::LevelFinish.Raise();
  PlayMusic(SoundController::MusicState::Lose);
  // A defeat skips the settlement: the gold is forfeited and the screen gets an empty text.
  _incomeGold = 0;
  ShowOutcome("");
  CloseLevel();
}

void EnvController::ShowOutcome(const std::string& settlement) const {
  _levelOverPanel->Get<LevelOverScreen>()->LevelOver(settlement);
}

void EnvController::CloseLevel() {
  RewardCardDatas.clear();
  _SoberArchaeologists.clear();
  Screens().SetFightingPanel(false);
}

BattleScreens& EnvController::Screens() const { return *_screens->Get<BattleScreens>(); }

void EnvController::AgainButton() {
  if (!_fighting || !_waves->CanCallEarly()) return;
  UISound::_Instance->Sound_Enter();
  // The reward is read from the waves before the next one starts and changes their state.
  AgainButtonReward();
  _waves->StartNextWave();
}

void EnvController::AgainButtonReward() {
  _incomeGold += _waves->EarlyCallReward();
  ShowCounters();
}

void EnvController::StartDirectlyButton() {
  if (!_fighting) return;
  UISound::_Instance->Sound_Enter();
  _waves->EndCountdown();
}

void EnvController::BackButton() {
  GameController::_Instance->StateBackOrigin();
  // The time scale alone is not enough: Victory and Defeat test this flag after their wait, so
  // that the outcome does not open during a pause.
  _isPause = true;
  TheWorld().SetTimeScale(0);
}

void EnvController::CanCelBackButton() {
  _isPause = false;
  TheWorld().SetTimeScale(1);
}

void EnvController::SetVolume(float volume) {
  if (SoundController* sound = SoundController::_Instance) sound->SetEffectVolume(volume);
}

void EnvController::SetMusicVolume(float volume) {
  if (SoundController* sound = SoundController::_Instance) sound->SetMusicVolume(volume);
}

void EnvController::ContinueRestarButton() {
  PlayMusic(SoundController::MusicState::Fight);
  // The old level must be cleared away first, because UnspawnAll would also take what FightGame
  // spawns.
  AbandonLevel();
  FightGame();
  GameController::_Instance->FightStart();
}

void EnvController::ContinueBackButton() {
  PlayMusic(SoundController::MusicState::Idle);
  AbandonLevel();
  Screens().SetSelectLevelPanel(true);
}

void EnvController::AbandonLevel() {
  StopFighting();
  // A Victory or Defeat still waiting would otherwise show its outcome and close the level in the
  // middle of the next attempt.
  StopRoutines();
  // Leaving from a pause must set the time scale back to 1, or the next level would stand still.
  CanCelBackButton();
  GameController::_Instance->GameOver();
  ObjectPool::UnspawnAll();
  MyConst::LevelFinish.Raise();
  MyConst::QuitLevelOverPanel.Raise();
  CloseLevel();
}

}  // namespace tt
