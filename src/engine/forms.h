#pragma once

// The simple shapes from which models and terrain are put together. Round ones stand along y and turn a flat side
// toward +z; all but the dome, the lathe and those given by points are centred on the origin.

#include <span>
#include <vector>

#include "engine/math.h"

namespace tt {

/// A closed shape of flat faces, with no colour yet.
struct Form {
  struct Corner {
    Vec3 position;
    /// 0 at the shape's base and 1 at its tip: what a colour fades along.
    float rise;
  };
  std::vector<Corner> corners;
  /// Each face lists its corners so that `Cross(b - a, c - a)` points out.
  std::vector<std::vector<int>> faces;

  /// Narrows it toward the top, where x and z are multiplied by `top`.
  void Taper(Vec2 top);
};

/// `bevel` is cut off every edge.
Form BoxForm(Vec3 size, float bevel = 0);
Form BallForm(Vec3 size, int sides);
/// The upper half of a ball, standing on the origin.
Form DomeForm(Vec3 size, int sides);
Form CylinderForm(float diameter, float height, int sides, float bevel = 0);
Form ConeForm(float diameter, float height, int sides);
/// A hoop lying flat; `diameter` is measured to the middle of its band.
Form RingForm(float diameter, float thickness, int sides);
/// A profile of (radius, height), from the bottom up, swept round y. One that ends where it began makes a hoop.
Form LatheForm(std::span<const Vec2> profile, int sides);
/// An outline in x and y, which may be concave and run either way round, made `depth` thick along z.
Form PlateForm(std::span<const Vec2> outline, float depth, float bevel = 0);
/// A tube through two points or more, whose diameter goes evenly from the first figure to the last.
Form RodForm(std::span<const Vec3> path, float firstDiameter, float lastDiameter, int sides);

}  // namespace tt
