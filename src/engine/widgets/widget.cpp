/*
 * Works out where widgets lie on the screen. PlacementOf climbs to the root, starts from
 * WindowPlacement and comes back down, each Widget turning its parent's Placement into its own
 * through PlaceIn. PlaceIn takes the size from SizeIn and the centre from CentreIn, which asks the
 * pins, then an Arrangement on the parent, then the anchor. Since nothing is stored, moving a
 * widget means only changing its box or pin, but each question costs a walk up the tree.
 */
#include "engine/widgets/widget.h"

#include <glm/common.hpp>

#include "engine/camera.h"
#include "engine/describe.h"
#include "engine/world.h"

namespace tt {
namespace {

constexpr Vec2 kMiddle{0.5f};
/// The units that a widget pinned to the world keeps clear of the top of the screen.
constexpr float kPinMargin = 10;

/// The size that a child of an arrangement asks for; nothing for one that takes no place.
std::optional<Vec2> CellSize(const Node& child, Vec2 parentSize) {
  // An inactive child, or one without a Widget, leaves no gap in the arrangement.
  const Widget* widget = child.ActiveSelf() ? child.Get<Widget>() : nullptr;
  if (widget == nullptr) return std::nullopt;
  return widget->SizeIn(parentSize);
}

}  // namespace

float WidgetScale() {
  const Vec2 scale = TheWorld().ScreenSize() / kReferenceScreen;
  // The smaller ratio keeps the whole reference screen in view: 1600 × 720 pixels give min(1.25,
  // 1) = 1, so the window is 1600 × 720 units.
  return std::min(scale.x, scale.y);
}

// Rectangles that do not meet give a `min` beyond `max`, for which Empty is true and Contains is
// false.
Rect Rect::Within(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

void Read(const Value& value, Anchor& out) {
  out = value.OneOf<Anchor>({{"centre", {}},
                             {"left", {{0, 0.5f}}},
                             {"right", {{1, 0.5f}}},
                             {"top", {{0.5f, 1}}},
                             {"bottom", {{0.5f, 0}}},
                             {"top-left", {{0, 1}}},
                             {"top-right", {{1, 1}}},
                             {"bottom-left", {{0, 0}}},
                             {"bottom-right", {{1, 0}}},
                             {"fill", {kMiddle, {1, 1}}},
                             {"fill-x", {kMiddle, {1, 0}}},
                             {"fill-top", {{0.5f, 1}, {1, 0}}},
                             {"fill-bottom", {{0.5f, 0}, {1, 0}}},
                             {"fill-y", {kMiddle, {0, 1}}},
                             {"fill-left", {{0, 0.5f}, {0, 1}}},
                             {"fill-right", {{1, 0.5f}, {0, 1}}}});
}

void Read(const Value& value, WidgetBox& out) {
  // The default box stretches along both axes with nothing added, which is what "fill" means.
  out = {};
  if (value.IsScalar() && value.Text() == "fill") return;
  const std::vector<Value>& items = value.Items();
  const auto number = [&items](int index) { return items[index].As<float>(); };
  if (items.size() == 5) {
    out = {items[0].As<Anchor>(), {number(1), number(2)}, {number(3), number(4)}};
  } else if (items.size() == 2 && items[0].Text() == "fill") {
    // The size is added to the parent's, so an inset of 10 makes it -20: 10 off each side.
    out.size = Vec2(-2 * number(1));
  } else if (items.size() == 2) {
    // A plain Anchor has no stretch, unlike the one in a default WidgetBox, so the two numbers are
    // the whole size.
    out = {Anchor{}, Vec2(0), {number(0), number(1)}};
  } else {
    value.Fail("a box is [anchor, x, y, width, height], [width, height], [fill, inset] or fill");
  }
}

// Undoes ToScreen by solving for the two axes, which may be turned and scaled. With `right` (2, 0)
// and `up` (0, 2), a point (6, 4) pixels away has area 4 and comes out at (3, 2). The area is 0
// for a box scaled to nothing.
Vec2 Placement::ToLocal(Vec2 screen) const {
  const Vec2 away = screen - centre;
  const float area = right.x * up.y - right.y * up.x;
  return {Fraction(away.x * up.y - away.y * up.x, area), Fraction(away.y * right.x - away.x * right.y, area)};
}

// The upright rectangle around a box that may be turned: 100 × 20 units after a quarter turn at
// scale 1 reaches 10 pixels sideways and 50 up and down.
Rect Placement::ScreenRect() const {
  const Vec2 reach = (glm::abs(right) * size.x + glm::abs(up) * size.y) * 0.5f;
  return {centre - reach, centre + reach};
}

bool Placement::Contains(Vec2 screen) const {
  // The screen rectangle of a turned box takes in corners outside it, so the point is tested in
  // the box's own axes as well.
  return ScreenRect().Within(clip).Contains(screen) && LocalRect().Contains(ToLocal(screen));
}

Placement WindowPlacement() {
  const Vec2 pixels = TheWorld().ScreenSize();
  const float scale = WidgetScale();
  return {.centre = pixels * 0.5f,
          .right = {scale, 0},
          .up = {0, scale},
          .size = {Fraction(pixels.x, scale), Fraction(pixels.y, scale)},
          .clip = {Vec2(0), pixels}};
}

Placement PlacementOf(const Node& node) {
  return PlacementOf(node, node.Parent() != nullptr ? PlacementOf(*node.Parent()) : WindowPlacement());
}

Placement PlacementOf(const Node& node, const Placement& parent) {
  const Widget* widget = node.Get<Widget>();
  return widget != nullptr ? widget->PlaceIn(parent) : parent;
}

TT_DESCRIBE(Widget) {
  TT_FIELD(_box);
  TT_FIELD(_pivot);
  TT_FIELD(_alpha);
  TT_FIELD(_grey);
  TT_FIELD(_solid);
  TT_FIELD(_clips);
}

void Widget::SetScreenPosition(Vec2 point) {
  // The pins must go first, because CentreIn puts them before the offset that is set below.
  _worldPin.reset();
  _widgetPin = {};
  const Placement parent = node().Parent() != nullptr ? PlacementOf(*node().Parent()) : WindowPlacement();
  // Shifts the offset by how far the centre is from `point`, in the parent's units. This holds for
  // anchored and arranged widgets alike, as CentreIn adds the offset to both.
  _box.offset += parent.ToLocal(point) - parent.ToLocal(PlaceIn(parent).centre);
}

void Widget::PinTo(Node& widget) {
  SetScreenPosition(ScreenPositionOf(widget));  // Where it stays once the other is hidden.
  // Set last, since SetScreenPosition clears it.
  _widgetPin = &widget;
}

Vec2 Widget::CentreIn(const Placement& parent, Vec2 size) const {
  if (_widgetPin) return parent.ToLocal(ScreenPositionOf(*_widgetPin));
  // Without a main camera a world pin is passed over, and the widget falls back to its arrangement
  // or anchor.
  if (const Camera* camera = _worldPin ? Camera::Main() : nullptr) {
    const Vec2 centre = parent.ToLocal(Vec2(camera->WorldToScreenPoint(*_worldPin))) + _box.offset;
    // Keeps the top edge below the margin, not just the centre: with the window as parent, 720
    // units high, a widget 40 high stops at 360 - 20 - 10 = 330.
    return {centre.x, std::min(centre.y, parent.ToLocal(TheWorld().ScreenSize()).y - size.y / 2 - kPinMargin)};
  }
  if (const auto* arrangement = node().Parent() != nullptr ? node().Parent()->Get<Arrangement>() : nullptr) {
    return arrangement->CentreOf(node(), parent.size) + _box.offset;
  }
  // Lines up the same point of both boxes: at "left", 100 wide in 400, the centre is at -0.5 × 300
  // = -150 and the left edges meet at -200.
  return (_box.anchor.point - kMiddle) * (parent.size - size) + _box.offset;
}

Placement Widget::PlaceIn(const Placement& parent) const {
  // Copied whole, so that the clip, alpha, brightness and grey carry down before this widget adds
  // its own.
  Placement placed = parent;
  placed.size = SizeIn(parent.size);

  const Pose& pose = node().LocalPose();
  const Vec2 right = Vec2(pose.rotation * kRight) * pose.scale.x;
  const Vec2 up = Vec2(pose.rotation * kUp) * pose.scale.y;
  placed.right = parent.right * right.x + parent.up * right.y;
  placed.up = parent.right * up.x + parent.up * up.y;
  const Vec2 pivot = (_pivot.point - kMiddle) * placed.size;
  // Keeps the pivot still while the box turns and scales about it. With the pivot at the left,
  // width 100 and scale 2, the centre moves by -50 + 100 = 50, and the left edge stays where it
  // was.
  placed.centre = parent.ToScreen(CentreIn(parent, placed.size) + pivot - right * pivot.x - up * pivot.y);

  // ScreenRect reads the size, axes and centre, so this must come after them.
  if (_clips) placed.clip = parent.clip.Within(placed.ScreenRect());
  placed.alpha *= _alpha;
  placed.brightness *= _brightness;
  placed.grey |= _grey;
  return placed;
}

TT_DESCRIBE(Arrangement) {
  TT_FIELD(_columns);
  TT_FIELD(_gap);
  TT_FIELD(_align);
}

// Lays out the children up to the last, even once `child` is found, because the size of the whole
// block decides where it starts. A child that takes no place ends up at the block's top left
// corner.
Vec2 Arrangement::CentreOf(const Node& child, Vec2 size) const {
  // Measured rightwards and downwards from the block's top left corner.
  Vec2 block{0};
  Vec2 pen{0};
  Vec2 centre{0};
  int column = 0;
  bool onChildsLine = false;
  for (const auto& sibling : node().Children()) {
    const std::optional<Vec2> cell = CellSize(*sibling, size);
    if (!cell) continue;
    if (_columns > 0 && column == _columns) {
      // The next line starts below the tallest cell so far, so `block` must already hold the line
      // before.
      pen = {0, block.y + _gap.y};
      column = 0;
      onChildsLine = false;
    }
    block = glm::max(block, pen + *cell);
    if (sibling.get() == &child) {
      centre.x = pen.x + cell->x / 2;
      onChildsLine = true;
    }
    // Repeated for later siblings on the same line, as a taller one moves the middle: beside a
    // cell 30 high, one 20 high is centred at 15, not 10.
    if (onChildsLine) centre.y = (pen.y + block.y) / 2;
    pen.x += cell->x + _gap.x;
    ++column;
  }
  // The flip turns the downward measure into y up.
  return (_align.point - kMiddle) * (size - block) + (centre - block * 0.5f) * Vec2(1, -1);
}

}  // namespace tt
