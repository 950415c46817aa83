#pragma once

// Views only say what is to be seen. Whatever moves by itself, such as a particle or a trail, is worked out by
// whoever draws the scene, so a view costs nothing while nothing is drawn.

#include <cstdint>
#include <vector>

#include "engine/behaviour.h"
#include "engine/material.h"

namespace tt {

/// The built-in pictures of sprites, lines, trails and particles. They are white, and take any colour.
enum class Stamp : std::uint8_t {
  Soft,    ///< A round haze.
  Flash,   ///< The same with a white-hot heart.
  Disc,    ///< A crisp filled circle.
  Ring,    ///< A shock wave.
  Badge,   ///< A crisp ring, faintly filled: a unit's side, a reach.
  Spark,   ///< A hot point, made to be stretched.
  Star,    ///< A four-pointed twinkle.
  Smoke,   ///< A lumpy, shaded puff.
  Debris,  ///< A faceted chip.
  Flame,
  Drop,  ///< A glossy blob.
  Coin,
  Plus,
  Flake,
  Slash,  ///< A crescent that bulges upward.
  Tile,   ///< A rounded square with a bright border.
  Arrow,  ///< Points up, or forward when it lies flat.
  Beam,   ///< For lines and trails: a band with a white-hot core.
  Band,   ///< For lines and trails: a plain band with soft edges.
  Square,
};
inline constexpr int kStampCount = static_cast<int>(Stamp::Square) + 1;
void Read(const Value& value, Stamp& stamp);

/// How a flat picture stands in the world.
enum class Facing : std::uint8_t {
  Camera,   ///< Always turned to the viewer.
  Ground,   ///< Lying on its node's x and z axes, top forward.
  Upright,  ///< Standing on its node's x and y axes.
  Motion,   ///< For particles: drawn out along the way they fly.
  Beam,     ///< For particles: reaching forward from the node, as far as `Particles::SetLength` says.
};
void Read(const Value& value, Facing& facing);

/// A value that changes over a lifetime: written as one value, or as a list that is spread evenly over it.
template <class T>
struct Ramp {
  std::vector<T> keys;

  /// `age` runs from 0 to 1.
  [[nodiscard]] T At(float age) const {
    const float place = Clamp01(age) * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
  }
};
template <class T>
void Read(const Value& value, Ramp<T>& ramp) {
  ramp.keys = value.IsList() ? value.As<std::vector<T>>() : std::vector<T>{value.As<T>()};
  if (ramp.keys.empty()) value.Fail("needs at least one value");
}

/// Anything that is drawn in the world. It shows while it is live.
class View : public Behaviour {
  TT_BEHAVIOUR(View, Behaviour);

 public:
  [[nodiscard]] Material& GetMaterial() { return _material; }
  [[nodiscard]] const Material& GetMaterial() const { return _material; }
  void SetMaterial(Material material) { _material = std::move(material); }
  /// Whether a mesh or a model casts shadows. What is unlit or see-through never does.
  [[nodiscard]] bool CastsShadows() const { return _shadows; }

 private:
  Material _material;
  bool _shadows = true;
};

/// A view that is one flat, unlit picture: its material's texture or, without one, a stamp.
class FlatView : public View {
  TT_BEHAVIOUR(FlatView, View);

 public:
  Stamp _shape = Stamp::Soft;
  /// 0 covers what is behind it; 1 only adds light.
  float _glow = 0;
  /// Shows through whatever stands in front of it.
  bool _onTop = false;
};

/// A picture that stands or lies in the world.
class Sprite final : public FlatView {
  TT_BEHAVIOUR(Sprite, FlatView);

 public:
  Color _color;
  Vec2 _size{1};
  /// Of its centre, in its node's space.
  Vec3 _offset{0};
  Facing _facing = Facing::Ground;
  /// Shows a unit's side: drawn over whatever its effects lay at its feet, so that none of them takes its colour.
  bool _side = false;
};

/// A band through a list of points in the world: a beam, a tracer, a bolt of lightning.
class Line final : public FlatView {
  TT_BEHAVIOUR(Line, FlatView);

 public:
  Line() { _shape = Stamp::Beam; }

  [[nodiscard]] const std::vector<Vec3>& Points() const { return _points; }
  void SetPoints(std::vector<Vec3> points) { _points = std::move(points); }

  /// Both run from the first point to the last.
  Ramp<Color> _color{{Color{}}};
  Ramp<float> _width{{0.2f}};

 private:
  std::vector<Vec3> _points;
};

/// One showing of a trail or of particles, by which the painter tells a reused object from the one it was following.
struct Showing {
  /// Begins now, with an id that no other has had.
  static Showing Begin();

  std::uint64_t id = 0;
  /// In seconds of game time.
  double start = 0;
};

/// A band that its node leaves behind as it moves.
class Trail final : public FlatView {
  TT_BEHAVIOUR(Trail, FlatView);

 public:
  Trail() { _shape = Stamp::Band; }

  void OnEnable() override { Clear(); }
  void Clear() { _showing = Showing::Begin(); }
  [[nodiscard]] const Showing& Current() const { return _showing; }

  /// How long a point of it lasts, in seconds.
  float _time = 0.25f;
  /// Both run from the head to the tail, toward which it also fades.
  Ramp<Color> _color{{Color{}}};
  Ramp<float> _width{{0.3f, 0.f}};

 private:
  Showing _showing;
};

/// Throws a picture along its node's forward axis onto a flat surface. With a camera on the same node, it throws
/// `_ShadowTex` back over just what that camera sees.
class Projector final : public FlatView {
  TT_BEHAVIOUR(Projector, FlatView);

 public:
  Vec2 _size{4};
  /// How far ahead the surface lies.
  float _reach = 1;
};

}  // namespace tt
