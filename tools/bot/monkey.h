#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bot/finger.h"

namespace tt {

/// Plays the game without any sense, on whatever screen is up: taps, drags and stray fingers, keys, resizes and slow
/// frames. It prefers the widgets that it has touched least, and cheats a little in battle so as to see all of it.
class Monkey {
 public:
  /// `frame` runs the game on by so many real seconds. A monkey may outlive a world, and go on in the next.
  Monkey(std::uint64_t seed, std::function<void(float seconds)> frame);

  /// Does one thing, which takes one frame or more. Throws `GameFault` when there is long nothing to touch.
  void Act();

  /// How often each widget was touched, by its path; 0 for one that was only ever seen out of reach.
  [[nodiscard]] const std::map<std::string, int>& Touches() const { return _touches; }

 private:
  struct Target {
    Vec2 point;
    int* touches;
  };
  struct Deed {
    void (Monkey::*run)();
    // How often, against the other deeds.
    int inMenus;
    int inBattle;
  };

  void Frame();
  void Meddle();
  [[nodiscard]] bool Chance(int oneIn) { return _random.Int(0, oneIn) == 0; }
  [[nodiscard]] Finger AnyFinger();
  [[nodiscard]] Vec2 AnyPoint();
  [[nodiscard]] Vec2 AnyWidget();
  [[nodiscard]] Vec2 AnyCell();
  [[nodiscard]] std::vector<Target> Targets();

  void Wait();
  void TapWidget();
  void TapTwoWidgets();
  void HeadForBattle();
  void TapAnywhere();
  void DragBetweenWidgets();
  void Swipe();
  void PlayCard();
  void GiveOrder();
  void UseKeyOrWheel();
  void Resize();
  void Cheat();

  RandomStream _random;
  std::function<void(float)> _frame;
  std::map<std::string, int> _touches;
  /// Whether a stray finger joins in the present deed.
  bool _meddling = false;
  /// Whether it lingers in the menus.
  bool _browsing = false;
  int _emptyLooks = 0;
};

}  // namespace tt
