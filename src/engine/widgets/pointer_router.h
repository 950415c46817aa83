#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/input.h"
#include "engine/widgets/pointer.h"

namespace tt {

/// Whether a behaviour of `node` makes it catch a pointer at a point inside its box.
bool CatchesPointer(const Node& node, Vec2 point);

/// Turns each step's touches into calls of the widgets' listeners.
class PointerRouter {
 public:
  using Finder = Node* (*)(Vec2 point);
  explicit PointerRouter(Finder widgetAt) : _widgetAt(widgetAt) {}

  /// Does its work once a step, however often it is called.
  void Route();

 private:
  struct Pointer {
    int id = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    NodeRef over;
    std::vector<NodeRef> hovered;
    NodeRef pressed;
    /// Will get the drag, if the pointer moves far enough.
    NodeRef dragged;
    bool dragging = false;
    NodeRef lastPressed;
    double lastPressTime = 0;
    int clickCount = 0;
  };

  void Follow(Pointer& pointer, const Touch& touch);
  void Aim(Pointer& pointer, Vec2 position);
  static void Hover(Pointer& pointer);
  static void Press(Pointer& pointer);
  static void BeginDrag(Pointer& pointer);
  static void Release(Pointer& pointer);
  template <class Listener>
  static void Tell(const NodeRef& node, void (Listener::*hook)(const PointerEvent&), const Pointer& pointer);

  Finder _widgetAt;
  std::map<int, Pointer> _pointers;
  std::optional<std::uint64_t> _routedStep;
};

}  // namespace tt
