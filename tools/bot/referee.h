#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/world.h"

namespace tt {

/// How a battle went.
struct BattleRecord {
  enum class Outcome { Won, Lost, Stalled };

  /// A monster that was still on the board when the battle stalled or was given up.
  struct Straggler {
    std::string name;
    Vec3 position{0};
    int health = 0;
  };

  [[nodiscard]] const char* OutcomeName() const;

  Outcome outcome = Outcome::Stalled;
  /// Those begun, and the level's.
  int waves = 0;
  int allWaves = 0;
  double seconds = 0;
  int standing = 0;
  /// The squad's share of its full health at its worst.
  float lowestHealth = 1;
  int cardsPlaced = 0;
  int goldPickedUp = 0;
  /// Of where every unit was and how it fared, all through the battle.
  std::uint64_t hash = 0;
  std::vector<Straggler> stragglers;
};

struct PlayOptions {
  /// Of the autoplayer's whims.
  std::uint64_t seed = 1;
  /// It places nothing and gives no orders.
  bool idle = false;
  /// Runs the game on by one frame.
  std::function<void()> frame = [] { TheWorld().Step(); };
};

/// Has the autoplayer play the battle that has just begun, until the level closes. The battle is left running when it
/// stalls, which is 180 s in which no enemy is hurt, and when it is given up as lost after ten minutes of one wave.
BattleRecord PlayBattle(const PlayOptions& options);

}  // namespace tt
