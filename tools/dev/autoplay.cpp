/*
 * Plays battles without a player and reports each as a line of JSON. The command's options fill an
 * AutoplayJob; PlayAll runs it once per seed, and Autoplay builds a new world on a temporary save,
 * equips a deck and plays to the end. When screenshots are wanted, a Photographer follows the
 * world after each frame.
 */
#include "dev/autoplay.h"

#include <CLI/CLI.hpp>
#include <map>

#include "battle/env_controller.h"
#include "bot/card_lore.h"
#include "bot/staging.h"
#include "core/card_data.h"
#include "core/files.h"
#include "dev/command.h"
#include "dev/report.h"
#include "dev/stopwatch.h"
#include "platform/bitmaps.h"
#include "platform/renderer.h"

namespace tt {
namespace {

using Cards = AutoplayJob::Cards;

/// A draw's grade rises every nine levels, and it takes many draws to bring each stat up to it.
float GradeFor(const AutoplayJob& job) {
  if (job.cards == Cards::Starter) return 0;
  if (job.cards == Cards::Best || job.level.isMedal) return kGrades;
  // Level 1 gives 0, and Equip then hands out no drawn cards, just as for the starter deck.
  return static_cast<float>(job.level.level - 1) / kGrades;
}

Deck Equip(const AutoplayJob& job) {
  const float grade = job.grade.value_or(GradeFor(job));
  for (const int id : CardData::Ids()) {
    // Monster cards are caught and not drawn, so only the best deck counts on having one.
    const bool owned = CardData::IsMonsterId(id) ? job.cards == Cards::Best : grade > 0;
    // A monster named in the job is given even if the deck would not own it.
    if (owned || job.monster == id) GiveCard(id, grade);
  }
  if (job.immortal) MakeSquadImmortal();
  // Chosen after the cards are given, so that the new ones can be picked; the job's own lists then
  // replace the choice part by part.
  Deck deck = ChooseDeck(job.cards == Cards::Best);
  if (!job.weapons.empty()) deck.weapons = job.weapons;
  if (!job.squad.empty()) deck.squad = job.squad;
  deck.monster = job.monster.value_or(deck.monster);
  return deck;
}

/// Follows a battle with the renderer, and takes its screenshots.
class Photographer {
 public:
  // Keeps a reference to the job, which must outlive this object, but copies the times because
  // Follow adds to them and uses them up.
  explicit Photographer(const AutoplayJob& job) : _job(job), _window(job.window), _times(job.shotTimes) {
    std::filesystem::create_directories(job.shots);
  }

  void Follow(World& world) {
    constexpr float kIntoWave = 9;  // seconds
    constexpr float kPeriod = 30;
    _renderer.Watch(world);
    const auto now = static_cast<float>(world.Time());
    const int wave = EnvController::_Instance->MonsterBatch() - EnvController::_Instance->LeftMonsterBatch();
    // The exchange comes first so that _wave is updated on each call, wanted or not; file names
    // use it too. It also makes the condition true just once per change of wave.
    if (wave != std::exchange(_wave, wave) && std::ranges::count(_job.shotWaves, wave) > 0) {
      // If a wanted wave starts at 40 s, its shot is due at 49 s.
      _times.push_back(now + kIntoWave);
    }
    // _times also runs empty when all requested shots are taken, so the job's lists are tested as
    // well. Without requests, the next shot is set as soon as the last one is done.
    if (_times.empty() && _job.shotTimes.empty() && _job.shotWaves.empty()) _times.push_back(now + kPeriod);
    // Several times that fall due in one frame give a single shot.
    if (std::erase_if(_times, [now](float time) { return time <= now; }) > 0) Shoot(world);
  }

  void Shoot(World& world) {
    // Zeros in front make the names sort by time: "0042.5s_wave03.png".
    const auto file = _job.shots / fmt::format("{:06.1f}s_wave{:02}.png", world.Time(), _wave);
    SavePng(_renderer.Capture(world), file);
    const DrawCounts counts = _renderer.Counts();
    Report({{"shot", file}, {"draw_calls", counts.calls}, {"triangles", counts.triangles}});
  }

 private:
  const AutoplayJob& _job;
  // Declared before the renderer, so it is built first and destroyed last.
  Window _window;
  Renderer _renderer;
  std::vector<float> _times;
  int _wave = 0;
};

/// Fails when a battle stalls or, with an immortal squad, ends in any way but a win.
int PlayAll(AutoplayJob job, int battles) {
  bool sound = true;
  // The job is a copy, so counting up its seed does not touch the caller's.
  for (; battles > 0; --battles, ++job.seed) {
    const Stopwatch watch;
    const BattleRecord record = Autoplay(job);
    nlohmann::ordered_json report{{job.level.isMedal ? "map" : "level", job.level.level}};
    if (job.level.isMedal) report["medal"] = job.level.medalId;
    report["seed"] = job.seed;
    Describe(record, report);
    report["wall_s"] = Rounded(watch.Milliseconds() / 1000);
    Report(report);
    // A failure does not stop the series: the remaining battles are still played, and the exit
    // code covers them all.
    sound &= record.outcome == BattleRecord::Outcome::Won ||
             (record.outcome == BattleRecord::Outcome::Lost && !job.immortal);
  }
  return sound ? 0 : 1;
}

void AddLevelOptions(CLI::App& app, LevelChoice& level) {
  // Holds the level by reference, which must stay alive until parsing is over.
  const auto setMedal = [&level](const std::pair<int, int>& medal) {
    const auto [map, id] = medal;
    if (map < 1 || map > kMapCount || id < 1 || id > kMedalCount) throw CLI::ValidationError("there is no such medal");
    // Replaces the whole choice, with the map's number serving as the level too.
    level = {.level = map, .isMedal = true, .mapId = map, .medalId = id};
  };
  CLI::Option* byNumber = app.add_option("--level", level.level)->check(CLI::Range(1, kLevelCount));
  app.add_option_function<std::pair<int, int>>("--medal", setMedal)
      ->delimiter(',')
      ->type_name("MAP,ID")
      ->excludes(byNumber);
}

void AddDeckOptions(CLI::App& app, AutoplayJob& job) {
  const std::map<std::string, Cards> decks{
      {"starter", Cards::Starter}, {"earned", Cards::Earned}, {"best", Cards::Best}};
  app.add_option("--deck", job.cards)->transform(CLI::CheckedTransformer(decks).description("starter|earned|best"));
  app.add_option("--grade", job.grade, "Of all the cards, from 0 for new to 9 for gold")
      ->check(CLI::Range(0.f, kGrades));
  app.add_option("--weapons", job.weapons, "Card ids")->delimiter(',')->expected(1, 8);
  app.add_option("--squad", job.squad, "Card ids")->delimiter(',')->expected(Battlefield::kSquadSize);
  app.add_option("--monster", job.monster, "A card id, or 0 for none");
}

const DevCommand kAutoplay("autoplay", "Play one battle through touches", [](CLI::App& app) -> DevCommand::Run {
  // Shared because the options write into these objects after this function has returned; the
  // returned closure keeps them alive until the run.
  auto job = std::make_shared<AutoplayJob>();
  auto battles = std::make_shared<int>(1);
  AddLevelOptions(app, job->level);
  AddDeckOptions(app, *job);
  app.add_option("--seed", job->seed, "Of the battle and of the autoplayer's whims");
  app.add_option("--seeds", *battles, "Play this many battles, each with the next seed");
  app.add_option("--fps", job->fps, "Frames a second")->check(CLI::Range(4, 1000));
  app.add_flag("--idle", job->idle, "Place nothing and give no orders");
  app.add_flag("--immortal", job->immortal, "Keep the squad standing");
  CLI::Option* shots = app.add_option("--shots", job->shots, "Draw the battle, and save screenshots in this folder");
  app.add_option("--at", job->shotTimes, "Take them at these seconds of game time")->delimiter(',')->needs(shots);
  app.add_option("--at-wave", job->shotWaves, "Take them in the thick of these waves")->delimiter(',')->needs(shots);
  AddLaunchOptions(app, job->launch, job->window);
  // AddLaunchOptions has to go on adding this option, since get_option throws if it is missing.
  // Autoplay boots on its own temporary folder instead.
  app.remove_option(app.get_option("--data-dir"));
  return [job, battles] { return PlayAll(*job, *battles); };
});

}  // namespace

BattleRecord Autoplay(const AutoplayJob& job) {
  std::optional<Photographer> photographer;
  if (!job.shots.empty()) photographer.emplace(job);
  // Declared before the world, so the folder is still there while the world is torn down.
  const TemporaryFolder save;
  World world(job.seed);
  world.SetScreenSize(Vec2(job.window.width, job.window.height));
  BootIntoGameScene(job.launch, save.Path());

  // Equip is evaluated before the jump begins, so the cards are in place when the battle opens.
  JumpIntoBattle(job.level, Equip(job));
  const auto frame = [&] {
    // A fixed step of game time, 1/60 s at 60 fps, however long the frame takes to compute.
    world.Advance(1 / job.fps);
    if (photographer) photographer->Follow(world);
  };
  const BattleRecord record = PlayBattle({.seed = job.seed, .idle = job.idle, .frame = frame});
  // One last shot of the final state, whatever times were asked for.
  if (photographer) photographer->Shoot(world);
  return record;
}

// Fields already in the report are kept, apart from those with the same names. The hash goes in as
// 16 hex digits of text, because many JSON readers would round so large a number.
void Describe(const BattleRecord& record, nlohmann::ordered_json& report) {
  report.update(nlohmann::ordered_json{{"outcome", record.OutcomeName()},
                                       {"waves", record.waves},
                                       {"of_waves", record.allWaves},
                                       {"game_s", RoundToInt(static_cast<float>(record.seconds))},
                                       {"standing", record.standing},
                                       {"lowest_health", Rounded(record.lowestHealth)},
                                       {"cards", record.cardsPlaced},
                                       {"picked_up", record.goldPickedUp},
                                       {"hash", fmt::format("{:016x}", record.hash)}});
  for (const BattleRecord::Straggler& monster : record.stragglers) {
    const Vec3 at = monster.position;
    // The first push turns the new, null entry into an array, so "stuck" appears only when there
    // are stragglers.
    report["stuck"].push_back(
        {{"name", monster.name}, {"at", {Rounded(at.x), Rounded(at.y), Rounded(at.z)}}, {"health", monster.health}});
  }
}

}  // namespace tt
