#pragma once

#include <string>
#include <string_view>

#include "bot/screen_gestures.h"
#include "bot/stand_in_device.h"
#include "core/file_manager.h"
#include "core/my_const.h"
#include "engine/widgets/controls.h"
#include "support/game_test.h"

namespace tt {

/// A base of its own, so that the device outlives the world.
struct WithDevice {
  StandInDevice _device;
};

/// The game scene's screens, on a device whose clock and network the test sets.
class ScreenTest : protected WithDevice, public GameTest {
 protected:
  ScreenTest() : GameTest({.clock = &_device, .network = &_device}) {}

  /// On the level selection.
  void OpenGame() {
    OpenScene("GamePlay");
    _player.Pause(1);
  }
  /// On the card draw, with one level won.
  void OpenDraw(int gold) {
    FileManager::WriteInXML_Normal(MyConst::AlreadyLevel, 1);
    FileManager::WriteInXML_Normal(MyConst::AllGold, gold);
    OpenGame();
    _player.ChooseLevel(1);
    _player.OpenDraw();
  }
  /// Closes the window, and starts the game again.
  void Relaunch() {
    TheWorld().Quit();
    Restart();
    OpenGame();
  }

  static std::string TextOf(std::string_view label) { return RequireShowing(label).Get<Label>()->Text(); }
  static bool Clickable(std::string_view button) { return RequireShowing(button).Get<Button>()->Clickable(); }

  ScreenGestures _player{Finger(Input::kMouse)};
};

}  // namespace tt
