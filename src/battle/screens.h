#pragma once

#include <string>

namespace tt {

/// The panel switcher, as far as a battle drives it.
class BattleScreens {
 public:
  virtual void SetFightingPanel(bool set) = 0;
  virtual void SetSelectLevelPanel(bool set) = 0;

 protected:
  ~BattleScreens() = default;
};

/// The panel that tells how a level ended.
class LevelOverScreen {
 public:
  /// `text` is the settlement's four lines, "/" and the total; it is empty for a defeat.
  virtual void LevelOver(const std::string& text) = 0;

 protected:
  ~LevelOverScreen() = default;
};

}  // namespace tt
