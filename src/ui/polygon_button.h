#pragma once

#include <span>
#include <vector>

#include "engine/widgets/pointer.h"

namespace tt {

/// Makes its node catch the pointer only inside a polygon, so that an irregular part of a picture can be a button.
class NonRectangularButtonImage final : public Behaviour, public HitArea {
  TT_BEHAVIOUR(NonRectangularButtonImage, Behaviour);

 public:
  /// By the even-odd rule.
  static bool IsPointInPolygon(Vec2 point, std::span<const Vec2> polygon);
  bool Hits(Vec2 screenPoint) override;

 private:
  /// In units from the widget's centre.
  std::vector<Vec2> Polygon;
};

}  // namespace tt
