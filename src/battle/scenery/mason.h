#pragma once

#include <functional>
#include <initializer_list>

#include "battle/scenery/theme.h"
#include "engine/mesh.h"
#include "engine/random.h"

namespace tt {

/// Smooth noise over the ground, from 0 to 1, whose patches are about `size` wide.
float Patches(Vec3 point, float size);
/// `color` at `light` times its brightness.
constexpr Color Shaded(Color color, float light) {
  return {color.r * light, color.g * light, color.b * light, color.a};
}

/// Lays stones and timbers into a mesh. Everything is given within the frame that he is working in.
class Mason {
 public:
  /// How bright the surface is at a point of the world: the soft shade in corners.
  using Shade = std::function<float(Vec3)>;

  explicit Mason(std::uint64_t seed) : _random(seed) {}

  void WorkIn(const Pose& frame) { _frame = frame; }
  void SetShade(Shade shade) { _shade = std::move(shade); }
  [[nodiscard]] RandomStream& Dice() { return _random; }

  /// Covers a panel of `size` that lies flat round `centre`; no stone stands higher than that.
  void Pave(const Paving& paving, Vec3 centre, Vec2 size, float light = 1);
  /// One bevelled stone with its top round `top`, and no underside.
  void Stone(Vec3 top, Vec3 size, Color color, float bevel = 0.06f);
  void Box(Vec3 centre, Vec3 size, Color color);
  void Pole(Vec3 from, Vec3 to, float thickness, Color color);
  /// A shape drawn from the side, in z and y, and made `width` thick round `x`.
  void Profile(std::initializer_list<Vec2> outline, float x, float width, const Paint& paint);
  void Boulder(Vec3 centre, float size, Color color);
  void Face(std::initializer_list<Vec3> corners, const Paint& paint);

  [[nodiscard]] Mesh Take() { return _builder.Take(); }

 private:
  /// An outline of x and z whose top is drawn in by `bevel` and stands `height` above its foot.
  void Pillow(const std::vector<Vec3>& outline, float height, float bevel, const Paint& paint, Color stain);
  void AddFace(std::vector<Vec3> corners, const Paint& paint, Color stain);
  std::vector<Vec3> Outline(Vec3 from, Vec3 to, float round, float rough);
  Color Weathered(Color color);

  MeshBuilder _builder;
  RandomStream _random;
  Pose _frame;
  Shade _shade = [](Vec3) { return 1.f; };
};

}  // namespace tt
