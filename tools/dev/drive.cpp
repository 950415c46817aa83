/*
 * Carries out a text script of touches, waits, scene changes and screenshots on a running game.
 * DriveGame opens the window, boots a world and calls Drive, which splits the script into words
 * and gives each line to a Driver. The Driver turns words into screen points, moves a finger and
 * steps the world, letting the renderer watch each step it runs. Errors are thrown as exceptions,
 * and Drive adds the line's number and text to them. A world must exist before a Driver is built,
 * as it keeps a reference to the current one.
 */
#include "dev/drive.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <sstream>

#include "app/options.h"
#include "bot/screen_gestures.h"
#include "core/file_manager.h"
#include "core/files.h"
#include "dev/command.h"
#include "dev/drive_marks.h"
#include "dev/report.h"
#include "engine/camera.h"
#include "engine/paths.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "engine/widgets/layer.h"
#include "engine/world.h"
#include "platform/bitmaps.h"
#include "platform/device.h"
#include "platform/renderer.h"

namespace tt {
namespace {

constexpr std::int64_t kFinger = 1;
constexpr float kPatience = 30;  // seconds
constexpr int kMoveSteps = 12;
constexpr int kSettleSteps = 3;

using Tokens = std::vector<std::string>;

// Empty pieces are dropped, so repeated spaces between words do no harm, and "1,,2" has two parts.
Tokens Split(std::string_view text, char separator) {
  Tokens words;
  std::istringstream stream{std::string(text)};
  for (std::string word; std::getline(stream, word, separator);) {
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

float Number(const std::string& word) {
  if (const auto number = ParseFloat(word)) return *number;
  throw std::runtime_error("'" + word + "' is not a number");
}

/// "1,2" or "1,2,3", which must have `count` parts.
Vec3 Numbers(std::string_view text, std::size_t count) {
  const Tokens parts = Split(text, ',');
  if (parts.size() != count) throw std::runtime_error(fmt::format("'{}' should be {} numbers", text, count));
  // `count` must be 2 or 3. With 2, the third component is 0.
  return {Number(parts[0]), Number(parts[1]), count > 2 ? Number(parts[2]) : 0};
}

std::vector<int> Integers(std::string_view text) {
  std::vector<int> integers;
  for (const std::string& part : Split(text, ',')) integers.push_back(RoundToInt(Number(part)));
  return integers;
}

std::string PathOf(const Node& node) {
  return (node.Parent() != nullptr ? PathOf(*node.Parent()) + "/" : "") + node.GetName().Text();
}

// Scripts measure y down from the top, the world up from the bottom. The conversion is its own
// inverse: on a screen 720 high, 20 becomes 700 and 700 becomes 20. So it serves both for reading
// spots and for reporting them.
Vec2 FlippedY(Vec2 point) { return {point.x, TheWorld().ScreenSize().y - point.y}; }

// Gives a point in the world's own pixels, with y upwards. The prefixes are tested first, because
// the text after them contains a comma too.
Vec2 Spot(const std::string& word) {
  if (const bool upper = word.starts_with("top:"); upper || word.starts_with("cell:")) {
    if (Camera::Main() == nullptr) throw std::runtime_error("there is no camera");
    const Vec3 cell = Numbers(word.substr(word.find(':') + 1), 2);
    // The second number of a cell is its z, though Numbers returns it as y: cell:3,5 is the point
    // x = 3, z = 5 at the height of the lower floor.
    return Camera::Main()->WorldToScreenPoint({cell.x, upper ? Board::kUpperY : Board::kLowerY, cell.y});
  }
  // A comma marks the word as pixels, so a widget can't be named by a path that contains one.
  return word.find(',') != word.npos ? FlippedY(Numbers(word, 2)) : ScreenPositionOf(RequireShowing(word));
}

/// The box that holds two spots, and the whole of each that is a widget.
Rect Around(const std::string& first, const std::string& last) {
  const auto boxOf = [](const std::string& word) {
    // What isn't a showing widget is read as a spot, and gives a box of no size.
    const Node* widget = FindShowing(word);
    return widget != nullptr ? PlacementOf(*widget).ScreenRect() : Rect{Spot(word), Spot(word)};
  };
  return {glm::min(boxOf(first).min, boxOf(last).min), glm::max(boxOf(first).max, boxOf(last).max)};
}

void ListWidgets() {
  VisitWidgets([](Node& node, const Placement& placed) {
    // Leaves out a widget when something else, or nothing, answers to the pointer at its centre.
    if (WidgetAt(placed.centre) != &node) return;
    // Flipped back to the script's pixels, so the reported numbers can be used in a tap as they
    // are.
    const Vec2 at = FlippedY(placed.centre);
    Report({{"widget", PathOf(node)}, {"x", RoundToInt(at.x)}, {"y", RoundToInt(at.y)}});
  });
}

/// The hand and the eye that carry a script out.
class Driver {
 public:
  explicit Driver(Renderer& renderer) : _renderer(renderer) {}

  void Obey(const Tokens& words) {
    // True when the verb matches and has from `least` to `least + spare` arguments. "battle" with
    // 1 and 3 takes one to four, which is two to five words. A known verb with a wrong number of
    // arguments matches nothing, and ends at the throw below.
    const auto is = [&words](std::string_view verb, std::size_t least, std::size_t spare = 0) {
      return words[0] == verb && words.size() > least && words.size() <= least + spare + 1;
    };
    const auto numberOr = [&words](std::size_t index, float unset) {
      return index < words.size() ? Number(words[index]) : unset;
    };
    // Seconds become a whole number of the world's longest steps, so the time is rounded, and zero
    // or less runs nothing.
    if (is("wait", 1)) return Run(RoundToInt(Number(words[1]) / World::kMaxStep));
    if (is("until", 1, 1)) return Await(words[1], numberOr(2, kPatience));
    if (is("tap", 1)) return Stroke(Spot(words[1]), std::nullopt);
    if (is("drag", 2)) return Stroke(Spot(words[1]), Spot(words[2]));
    if (is("press", 1)) return Press(Spot(words[1]));
    if (is("move", 1)) return Move(Spot(words[1]));
    if (is("release", 0)) return Release();
    if (is("key", 0)) return PressKey();
    if (is("shot", 1)) return Shoot(words[1]);
    if (is("size", 2)) return _world.SetScreenSize({Number(words[1]), Number(words[2])});
    if (is("scene", 1)) return _world.LoadScene(words[1]);
    if (is("spawn", 2, 1)) return Spawn(words[1], Numbers(words[2], 3), numberOr(3, 0));
    if (is("send", 2, 1)) return RequireShowing(words[1]).Send(Name(words[2]), RoundToInt(numberOr(3, 0)));
    if (is("battle", 1, 3)) return Battle(words);
    if (is("place", 2, 1)) return Place(RoundToInt(Number(words[1])), Numbers(words[2], 3), numberOr(3, 180));
    if (is("order", 2)) return Order(Integers(words[1]), Numbers(words[2], 3));
    if (is("save", 2)) return FileManager::WriteInXML_Normal(words[1], words[2]);
    // With a single spot, the last word is also the first spot, and the ring goes round that one
    // alone.
    if (is("ring", 1, 1)) return _marks.Ring(Around(words[1], words.back()));
    if (is("arrow", 2)) return _marks.Arrow(Spot(words[1]), Spot(words[2]));
    if (is("hand", 1)) return _marks.Hand(Spot(words[1]));
    if (is("hide", 1)) return RequireShowing(words[1]).SetActive(false);
    if (is("widgets", 0)) return ListWidgets();
    throw std::runtime_error("there is no such command; see tools/dev/drive.h");
  }

 private:
  // The driver's steps go through here, the finger's included, so that the renderer watches the
  // world after each of them.
  void Run(int steps) {
    for (; steps > 0; --steps) {
      _world.Step();
      _renderer.Watch(_world);
    }
  }

  void Await(const std::string& path, float seconds) {
    // Looks before it steps, so a widget that already shows costs no time. The limit is counted in
    // the world's real time.
    for (const double end = _world.RealTime() + seconds; FindShowing(path) == nullptr && _world.RealTime() < end;)
      Run(1);
    // Turns a timeout into an error; when the widget was found, this passes.
    RequireShowing(path);
  }

  void Press(Vec2 point) {
    _player.finger().Press(point);
    Run(kSettleSteps - 1);
  }

  void Move(Vec2 point) {
    _player.finger().MoveTo(point, kMoveSteps);
    Run(kSettleSteps);
  }

  void Release() {
    _player.finger().Release();
    Run(kSettleSteps - 1);
  }

  // Without `to` this is a tap: the finger goes down and up at one point.
  void Stroke(Vec2 from, std::optional<Vec2> to) {
    Press(from);
    if (to) Move(*to);
    Release();
  }

  void PressKey() {
    _world.input().PressKey();
    Run(1);
  }

  static void Spawn(const std::string& path, Vec3 place, float yaw) {
    Node& node = Assets().Get<Template>(path).Instantiate();
    node.SetPosition(place);
    node.Turn(kUp, yaw);
  }

  void Battle(const Tokens& words) {
    Deck deck;
    // The deck's parts go by position, and those left out keep the defaults of Deck. "battle 9
    // 51,52" sets only the weapons.
    if (words.size() > 2) deck.weapons = Integers(words[2]);
    if (words.size() > 3) deck.squad = Integers(words[3]);
    if (words.size() > 4) deck.monster = RoundToInt(Number(words[4]));
    _world.LoadScene("GamePlay");
    // Lets the world take a step with the new scene requested before jumping into the battle.
    Run(1);
    JumpIntoBattle({.level = RoundToInt(Number(words[1]))}, deck);
    Run(1);
  }

  void Place(int card, Vec3 spot, float yaw) {
    // The yaw turns the forward direction, so the default of 180 faces the card backwards. A card
    // that couldn't be placed fails the script.
    if (_player.PlaceCard(card, spot, FromYaw(yaw) * kForward) == nullptr) throw std::runtime_error("it was refused");
  }

  void Order(const std::vector<int>& portraits, Vec3 cell) {
    _player.Select(portraits);
    _player.SendTo(cell);
  }

  void Shoot(const std::string& file) {
    (file.ends_with(".jpg") ? SaveJpeg : SavePng)(_renderer.Capture(_world), file);
    // Cleared only after the capture, so marks appear in the next shot and not in those after it.
    _marks.Clear();
    Report({{"shot", file}, {"draw_calls", _renderer.Counts().calls}, {"triangles", _renderer.Counts().triangles}});
  }

  Renderer& _renderer;
  World& _world = TheWorld();
  Marks _marks;
  // The finger runs its steps through this callback. It holds `this`, so a Driver must not be
  // copied or moved.
  BattleGestures _player{Finger(kFinger, [this] { Run(1); })};
};

struct Options {
  std::string script;
  LaunchOptions launch;
  WindowOptions window{.hidden = true};
  std::uint64_t seed = 1;
};

// Takes a copy, because the data folder may be filled in below.
int DriveGame(Options options) {
  const std::string script = ReadWholeFile(options.script);
  const TemporaryFolder save;
  // A folder given on the command line is kept; the temporary one goes when this function ends.
  if (options.launch.dataFolder.empty()) options.launch.dataFolder = save.Path();
  const Window window(options.window);
  Renderer renderer;
  SystemClock clock;
  SystemNetwork network;
  World world(options.seed, {.clock = &clock, .network = &network});
  world.SetScreenSize(window.Size());
  Game::Boot(options.launch);
  world.Step();
  Drive(script, renderer);
  world.Quit();
  return 0;
}

const DevCommand kDrive(
    "drive", "Play a script of taps, drags, waits and screenshots", [](CLI::App& app) -> DevCommand::Run {
      auto options = std::make_shared<Options>();
      app.add_option("SCRIPT", options->script, "Its commands are listed in tools/dev/drive.h")->required();
      app.add_option("--scene", options->launch.firstScene, "The scene to start in");
      app.add_option("--seed", options->seed, "Of the random streams");
      AddLaunchOptions(app, options->launch, options->window);
      return [options] { return DriveGame(*options); };
    });

}  // namespace

void Drive(std::string_view script, Renderer& renderer) {
  Driver driver(renderer);
  std::istringstream lines{std::string(script)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // The comment is cut off before splitting, so no argument can contain a #. Without one, find
    // gives npos and substr keeps the whole line.
    const Tokens words = Split(line.substr(0, line.find('#')), ' ');
    try {
      if (!words.empty()) driver.Obey(words);
    } catch (const std::exception& error) {
      // Blank lines are counted as well, so the number agrees with the script file. The first
      // failure ends the script.
      throw std::runtime_error(fmt::format("line {}, '{}': {}", number, line, error.what()));
    }
  }
}

}  // namespace tt
