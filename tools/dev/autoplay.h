#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "app/options.h"
#include "battle/level_plan.h"
#include "bot/referee.h"

namespace tt {

/// One battle for the autoplayer, on a new save.
struct AutoplayJob {
  enum class Cards {
    Starter,
    Earned,  // All the cards, at the grade of that level's draws.
    Best,
  };

  LevelChoice level;
  std::uint64_t seed = 1;
  float fps = 60;
  bool idle = false;
  /// The squad's cards get more hit points than any battle takes. No rule changes.
  bool immortal = false;

  Cards cards = Cards::Starter;
  /// These take the place of the autoplayer's own choice.
  std::optional<float> grade;
  std::vector<int> weapons;
  std::vector<int> squad;
  std::optional<int> monster;

  /// Where the screenshots go; empty for a battle that is not drawn.
  std::filesystem::path shots;
  /// Seconds of game time, and waves. With neither, there is a shot of each half minute.
  std::vector<float> shotTimes;
  std::vector<int> shotWaves;
  LaunchOptions launch;
  WindowOptions window{.hidden = true};
};

BattleRecord Autoplay(const AutoplayJob& job);

/// Adds the record's fields to a line of results.
void Describe(const BattleRecord& record, nlohmann::ordered_json& report);

}  // namespace tt
