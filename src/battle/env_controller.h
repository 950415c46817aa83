#pragma once

#include <vector>

#include "battle/battlefield.h"
#include "battle/level_plan.h"
#include "battle/reward_card_data.h"
#include "battle/tile_grid.h"

namespace tt {

class BattleScreens;
class Label;
class LevelEnvData;
class MonsterWaves;

/// Runs a level, from its set-up to its settlement.
class EnvController final : public Battlefield, public SceneSingleton<EnvController> {
  TT_BEHAVIOUR(EnvController, Battlefield);

 public:
  /// The reward cells of a panel are to take their cards from `RewardCardDatas`.
  static inline Event<> RewardCardGridGetID_LevelOver;
  static inline Event<> RewardCardGridGetID_LuckDraw;
  static inline Event<> RewardCardGridGetID_DayReward;
  /// The reward cells of a panel are to write what they rolled into the save.
  static inline Event<> RewardFile_LevelOver;
  static inline Event<> RewardFile_LockDraw;
  static inline Event<> RewardFile_DayReward;

  // Choosing and starting a level.

  void SetPresentLevel(int level) { _choice.level = level; }
  void SetMedalLevel(bool isMedalLevel, int mapId, int medalId);
  [[nodiscard]] int PresentLevel() const { return _choice.level; }
  [[nodiscard]] bool IsFirstLevel() const { return _choice.level == 1 && !_choice.isMedal; }
  /// Sets the chosen level up. Call `GameController::FightStart` right after it.
  void FightGame();
  /// Brings the next of the squad into the level. Null when there is no such template.
  Node* ShowArchaeologist(int id, Vec3 cell);

  // The running battle.

  /// From `FightGame` until the level is won, lost or left.
  [[nodiscard]] bool Fighting() const { return _fighting; }
  [[nodiscard]] bool IsPause() const { return _isPause; }
  [[nodiscard]] MonsterWaves& Waves() const { return *_waves; }
  /// The level's waves, and those not yet started: a monster activated now belongs to their difference.
  [[nodiscard]] int MonsterBatch() const { return _plan.waves; }
  [[nodiscard]] int LeftMonsterBatch() const;
  /// Boss waves started so far.
  [[nodiscard]] int BossBatchCount() const;
  [[nodiscard]] float EnemyMagnification() const { return _plan.magnification; }
  [[nodiscard]] int IncomeGold() const { return _incomeGold; }

  // What units report.

  /// Enemies have joined the level or, for a negative `change`, left it.
  void EnemyChange(int change);
  void ArchaeologistStupor(Node& archaeologist);
  /// Raises `MonsterAgainPathfinding`, at most once in 5 s.
  void EnemyMonsterAgainPathfinding();
  void PickUpGold(int gold);
  void TurretPunishment(int gold);
  /// Any card beyond the 24th is dropped.
  void SetRewardCard(RewardCardData card);
  void LevelOver(bool isWin);

  // The controls.

  /// Calls the next wave early, for gold.
  void AgainButton();
  void AgainButtonReward();
  /// Cuts the running countdown short.
  void StartDirectlyButton();
  /// Pause and resume.
  void BackButton();
  void CanCelBackButton();
  void SetVolume(float volume);
  void SetMusicVolume(float volume);
  /// Restart, and back to the level selection. Neither settles anything.
  void ContinueRestarButton();
  void ContinueBackButton();
  void UINextButton() { RewardFile_LevelOver.Raise(); }

  /// The reward cards of this level; between battles, those of a draw or of the daily reward.
  std::vector<RewardCardData> RewardCardDatas;

 private:
  void OnCreate() override;
  void Update() override;

  void ResetCounts();
  void LoadEnv(int map);
  void ShowArchaeologists();
  void ShowCounters() const;
  void StopFighting();
  void AbandonLevel();
  Routine Victory();
  Routine Defeat();
  void ShowOutcome(const std::string& settlement) const;
  void CloseLevel();
  [[nodiscard]] BattleScreens& Screens() const;

  MonsterWaves* _waves = nullptr;
  Label* _incomeGoldUI = nullptr;
  Label* _punishmentUI = nullptr;
  Label* _RewardCardCountUI = nullptr;
  Node* _screens = nullptr;         // Has the `BattleScreens`.
  Node* _levelOverPanel = nullptr;  // Has the `LevelOverScreen`.

  LevelChoice _choice;
  LevelPlan _plan;
  TileGrid _grid;
  const LevelEnvData* _LevelEnvData = nullptr;
  bool _fighting = false;
  bool _isPause = false;
  int _incomeGold = 0;
  int _punishmentGold = 0;
  int _cardCount = 0;
  float PathTime = 0;  // Seconds until the monsters may be asked to choose anew.
};

}  // namespace tt
