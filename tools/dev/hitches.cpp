// Plays from the launch through every screen and a battle, drawing each frame, and reports each stage's longest.

#include <CLI/CLI.hpp>

#include "app/options.h"
#include "app/preloader.h"
#include "battle/env_controller.h"
#include "bot/card_lore.h"
#include "bot/screen_gestures.h"
#include "bot/site.h"
#include "bot/staging.h"
#include "bot/stand_in_device.h"
#include "core/card_data.h"
#include "core/file_manager.h"
#include "core/files.h"
#include "core/object_pool.h"
#include "dev/command.h"
#include "dev/report.h"
#include "dev/stopwatch.h"
#include "platform/renderer.h"

namespace tt {
namespace {

// The game moves on by this much however long the drawing took, so a slow machine plays through
// the same steps as a fast one.
constexpr float kFrame = 1.f / 30;  // seconds

struct HitchJob {
  LaunchOptions launch;
  WindowOptions window{.hidden = true};
};

class HitchTour {
 public:
  // The stopwatches are the first members, so they already run while the window, renderer and
  // world are built. The one frame drawn here therefore carries the whole launch, and EndStage
  // reports it as a stage of its own. The data folder from the options is replaced, so the tour
  // starts from a new save.
  explicit HitchTour(HitchJob job) : _window(job.window) {
    _world.SetScreenSize(Vec2(job.window.width, job.window.height));
    job.launch.dataFolder = _save.Path();
    Game::Boot(job.launch);
    _preloader.emplace(_renderer.pictures());
    Frame();
    EndStage("launch");
  }

  void Run() {
    _player.Pause(3);
    EndStage("logo");
    _player.PassIntro();
    EndStage("title");
    Menus();
    Battle();
  }

 private:
  void Menus() {
    // Opens the levels and gives every card at once, so that the deck and the level screens are
    // measured with their full content.
    FileManager::WriteInXML_Normal(MyConst::AlreadyLevel, kLevelCount - 1);
    for (const int id : CardData::Ids()) GiveCard(id, 0);
    _player.Tap("LevelSelection/Help");
    for (int page = 0; page < 3; ++page) _player.Tap("HelpBook/Later");
    _player.Tap("HelpBook/Close");
    EndStage("help");
    _player.ChooseLevel(1);
    EndStage("deck");
    _player.FindCard(CardData::kLastMonsterId);
    _player.Tap(fmt::format("Deck/Card_{}", CardData::kLastMonsterId));
    _player.Tap("Details/Anywhere");
    EndStage("cards");
    _player.OpenDraw();
    _player.Draw();
    _player.LeaveDraw();
    EndStage("draw");
    _player.Tap("Deck/Back");
    _player.ShowLevel(9);
    EndStage("levels");
    _player.Tap("LevelSelection/Medals");
    _player.Tap("MedalMap/Later");
    _player.Tap("MedalMap/Back");
    EndStage("medals");
    _player.ChooseLevel(9);
    _player.BuildDeck({});
    EndStage("deck_building");
  }

  void Battle() {
    // With a squad that cannot die and the waves held back, the battle goes on until LevelOver
    // ends it, however many monsters are put in below.
    MakeSquadImmortal();
    _player.StartBattle();
    EndStage("start");
    HoldWaves();
    const Site site;
    const Vec3 camp = EnvController::_Instance->_AllArcInScenes.front()->Position();
    const std::vector<int> steps = site.WaysFrom(site.Nearest(camp)).steps;
    // The index of an entry in steps is also the number of its place. If steps began 0, 1, 2, 3,
    // the search would stop at index 3, and the monsters would appear at the centre of place 3,
    // three steps from the first archaeologist.
    const Vec3 nearby = site.Centre(static_cast<Site::Place>(std::ranges::find(steps, 3) - steps.begin()));
    for (const int id : CardData::Ids()) {
      if (CardData::IsMonsterId(id)) {
        SpawnEnemy(id, nearby);
      } else if (CardLore::Of(id).IsBuilt()) {
        PutCard(id, site.Centre(Random().Int(0, site.Size())));
      }
      // About three frames at 30 a second, so each card's first appearance falls into frames of
      // its own and the costs of two cards do not add up in one.
      _player.Pause(0.1f);
    }
    EndStage("first_appearances");
    EnvController::_Instance->LevelOver(true);
    _player.LeaveSettlement();
    EndStage("settlement");
  }

  void Frame() {
    // Plays, preloads and draws one frame, then records its times. Every gesture and pause comes
    // through here, so nothing in the tour goes unmeasured.
    _world.Advance(kFrame);
    _preloader->Work(kFrame);
    _renderer.Draw(_world);
    // Waits until the graphics commands are carried out. Without it the wall time could leave out
    // drawing that is still queued.
    glFinish();
    _renderer.Pace(static_cast<float>(_wall.Milliseconds() / 1000));
    // The exchange starts the new watch as it reads the old one, so there is no gap: work done
    // between two frames counts towards the next. This reading also includes the time spent in
    // Pace.
    _walls.push_back(std::exchange(_wall, Stopwatch()).Milliseconds());
    _works.push_back(std::exchange(_work, Stopwatch(Stopwatch::ThisThread)).Milliseconds());
  }

  // Needs at least one frame since the last stage. The median is the entry at half the size: index
  // 2 of 5 frames, and the upper of the middle two among 4. The two lists are sorted apart, so the
  // longest frame and the longest work may belong to different frames.
  void EndStage(std::string_view name) {
    std::ranges::sort(_walls);
    std::ranges::sort(_works);
    Report({{"stage", name},
            {"frame_ms", Tenths(_walls[_walls.size() / 2])},
            {"longest_ms", Tenths(_walls.back())},
            {"frame_work_ms", Tenths(_works[_works.size() / 2])},
            {"longest_work_ms", Tenths(_works.back())}});
    _walls.clear();
    _works.clear();
  }

  // Since the last frame, or the launch. Work is the main thread's processor time.
  Stopwatch _wall;
  Stopwatch _work{Stopwatch::ThisThread};
  std::vector<double> _walls;
  std::vector<double> _works;

  // The renderer needs a window to draw in, so the window is declared before it and outlives it.
  Window _window;
  Renderer _renderer;
  TemporaryFolder _save;
  StandInDevice _device;
  World _world{1, {.clock = &_device, .network = &_device}};
  // Optional because it is made only after Game::Boot, which runs in the constructor's body.
  std::optional<Preloader> _preloader;
  ScreenGestures _player{Finger(1, [this] { Frame(); })};
};

const DevCommand kHitches("hitches", "Find the longest frame of each screen", [](CLI::App& app) -> DevCommand::Run {
  // The options are filled in when the command line is parsed, after this function has returned.
  // The shared pointer keeps them alive for the run.
  auto job = std::make_shared<HitchJob>();
  AddLaunchOptions(app, job->launch, job->window);
  // The tour replaces the data folder with a temporary one, so the option would have no effect.
  app.remove_option(app.get_option("--data-dir"));
  return [job] {
    HitchTour(*job).Run();
    return 0;
  };
});

}  // namespace
}  // namespace tt
