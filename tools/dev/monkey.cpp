// The monkey's keeper: starts, kills and restarts the game on one save, and counts what the monkey gets to see.

#include "bot/monkey.h"

#include <CLI/CLI.hpp>
#include <set>

#include "battle/env_controller.h"
#include "battle/game_controller.h"
#include "battle/placeable_card.h"
#include "bot/lottery.h"
#include "bot/stand_in_device.h"
#include "bot/watchdog.h"
#include "core/file_manager.h"
#include "core/files.h"
#include "core/game.h"
#include "core/my_const.h"
#include "dev/command.h"
#include "dev/report.h"
#include "platform/bitmaps.h"
#include "platform/renderer.h"
#include "platform/window.h"

namespace tt {
namespace {

struct MonkeyJob {
  std::uint64_t steps = 100'000;
  std::uint64_t seed = 1;
  /// Every so many frames one is drawn; 0 for none.
  int drawEvery = 0;
  std::string lastShot;
};

// Run repeats launches on one save folder until the step budget is spent or a GameFault ends the
// loop. The monkey is handed Frame to let time pass, so counting steps, drawing, the watchdog and
// the tally of monsters all happen there.
class Keeper : public Listener {
 public:
  explicit Keeper(const MonkeyJob& job) : _job(job), _random(job.seed) {
    if (job.drawEvery > 0 || !job.lastShot.empty()) {
      _window.emplace(WindowOptions{.hidden = true});
      _renderer.emplace();
    }
    Battlefield::ReadyFight.Subscribe(this, [this] { NoteBattle(); });
    MyConst::MissonComplete.Subscribe(this, [this] { ++_wins; });
    MyConst::MissonFail.Subscribe(this, [this] { ++_defeats; });
  }

  /// False when a fault was found.
  bool Run() {
    nlohmann::ordered_json report{{"seed", _job.seed}};
    try {
      while (_steps < _job.steps) PlayOnce();
    } catch (const GameFault& fault) {
      report["fault"] = fault.what();
    }
    // The world is still the one in which the fault arose, since only the next Launch would
    // replace it.
    if (!_job.lastShot.empty()) SavePng(_renderer->Capture(*_world), _job.lastShot);
    Describe(report);
    Report(report);
    return !report.contains("fault");
  }

 private:
  /// From a launch to a quit or a kill.
  void PlayOnce() {
    constexpr int kLongestRun = 40'000;  // steps
    constexpr int kDeedsToAChange = 200;
    Launch();
    // The length of the run is drawn, then cut to the budget: at step 90'000 of 100'000, a draw of
    // 25'000 ends at 100'000, not 115'000.
    const std::uint64_t end = std::min(_steps + _random.Int(1, kLongestRun), _job.steps);
    while (_steps < end && !_world->QuitRequested()) {
      if (_random.Int(0, kDeedsToAChange) == 0) ChangeDevice();
      _monkey.Act();
    }
    // Without this the next Launch destroys the world with no word to the game, which is the kill.
    if (_random.Int(0, 2) == 0) _world->Quit();
  }

  // The save folder stays the same, so a new world boots on what the last one left there. The
  // first launch gets no random progress, and && then skips that draw as well.
  void Launch() {
    using enum WordManager::GameEdition;
    _world.reset();
    _world.emplace(_random.Bits(), Services{.clock = &_device, .network = &_device});
    Game::Boot({.dataFolder = _save.Path(), .edition = _random.Int(0, 2) == 0 ? English : Chinese});
    if (++_launches > 1 && _random.Int(0, 4) > 0) GiveRandomProgress(_random);
  }

  /// The clock leaps about, also backwards, and the network comes and goes.
  void ChangeDevice() {
    // Braces evaluate their parts from left to right, so the draws keep one order and a seed
    // repeats its run.
    _device.now = {2030, _random.Int(1, 3), _random.Int(27, 29), _random.Int(0, 24), _random.Int(0, 60)};
    _device.online = _random.Int(0, 5) > 0;
  }

  void Frame(float seconds) {
    const std::uint64_t before = _world->StepCount();
    _world->Advance(seconds);
    // One Advance need not be one step, and StepCount belongs to one world, so the difference is
    // added: from 500 to 503 adds 3 to the total over all launches.
    _steps += _world->StepCount() - before;
    // With drawEvery at 10, frames 10, 20 and so on are drawn and the renderer only watches the
    // others. At 0 it is not touched, and may not exist.
    if (_job.drawEvery > 0) ++_frames % _job.drawEvery == 0 ? _renderer->Draw(*_world) : _renderer->Watch(*_world);
    _watchdog.Check();
    NoteMonsters();
  }

  void NoteBattle() {
    ++_battles;
    GameController& input = *GameController::_Instance;
    // Each battle gets a fresh Listener, and emplace destroys the previous one. The sets hold
    // names, so a card placed twice counts once.
    input.SetCardPosOK.Subscribe(&_battleListener.emplace(), [this, &input] {
      const Node& card = input.HeldCard()->node();
      (card.Parent() == EnvController::_Instance->_FriendlyMonster ? _allies : _cards).insert(card.GetName().Text());
    });
  }

  // Outside a battle there may be no controller, and then nothing is noted.
  void NoteMonsters() {
    if (EnvController::_Instance == nullptr) return;
    for (const Node* monster : EnvController::_Instance->LiveMonster_E) _monsters.insert(monster->GetName().Text());
  }

  void Describe(nlohmann::ordered_json& report) const {
    const auto& touches = _monkey.Touches();
    report.update(nlohmann::ordered_json{
        {"steps", _steps},
        {"launches", _launches},
        {"battles", _battles},
        {"won", _wins},
        {"lost", _defeats},
        {"cards", _cards.size()},
        {"allies", _allies.size()},
        {"monsters", _monsters.size()},
        {"widgets", touches.size()},
        {"touched", std::ranges::count_if(touches, [](const auto& widget) { return widget.second > 0; })}});
    std::map<std::string, int> byPanel;
    // Adds up touches by the part before the first slash: "Shop/Buy" with 3 and "Shop/Close" with
    // 2 give "Shop" 5. A path without a slash counts whole, as find then returns npos.
    for (const auto& [path, count] : touches) byPanel[path.substr(0, path.find('/'))] += count;
    report["touches"] = byPanel;
  }

  const MonkeyJob& _job;
  RandomStream _random;
  TemporaryFolder _save;
  // Declared before the world, which holds its address as clock and network, and so destroyed
  // after it.
  StandInDevice _device;
  std::optional<Window> _window;
  std::optional<Renderer> _renderer;
  Watchdog _watchdog;
  std::optional<World> _world;
  // Needs _random above it to be seeded first. The counters below are not set until later, so
  // Frame must not be called while the monkey is being built.
  Monkey _monkey{_random.Bits(), [this](float seconds) { Frame(seconds); }};

  std::uint64_t _steps = 0;
  int _frames = 0;
  int _launches = 0;
  int _battles = 0;
  int _wins = 0;
  int _defeats = 0;
  std::optional<Listener> _battleListener;
  std::set<std::string> _cards;
  std::set<std::string> _allies;
  std::set<std::string> _monsters;
};

const DevCommand kMonkey("monkey", "Touch everything at random, and watch for faults",
                         [](CLI::App& app) -> DevCommand::Run {
                           // Parsing fills these fields after this function has returned; the
                           // shared pointer in the returned closure keeps them alive until then
                           // and through the run.
                           auto job = std::make_shared<MonkeyJob>();
                           app.add_option("--steps", job->steps, "Stop after this many steps");
                           app.add_option("--seed", job->seed, "One seed gives one run");
                           app.add_option("--draw", job->drawEvery, "Draw one frame in so many");
                           app.add_option("--shot", job->lastShot,
                                          "Save the last frame, which shows a fault, as this PNG");
                           return [job] { return Keeper(*job).Run() ? 0 : 1; };
                         });

}  // namespace
}  // namespace tt
