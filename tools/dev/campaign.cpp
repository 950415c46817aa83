/*
 * Plays the game from an empty temporary save up to a chosen level and reports how it went as
 * JSON. PlayCampaign boots a world, hands it to a Campaign that passes its battles to
 * ReportBattle, and closes with the totals. The save folder and the device are created before the
 * world, so they outlive it.
 */
#include "bot/campaign.h"

#include <CLI/CLI.hpp>

#include "bot/card_lore.h"
#include "bot/stand_in_device.h"
#include "core/file_manager.h"
#include "core/files.h"
#include "core/my_const.h"
#include "dev/autoplay.h"
#include "dev/command.h"
#include "dev/report.h"

namespace tt {
namespace {

void ReportBattle(const Campaign::Battle& battle) {
  nlohmann::ordered_json report{{"level", battle.level}, {"try", battle.attempt}};
  Describe(battle.record, report);
  report["grade"] = Rounded(GradeOf(battle.deck));
  report["weapons"] = battle.deck.weapons;
  report["squad"] = battle.deck.squad;
  report["monster"] = battle.deck.monster;
  Report(report);
}

int PlayCampaign(std::uint64_t seed, int lastLevel) {
  const TemporaryFolder save;
  StandInDevice device;
  // The world gets one device as both its clock and its network, through pointers, so the device
  // must stay alive as long as the world.
  World world(seed, {.clock = &device, .network = &device});
  Game::Boot({.dataFolder = save.Path()});

  Campaign campaign(seed, ReportBattle);
  const bool finished = campaign.PlayTo(lastLevel);
  Report({{"seed", seed},
          {"battles", campaign.Battles()},
          {"highest_level", FileManager::LoadInt_Normal(MyConst::AlreadyLevel)},
          {"most_tries", campaign.MostTries()},
          {"draws", campaign.Draws()},
          {"hours", Rounded(world.RealTime() / 3600)}});
  // The totals are printed either way; only the exit code tells whether the last level was
  // reached.
  return finished ? 0 : 1;
}

const DevCommand kCampaign(
    "campaign", "Play from a new save to the last level, through the real screens",
    [](CLI::App& app) -> DevCommand::Run {
      // Shared with the returned function, because parsing fills in both values after this set-up
      // has returned.
      auto seed = std::make_shared<std::uint64_t>(1);
      auto lastLevel = std::make_shared<int>(kLevelCount);
      app.add_option("--seed", *seed, "Of the battles, the draws and the autoplayer's whims");
      app.add_option("--to", *lastLevel, "Stop when this level is won")->check(CLI::Range(1, kLevelCount));
      return [seed, lastLevel] { return PlayCampaign(*seed, *lastLevel); };
    });

}  // namespace
}  // namespace tt
