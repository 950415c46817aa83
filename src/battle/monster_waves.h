#pragma once

#include "engine/node.h"

namespace tt {

class Battlefield;
class Button;
class Label;
class TileGrid;
struct LevelPlan;

/// Sends a level's monsters in: the preparation countdown, the waves, the three boss waves and the breaks after them.
class MonsterWaves final : public Behaviour {
  TT_BEHAVIOUR(MonsterWaves, Behaviour);

 public:
  /// The last wave is gone.
  Event<> Cleared;

  /// Starts the preparation countdown. Both arguments must outlast the battle.
  void Begin(const LevelPlan& plan, TileGrid& grid);
  /// Nothing more is counted down or spawned.
  void Stop();

  void EnemyChange(int change);
  /// Cuts the running countdown short, if there is one.
  void EndCountdown();
  /// Whether the player may call the next wave now, and the gold that it would earn.
  [[nodiscard]] bool CanCallEarly() const { return _stage == Stage::Waves; }
  [[nodiscard]] int EarlyCallReward() const;
  void StartNextWave();

  [[nodiscard]] int LeftMonsterBatch() const { return leftMonsterBatch; }
  [[nodiscard]] int BossBatchCount() const { return _bossBatchCount; }
  /// The enemies of the waves started so far that are not yet gone, those still to appear included.
  [[nodiscard]] int LeftMonsterCount() const { return _leftMonsterCount; }

 private:
  enum class Stage { Countdown, Waves, BossWave };

  void BeginCountdown(float seconds);
  Routine CountDown();
  Routine ShowMonster(int wave);
  Routine ShowMonsterBoss();
  void MakeMonster(int monsterId);
  void MakeBoss(int monsterId);
  /// One that cannot enter is taken off the count.
  void LetIn(int monsterId, Name activation);
  void BossWaveCleared();
  void SetLeftMonsterBatch(int waves);

  Battlefield* _battlefield = nullptr;
  Label* LeftMonsterBatchUI = nullptr;
  Button* _AgainButton = nullptr;

  const LevelPlan* _plan = nullptr;
  TileGrid* _grid = nullptr;
  Stage _stage = Stage::Countdown;
  float _NewCountdown = 0;
  bool _FirstContact = false;  // The countdown is the preparation's.
  int leftMonsterBatch = 0;
  int _bossBatchCount = 0;
  int _leftMonsterCount = 0;
  int BeginShowMonster = 0;  // The next wave starts when no more enemies than this are left.
};

}  // namespace tt
