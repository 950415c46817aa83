#pragma once

#include <cstdint>
#include <functional>

#include "bot/referee.h"
#include "bot/screen_gestures.h"

namespace tt {

/// Plays the levels in turn through the real screens, from the logo on. It spends its gold on draws and watches no
/// advertisement. A defeat pays nothing, so before it tries a level again it goes back one for gold.
class Campaign {
 public:
  /// A level that is still not won after this many tries ends the campaign.
  static constexpr int kMostTries = 20;

  struct Battle {
    int level = 0;
    /// From 1; 0 when a level that is already won is played for its gold.
    int attempt = 0;
    Deck deck;
    BattleRecord record;
  };

  Campaign(std::uint64_t seed, std::function<void(const Battle&)> fought) : _seed(seed), _fought(std::move(fought)) {}

  /// False when it had to give up before `lastLevel` was won, or a battle stalled.
  bool PlayTo(int lastLevel);

  [[nodiscard]] int Battles() const { return _battles; }
  [[nodiscard]] int MostTries() const { return _mostTries; }
  [[nodiscard]] int Draws() const { return _draws; }

 private:
  bool Conquer(int level);
  /// From the level selection, and back to it.
  BattleRecord::Outcome Fight(int level, int attempt);

  std::uint64_t _seed;
  std::function<void(const Battle&)> _fought;
  ScreenGestures _screens;
  int _battles = 0;
  int _mostTries = 0;
  int _draws = 0;
};

}  // namespace tt
