#pragma once

// Widgets are measured in units, with y up. The window is at least 1280 × 720 units, and more along one axis when it
// is not 16:9. Screen points are window pixels. docs/widgets.md shows how templates write all this.

#include <optional>

#include "engine/node.h"

namespace tt {

inline constexpr Vec2 kReferenceScreen{1280, 720};
/// Window pixels to a unit.
float WidgetScale();

/// An upright rectangle.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  [[nodiscard]] Vec2 Size() const { return max - min; }
  [[nodiscard]] Vec2 Centre() const { return (min + max) * 0.5f; }
  /// From `min` at (0, 0) to `max` at (1, 1).
  [[nodiscard]] Vec2 At(Vec2 fraction) const { return min * (1.f - fraction) + max * fraction; }
  [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  [[nodiscard]] bool Empty() const { return min.x >= max.x || min.y >= max.y; }
  [[nodiscard]] Rect Within(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

/// A point of a box, from (0, 0) at its bottom left to (1, 1), and the axes along which a child stretches with it.
struct Anchor {
  Vec2 point{0.5f};
  Vec2 stretch{0};
};
/// "centre", "top", "bottom-left" and so on; "fill", "fill-x", "fill-y", and "fill-top" and the like for an edge.
void Read(const Value& value, Anchor& out);

/// Where a widget lies in its parent: its own anchor point is `offset` away from the parent's.
struct WidgetBox {
  Anchor anchor{Vec2(0.5f), Vec2(1)};
  Vec2 offset{0};
  /// Added to the parent's size along a stretched axis.
  Vec2 size{0};
};
/// [anchor, x, y, width, height], [width, height] in the centre, or [fill, inset].
void Read(const Value& value, WidgetBox& out);

/// A widget's box as it comes out on the screen, with what it inherits from its parents.
struct Placement {
  /// The centre, and one unit along each of the box's axes, in pixels.
  Vec2 centre{0};
  Vec2 right{1, 0};
  Vec2 up{0, 1};
  /// In units.
  Vec2 size{0};
  /// In pixels; nothing shows or is hit outside it.
  Rect clip;
  float alpha = 1;
  float brightness = 1;
  bool grey = false;

  /// Pixels to a unit.
  [[nodiscard]] float Scale() const { return glm::length(up); }
  /// Local points are units from the centre.
  [[nodiscard]] Vec2 ToScreen(Vec2 local) const { return centre + right * local.x + up * local.y; }
  [[nodiscard]] Vec2 ToLocal(Vec2 screen) const;
  [[nodiscard]] Rect LocalRect() const { return {size * -0.5f, size * 0.5f}; }
  [[nodiscard]] Rect ScreenRect() const;
  [[nodiscard]] bool Contains(Vec2 screen) const;
};

/// The whole window, which is the parent of a `WidgetLayer`.
Placement WindowPlacement();
/// Nothing is cached, so the answer is never stale. A node without a `Widget` shares its parent's box.
Placement PlacementOf(const Node& node);
Placement PlacementOf(const Node& node, const Placement& parent);
/// The screen point at the centre of a node's box.
inline Vec2 ScreenPositionOf(const Node& node) { return PlacementOf(node).centre; }

/// A box on the screen, which the node's images, labels and controls fill. The node's local roll (anticlockwise) and
/// scale turn and size it about its pivot; the node's position plays no part.
class Widget final : public Behaviour {
  TT_BEHAVIOUR(Widget, Behaviour);

 public:
  [[nodiscard]] Vec2 Offset() const { return _box.offset; }
  void SetOffset(Vec2 offset) { _box.offset = offset; }
  void SetAnchorPoint(Vec2 point) { _box.anchor.point = point; }
  /// As written: along a stretched axis, only what is added to the parent's. `PlacementOf` has the whole.
  [[nodiscard]] Vec2 Size() const { return _box.size; }
  void SetSize(Vec2 size) { _box.size = size; }

  /// Of its centre.
  [[nodiscard]] Vec2 ScreenPosition() const { return ScreenPositionOf(node()); }
  void SetScreenPosition(Vec2 point);
  /// Keeps its centre over another widget's, also when the window changes, until it is placed some other way.
  void PinTo(Node& widget);
  /// Keeps its centre, but for its offset, where the main camera sees `point`, though never past the top of the
  /// screen. Costs nothing until it is drawn.
  void PinToWorld(Vec3 point) { _worldPin = point; }

  /// These also apply to everything below it.
  [[nodiscard]] float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  void SetBrightness(float brightness) { _brightness = brightness; }
  void SetGrey(bool grey) { _grey = grey; }
  /// Scales what is drawn, but not where it can be touched.
  void SetShrink(float scale) { _shrink = scale; }
  [[nodiscard]] float Shrink() const { return _shrink; }

  /// Whether it stops the pointer although nothing on its node listens.
  [[nodiscard]] bool Solid() const { return _solid; }

  [[nodiscard]] Vec2 SizeIn(Vec2 parentSize) const { return _box.size + _box.anchor.stretch * parentSize; }
  [[nodiscard]] Placement PlaceIn(const Placement& parent) const;

 private:
  [[nodiscard]] Vec2 CentreIn(const Placement& parent, Vec2 size) const;

  WidgetBox _box;
  Anchor _pivot;
  float _alpha = 1;
  float _brightness = 1;
  float _shrink = 1;
  bool _grey = false;
  bool _solid = false;
  bool _clips = false;
  std::optional<Vec3> _worldPin;
  NodeRef _widgetPin;
};

/// Lines up its active children in a row, a column or a grid, from the top left. Their anchors no longer count.
class Arrangement final : public Behaviour {
  TT_BEHAVIOUR(Arrangement, Behaviour);

 public:
  /// Where the centre of `child` goes in a box of that size.
  [[nodiscard]] Vec2 CentreOf(const Node& child, Vec2 size) const;

 private:
  /// Children to a line; 0 puts them all on one.
  int _columns = 0;
  Vec2 _gap{0};
  /// Where the block of children lies in the box.
  Anchor _align;
};

}  // namespace tt
