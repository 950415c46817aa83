#pragma once

#include <optional>
#include <string_view>

#include "battle/energy_value.h"
#include "battle/env_controller.h"
#include "battle/game_controller.h"
#include "bot/battle_gestures.h"
#include "bot/staging.h"
#include "core/my_const.h"
#include "engine/paths.h"
#include "support/game_test.h"
#include "support/test_map.h"

namespace tt {

/// A point of the lower or the upper floor, in units: cell centres are even.
constexpr Vec3 Lower(float x, float z) { return {x, Board::kLowerY, z}; }
constexpr Vec3 Upper(float x, float z) { return {x, Board::kUpperY, z}; }

/// A battle in the real game scene.
///
///   StartBattle("# . .");
///   PutCard(2, Lower(0, 0), kRight);
///   const NodeRef monster = &SpawnEnemy(101, Lower(6, 0));
///   EXPECT_TRUE(RunUntil([&] { return !monster; }, 20));
class BattleTest : public GameTest {
 protected:
  using GameTest::GameTest;

  /// An empty board of that map text, with no squad. The preparation is over, and no wave ever comes.
  void StartBattle(std::string_view mapText = ".", int level = 1);
  /// A level as the player gets it: its own map unless a text is given, the squad, the countdown and the waves.
  void StartLevel(const LevelChoice& choice = {}, const Deck& deck = {}, std::string_view mapText = "");

  /// It takes the next portrait, and its skill the button beside it. Other units are put in by bot/staging.h.
  static Node& AddArchaeologist(int id, Vec3 cell, Vec3 facing = kBack);

  // These go through touches.

  /// A weapon or monster card that is not in the deck joins it first. Null when the game refused.
  Node* PlaceCard(int id, Vec3 spot, Vec3 facing = kBack);
  /// Sends the archaeologists on those portraits, from 0. It returns before they have walked.
  void OrderMove(const std::vector<int>& slots, Vec3 cell);

  static EnvController& Env() { return *EnvController::_Instance; }
  static GameController& Controller() { return *GameController::_Instance; }
  static EnergyValue& Energy() { return *EnergyValue::_Instance; }

  BattleGestures _player;

 private:
  std::optional<ScopedMap> _map;
};

}  // namespace tt
