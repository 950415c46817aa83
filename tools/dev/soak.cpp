// Many whole battles in one world, as a long evening's play would bring.

#include <malloc.h>

#include <CLI/CLI.hpp>

#include "battle/env_controller.h"
#include "bot/lottery.h"
#include "bot/screen_gestures.h"
#include "bot/watchdog.h"
#include "core/files.h"
#include "dev/autoplay.h"
#include "dev/command.h"
#include "dev/report.h"

namespace tt {
namespace {

struct SoakJob {
  int battles = 10;
  int rounds = 1;
  std::uint64_t seed = 1;
};

/// What the process holds between battles.
struct Holdings {
  std::size_t nodes = 0;
  std::size_t heapKb = 0;
};

std::size_t CountNodes(const Node& node) {
  std::size_t count = 1;
  for (const auto& child : node.Children()) count += CountNodes(*child);
  return count;
}

// Adds the bytes in use in malloc's arenas to those in blocks mapped on their own. Freed memory
// that malloc keeps for reuse is not counted.
Holdings TakeStock() {
  const struct mallinfo2 heap = mallinfo2();
  return {CountNodes(TheWorld().Root()), (heap.uordblks + heap.hblkhd) / 1024};
}

/// The seed gives the level, the deck and the frame rate. False when the battle stalls or shows a fault.
bool PlayOne(std::uint64_t seed) {
  constexpr float kFrameRates[] = {15, 30, 60, 144};
  // Level, deck and frame rate are drawn from one stream in this order; a draw put in between
  // would change what every old seed plays.
  RandomStream random(seed);
  const LevelChoice level = RandomLevel(random);
  const Deck deck = GiveRandomDeck(random);
  const float fps = random.Pick(kFrameRates);
  nlohmann::ordered_json report{{"seed", seed}, {"level", level.level}, {"medal", level.medalId}, {"fps", fps}};

  Watchdog watchdog;
  const auto frame = [&] {
    TheWorld().Advance(1 / fps);
    watchdog.Check();
  };
  TheWorld().Seed(seed);
  JumpIntoBattle(level, deck);
  try {
    Describe(PlayBattle({.seed = seed, .frame = frame}), report);
  } catch (const GameFault& fault) {
    report["fault"] = fault.what();
  }
  Report(report);
  // A finished battle is left through its settlement, a stalled or faulty one through the back
  // button, so that the next can start in the same world.
  FindShowing("LevelOver") != nullptr ? ScreenGestures().LeaveSettlement()
                                      : EnvController::_Instance->ContinueBackButton();
  return !report.contains("fault") && report["outcome"] != "stalled";
}

int Soak(const SoakJob& job) {
  constexpr double kMostGrowth = 1.02;
  const TemporaryFolder save;
  World world;
  Game::Boot({.dataFolder = save.Path(), .firstScene = "GamePlay"});
  world.Step();
  world.Step();

  bool sound = true;
  std::vector<Holdings> stock;
  for (int round = 1; round <= job.rounds; ++round) {
    // Every round plays the same seeds: 3 battles from seed 5 are 5, 6 and 7 each time, which
    // makes the rounds comparable. &= lets the rest play on after a failure.
    for (int battle = 0; battle < job.battles; ++battle) sound &= PlayOne(job.seed + battle);
    stock.push_back(TakeStock());
    Report({{"round", round}, {"nodes", stock.back().nodes}, {"heap_kb", stock.back().heapKb}});
  }
  // Of 10 rounds, the sixth is compared with the tenth, and 1000 nodes may become 1020 at most.
  // With one or two rounds this is the last round itself, so the check needs three to tell
  // anything. The options demand at least one round, so the list is not empty.
  const Holdings& halfway = stock[stock.size() / 2];
  if (stock.back().nodes > halfway.nodes * kMostGrowth || stock.back().heapKb > halfway.heapKb * kMostGrowth) {
    throw GameFault("the game kept growing in the second half of the rounds");
  }
  return sound ? 0 : 1;
}

const DevCommand kSoak(
    "soak", "Autoplay random decks on random levels, all in one world", [](CLI::App& app) -> DevCommand::Run {
      auto job = std::make_shared<SoakJob>();
      app.add_option("--battles", job->battles, "Each has the next seed")->check(CLI::PositiveNumber);
      app.add_option("--rounds", job->rounds, "Play them all so often, and fail if memory keeps growing")
          ->check(CLI::PositiveNumber);
      app.add_option("--seed", job->seed, "Of the first battle");
      return [job] { return Soak(*job); };
    });

}  // namespace
}  // namespace tt
