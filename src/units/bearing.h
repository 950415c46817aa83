#pragma once

#include <optional>
#include <vector>

#include "engine/node.h"
#include "engine/physics.h"

namespace tt {

/// Where a point lies as a unit sees it, whatever their heights.
struct Bearing {
  Bearing(const Node& unit, Vec3 point);

  [[nodiscard]] bool OnRight() const { return side >= 0; }

  /// From 1 straight ahead to -1 straight behind.
  float front;
  /// From 1 on the right to -1 on the left.
  float side;
  /// Degrees off the unit's forward axis, 0 to 180.
  float angle;
};

/// Whether two heights count as one floor.
inline bool SameFloor(Vec3 a, Vec3 b) { return std::abs(a.y - b.y) < 0.8f; }

/// The point `height` above a unit's feet along its own up axis: where it looks from, and where shots are aimed.
inline Vec3 ChestOf(const Node& unit, float height = 1) { return unit.Position() + unit.Up() * height; }

/// Where a line from `eye` to the body's chest meets it, if nothing else of `layers` stands between.
std::optional<Hit> SightOf(Vec3 eye, const Node& body, LayerSet layers, float aimHeight = 1);

/// Whether two rotations differ by less than so many degrees, the short way round.
bool Aligned(Quat a, Quat b, float pitch, float yaw);

/// The first of the bodies nearest to `point`; null for none.
Node* NearestTo(Vec3 point, const std::vector<Node*>& bodies);

}  // namespace tt
