#pragma once

#include <vector>

#include "battle/scenery/theme.h"
#include "engine/mesh.h"

namespace tt {

/// Everything within `radius` of a line on the ground. Written [x, z, radius] or [x, z, toX, toZ, radius].
struct Swath {
  Vec3 from{0};
  Vec3 to{0};
  float radius = 1;

  /// How far inside it `point` lies; negative outside.
  [[nodiscard]] float Depth(Vec3 point) const;
};
void Read(const Value& value, Swath& swath);

/// The lie of the land round one map.
struct Landscape {
  /// The ground reaches beyond every screen's edge, from 4:3 to 21:9.
  static constexpr Bounds kExtent{{-63, 0, -31}, {63, 0, 45}};
  static constexpr float kGroundY = -1.3f;
  static constexpr float kWaterY = -1.7f;

  /// How far `point` lies outside the board; 0 on it.
  static float BeyondBoard(Vec3 point);

  [[nodiscard]] float HeightAt(Vec3 point, const Soil& soil) const;
  [[nodiscard]] bool OnTrail(Vec3 point) const;
  /// Whether a prop of that radius may be strewn there: off the trails and clearings, and on no cliff.
  [[nodiscard]] bool HasRoom(Vec3 point, float radius, const Soil& soil) const;
  /// The ground and its waters.
  [[nodiscard]] Mesh Build(const Soil& soil) const;

  std::vector<Swath> trails;
  std::vector<Swath> ponds;
  std::vector<Swath> hills;
  /// Kept free of strewn props, for those that move.
  std::vector<Swath> clearings;
};
void Read(const Value& value, Landscape& landscape);

}  // namespace tt
