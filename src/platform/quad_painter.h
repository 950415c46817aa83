#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/view.h"
#include "platform/gl.h"

namespace tt {

/// A flat, unlit picture with four corners.
struct Quad {
  /// When it is drawn: before the see-through meshes, after them, or over everything.
  enum class Order : std::uint8_t { Ground, Air, OnTop };

  /// Lays it out round `centre`, reaching `right` and `up` to each side.
  void Span(Vec3 centre, Vec3 right, Vec3 up) {
    corners = {centre - right + up, centre + right + up, centre - right - up, centre + right - up};
  }

  /// Top left, top right, bottom left, bottom right.
  std::array<Vec3, 4> corners{};
  Color topColor;
  Color bottomColor;
  float glow = 0;
  /// Shown in place of the stamp.
  const Texture* texture = nullptr;
  Stamp stamp = Stamp::Square;
  /// Shows the stamp's middle row all along its length, as a piece of a band does.
  bool endless = false;
  Order order = Order::Air;
  /// Within its order, a higher rank is drawn later.
  float rank = 0;
};

/// Draws quads, in one call for each run that shares a texture. All stamps share one.
class QuadPainter {
 public:
  QuadPainter();

  /// Tests depth as the caller has set it, and writes none.
  void Paint(std::span<const Quad> quads, const Mat4& viewProjection);

 private:
  struct Corner {
    Vec3 position;
    Vec2 point;
    Vec4 color;
    float glow;
  };

  void Append(const Quad& quad);

  Shader _shader;
  Texture _stamps;
  VertexArray _array;
  std::vector<Corner> _corners;
};

}  // namespace tt
