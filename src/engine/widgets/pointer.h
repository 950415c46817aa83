#pragma once

// A behaviour hears the pointer by also deriving from one or more of the listeners below, which makes its node's box
// catch the pointer. Images and labels alone catch nothing. A press or a drag goes to the caught node or its nearest
// parent with such a listener, and there to every one that is enabled.

#include "engine/node.h"

namespace tt {

struct PointerEvent {
  /// The touch's id: 0 for the first finger and for the mouse.
  int pointerId = 0;
  /// 1, or more for each press that follows the last on the same widget within 0.3 s.
  int clickCount = 0;
  /// In pixels.
  Vec2 position{0};
  Vec2 pressPosition{0};
  /// The node that catches the pointer now, if any: at the end of a drag, what it was dropped on.
  Node* over = nullptr;
};

class PressListener {
 public:
  virtual void PointerDown(const PointerEvent&) {}
  /// Wherever the pointer is by then; early, if another node takes the press over as a drag.
  virtual void PointerUp(const PointerEvent&) {}
  /// After `PointerUp`, when the pointer is still on the widget and no drag began.
  virtual void PointerClick(const PointerEvent&) {}

 protected:
  ~PressListener() = default;
};

class DragListener {
 public:
  virtual void DragBegan(const PointerEvent&) {}
  virtual void Dragged(const PointerEvent&) {}
  /// After `PointerUp`.
  virtual void DragEnded(const PointerEvent&) {}

 protected:
  ~DragListener() = default;
};

/// Hears the pointer come onto and leave its node or any below it. A lifted finger leaves last of all.
class HoverListener {
 public:
  virtual void PointerEnter(const PointerEvent&) {}
  virtual void PointerExit(const PointerEvent&) {}

 protected:
  ~HoverListener() = default;
};

/// Makes its node catch the pointer in a part of its box only.
class HitArea {
 public:
  virtual bool Hits(Vec2 screenPoint) = 0;

 protected:
  ~HitArea() = default;
};

}  // namespace tt
