/*
 * Tells whether the pointer hits an irregular button, by bringing the screen point into the
 * widget's own space and counting the polygon edges that cross to its right.
 */
#include "ui/polygon_button.h"

#include "engine/describe.h"
#include "engine/widgets/widget.h"

namespace tt {

TT_DESCRIBE(NonRectangularButtonImage) { TT_REQUIRED(Polygon); }

bool NonRectangularButtonImage::IsPointInPolygon(Vec2 point, std::span<const Vec2> polygon) {
  bool inside = false;
  // The first edge joins the last corner to the first, which closes the outline. An empty polygon
  // never enters the loop and so contains nothing.
  for (std::size_t i = 0, before = polygon.size() - 1; i < polygon.size(); before = i++) {
    const Vec2 a = polygon[i];
    const Vec2 b = polygon[before];
    // Skips edges that lie wholly above or below the point. This also drops level edges, for which
    // the division below would be by zero.
    if ((a.y > point.y) == (b.y > point.y)) continue;
    if (point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

bool NonRectangularButtonImage::Hits(Vec2 screenPoint) {
  return IsPointInPolygon(PlacementOf(node()).ToLocal(screenPoint), Polygon);
}

}  // namespace tt
