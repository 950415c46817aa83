#pragma once

#include <stdexcept>

#include "engine/log.h"

namespace tt {

/// Something that must never be so in the running game.
class GameFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Looks the game over between frames for what no play, however wild, may bring about.
class Watchdog {
 public:
  /// Throws `GameFault`, also for any warning or error that has been logged.
  void Check();

 private:
  void CheckInput();
  static void CheckTimeScale();
  static void CheckScreens();
  static void CheckUnits();

  LogCapture _log{LogLevel::Warning};
  int _untouchedFrames = 0;
};

}  // namespace tt
