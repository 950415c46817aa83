#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/node.h"

namespace tt {

class Pooled;

/// The part of the running level that every unit shares: where things go, who is there and how hard it is.
/// Reach it as `EnvController::_Instance`.
class Battlefield : public Behaviour {
  TT_BEHAVIOUR(Battlefield, Behaviour);

 public:
  static constexpr int kSquadSize = 3;

  /// A battle is being set up.
  static inline Event<> ReadyFight;
  /// A countdown is over, be it the preparation or a break.
  static inline Event<> PreparationStageFinish;
  /// Enemy monsters should choose their target and route anew.
  static inline Event<> MonsterAgainPathfinding;

  /// The level's difficulty, 0 to 9.
  [[nodiscard]] int MonsterRating() const { return _monsterRating; }

  /// Gives `monster` the tag, the layer and the parent of a side, which is "Enemy" or "FriendlyForces".
  void Enlist(Node& monster, Name side) const;
  /// Puts a short-lived effect at `position`, under `_SmokeSparkPool`. Null if it is not set.
  Node* ShowEffect(const Pooled& effect, Vec3 position, std::optional<Quat> rotation = {}) const;
  /// Lays an effect that has a `FollowEffect` on `wearer`, under `Effect`.
  void ShowEffectOn(const Pooled& effect, Node& wearer) const;

  // The parents of whatever is spawned.
  Node* _BulletPool = nullptr;
  Node* _SmokeSparkPool = nullptr;
  Node* Effect = nullptr;  // Status effects, once they have left their unit.
  Node* _FriendlyForces = nullptr;
  Node* _FriendlyMonster = nullptr;
  Node* _UIPool = nullptr;  // On the screen: hit-point bars and marks.
  Node* ArchaeologistsParent = nullptr;
  Node* EnvMonsterParent = nullptr;
  Node* RewardParent = nullptr;
  Node* LevelEnv = nullptr;

  /// The archaeologists in portrait order, and those of them still standing.
  std::vector<Node*> _AllArcInScenes;
  std::vector<Node*> _SoberArchaeologists;
  /// The cell that each archaeologist stands on or is walking to.
  std::array<Vec3, kSquadSize> _arcLocatePos{};
  /// The slot of `_arcLocatePos` that belongs to the archaeologist being activated.
  int _LocatePosId = 0;

  /// The live monsters of the player's side and of the enemy's. Each joins and leaves by itself.
  std::vector<Node*> LiveMonster_F;
  std::vector<Node*> LiveMonster_E;
  /// The fission flower's seedlings on each side, which count themselves.
  int _FissionCount_F = 0;
  int _FissionCount_E = 0;
  /// Goes up whenever anyone of either side is hurt: while it stands still, so does the battle.
  unsigned _woundCount = 0;

 protected:
  Battlefield() = default;

  int _monsterRating = 0;
};

/// Takes the object of a card, a monster or an archaeologist from the pool, facing the camera. It is not yet
/// activated. Null when there is no such template.
Node* SpawnCard(int cardId);

}  // namespace tt
