/*
 * Runs the program: main declares the options, lets CLI11 fill them in and passes them to Play,
 * which opens the devices, builds the world, boots the game and loops frame by frame until the
 * world asks to quit. A standard exception that leaves Play becomes a message on stderr and exit
 * code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/options.h"
#include "app/preloader.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "platform/device.h"
#include "platform/mixer.h"
#include "platform/renderer.h"

namespace tt {
namespace {

constexpr char kTitle[] = "Trowel & Turret";

void Play(LaunchOptions launch, const WindowOptions& windowOptions) {
  if (!Assets().Has("settings")) throw PlatformError("no assets in " + Assets().Folder() + ": set TROWEL_ASSETS");
  Window window(windowOptions);
  Renderer renderer;
  const std::unique_ptr<SoundDevice> sound = OpenSoundDevice();
  SystemClock clock;
  SystemNetwork network;
  std::random_device entropy;
  // The world is given pointers to the locals above. They are declared before it, so they are
  // destroyed after it.
  World world(entropy(), {.sound = sound.get(), .clock = &clock, .network = &network, .display = &window});

  if (launch.dataFolder.empty()) launch.dataFolder = DataFolder("trowel");
  if (SystemLanguage() == "zh") launch.systemEdition = WordManager::GameEdition::Chinese;
  world.SetScreenSize(window.Size());
  Game::Boot(std::move(launch));
  Preloader preloader(renderer.pictures());

  // No frame has been timed before the first pass, so that one takes kMaxStep; later ones take
  // what Present returned.
  for (float seconds = World::kMaxStep; !world.QuitRequested(); seconds = window.Present()) {
    window.Poll(world);
    world.Advance(seconds);
    preloader.Work(seconds);
    // A minimised window skips the drawing but not the game's time or the preloading, and
    // `continue` still reaches Present.
    if (window.Minimised()) continue;
    renderer.Pace(seconds);
    renderer.Draw(world);
  }
}

}  // namespace
}  // namespace tt

int main(int argc, char** argv) {
  tt::LaunchOptions launch;
  tt::WindowOptions window{tt::kTitle};
  CLI::App app(tt::kTitle);
  tt::AddLaunchOptions(app, launch, window);
  app.add_flag("--fullscreen", window.fullscreen, "Fill the screen; F11 switches");
  CLI11_PARSE(app, argc, argv);

  try {
    tt::Play(std::move(launch), window);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "trowel: {}\n", error.what());
    return 1;
  }
}
