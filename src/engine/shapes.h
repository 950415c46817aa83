#pragma once

#include <optional>

#include "engine/content.h"
#include "engine/math.h"

namespace tt {

/// A wedge is the half of its box under a slope that rises toward +z. A capsule stands along y. Capsules and spheres
/// take their width from x.
enum class Shape { Box, Wedge, Capsule, Sphere };
void Read(const Value& value, Shape& shape);

/// A shape placed in the world.
struct Solid {
  struct Entry {
    float distance;
    Vec3 normal;
  };

  Shape shape = Shape::Box;
  Vec3 center{0};
  Vec3 axes[3] = {kRight, kUp, kForward};
  Vec3 half{0.5f};

  [[nodiscard]] Bounds Extent() const;
  /// Where `ray` enters it within `length`; nothing when the ray starts inside it or on it.
  [[nodiscard]] std::optional<Entry> Enter(const Ray& ray, float length) const;
  /// 0 for a point inside.
  [[nodiscard]] float DistanceTo(Vec3 point) const;
};

}  // namespace tt
