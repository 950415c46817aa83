/*
 * Instantiates a prefab for each ring, arrow or hand, places its "Mark" widget in screen pixels,
 * and remembers it until Clear switches it off.
 */
#include "dev/drive_marks.h"

#include "engine/resources.h"
#include "engine/template.h"

namespace tt {
namespace {

constexpr float kRingMargin = 22;  // units

}  // namespace

void Marks::Ring(const Rect& around) {
  // Pixels are divided by the scale, then the margin is added in units: 100 pixels at scale 2 give
  // 50 + 22 = 72.
  Add("Ring", around.Centre()).SetSize(around.Size() / WidgetScale() + kRingMargin);
}

void Marks::Arrow(Vec2 from, Vec2 to) {
  const Vec2 way = (to - from) / WidgetScale();
  Widget& arrow = Add("Arrow", (from + to) * 0.5f);
  // Only the length changes; the thickness stays that of the prefab.
  arrow.SetSize({glm::length(way), arrow.Size().y});
  arrow.node().SetLocalEuler({0, 0, Degrees(std::atan2(way.y, way.x))});
}

void Marks::Hand(Vec2 tip) { Add("Hand", tip); }

void Marks::Clear() {
  for (const NodeRef& mark : std::exchange(_marks, {})) {
    // A reference may have lost its node since, so it is tested first.
    if (mark) mark->SetActive(false);
  }
}

Widget& Marks::Add(const char* name, Vec2 centre) {
  Node& layer = Assets().Get<Template>(std::string("Prefabs/Marks/") + name).Instantiate();
  _marks.emplace_back(&layer);
  Widget& mark = *layer.Find("Mark")->Get<Widget>();
  mark.SetScreenPosition(centre);
  return mark;
}

}  // namespace tt
