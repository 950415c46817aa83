#pragma once

#include <functional>

#include "engine/widgets/widget.h"
#include "engine/world.h"

namespace tt {

/// Plays through real touches, and runs the game on after each.
class Finger {
 public:
  /// A screen point, or the centre of a widget.
  struct Spot {
    // NOLINTBEGIN(google-explicit-constructor)
    Spot(Vec2 screenPoint) : point(screenPoint) {}
    Spot(const Node& widget) : point(ScreenPositionOf(widget)) {}
    Spot(const Behaviour& widget) : Spot(widget.node()) {}
    // NOLINTEND(google-explicit-constructor)
    Vec2 point;
  };

  /// Give each finger its own contact, or `Input::kMouse`. `frame` runs the game on; by default, one step.
  explicit Finger(
      std::int64_t contact = 1, std::function<void()> frame = [] { TheWorld().Step(); })
      : _contact(contact), _frame(std::move(frame)) {}

  void Press(Spot spot) {
    TheWorld().input().Press(_contact, _at = spot.point);
    _frame();
  }
  void MoveTo(Spot spot, int steps = 4) {
    for (int left = steps; left > 0; --left) {
      TheWorld().input().Move(_contact, _at = Lerp(_at, spot.point, 1.f / static_cast<float>(left)));
      _frame();
    }
  }
  void Release() {
    TheWorld().input().Release(_contact, _at);
    _frame();
  }

  /// Lets a frame pass.
  void Rest() { _frame(); }

  void Tap(Spot spot) {
    Press(spot);
    Release();
  }
  void Drag(Spot from, Spot to) {
    Press(from);
    MoveTo(to);
    Release();
  }

 private:
  std::int64_t _contact;
  std::function<void()> _frame;
  Vec2 _at{0};
};

}  // namespace tt
