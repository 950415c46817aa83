#pragma once

#include "engine/widgets/widget.h"
#include "engine/world.h"

namespace tt {

/// Plays through real touches, and runs a step of the world after each.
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

  /// Give each finger its own contact, or `Input::kMouse`.
  explicit Finger(std::int64_t contact = 1) : _contact(contact) {}

  void Press(Spot spot) {
    TheWorld().input().Press(_contact, _at = spot.point);
    TheWorld().Step();
  }
  void MoveTo(Spot spot, int steps = 4) {
    for (int left = steps; left > 0; --left) {
      TheWorld().input().Move(_contact, _at = Lerp(_at, spot.point, 1.f / static_cast<float>(left)));
      TheWorld().Step();
    }
  }
  void Release() {
    TheWorld().input().Release(_contact, _at);
    TheWorld().Step();
  }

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
  Vec2 _at{0};
};

}  // namespace tt
