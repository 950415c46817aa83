#pragma once

#include <memory>
#include <vector>

#include "engine/view.h"

namespace tt {

/// One kind of particle in an effect. Its keys in a template are the names of these fields; a range is one number or
/// [least, most]. Lengths and directions are in the node's space, so scaling the node scales the effect.
struct Spray {
  Stamp shape = Stamp::Soft;
  /// Sparks follow their motion and rings lie on the ground, unless this is written.
  Facing facing = Facing::Camera;
  /// Over its life. If the last colour is opaque, the particle fades out by itself.
  Ramp<Color> color{{Color{}}};
  /// Over its life; below 0, it is upside down.
  Ramp<float> size{{0.5f}};
  /// By what share one particle may be smaller than another.
  float vary = 0.3f;
  /// 0 covers what is behind it; 1 only adds light, which a sunlit floor washes out.
  float glow = 0;

  /// A burst of `count` after `delay` seconds, and from then `rate` a second for `duration` (0: for ever).
  /// With neither written, it is a burst of one.
  int count = 0;
  float rate = 0;
  float delay = 0;
  float duration = 0;
  Vec2 life{0.5f};

  /// Each is born within the ellipsoid of these radii round `offset`; with `along`, also anywhere on the length.
  Vec3 offset{0};
  Vec3 radius{0};
  bool along = false;
  /// It leaves within `spread` degrees of `direction`; with `flat`, at right angles to it, all round.
  Vec3 direction = kUp;
  float spread = 180;
  bool flat = false;
  Vec2 speed{0};
  /// Units a second squared, downward in the world; and the rate at which the air takes its speed away.
  float gravity = 0;
  float drag = 0;
  /// The most degrees a second, either way. Debris and whatever spins also start at any angle.
  float spin = 0;
  /// When it follows its motion: how many times longer than wide it is.
  float stretch = 4;
  /// Moves with the node and ends with it. Otherwise it stays in the world, and outlives the effect.
  bool follow = false;
};
void Read(const Value& value, Spray& spray);

/// The sprays of an effect, shared by its copies and by the particles that outlive them.
using Sprays = std::shared_ptr<const std::vector<Spray>>;
void Read(const Value& value, Sprays& sprays);

/// An effect made of particles. It plays from the start whenever it becomes live. A template gives it by a key:
///
///   particles:
///     - {shape: flash, size: [1.5, 3], color: ffd060, life: 0.15, glow: 0.5}
///     - {shape: smoke, count: 8, speed: [2, 5], drag: 4, size: [0.6, 1.4], color: [ffc040, e05020, 504840]}
///     - {shape: spark, count: 10, speed: [5, 9], spread: 70, gravity: 20, size: 0.15, color: ffb030}
///
/// Its material's tint colours every spray, so that one white effect can be the base of several.
class Particles final : public View {
  TT_BEHAVIOUR(Particles, View);

 public:
  void OnEnable() override { Play(); }
  void Play() { _showing = Showing::Begin(); }
  /// How far forward beams reach, and sprays marked `along` spread, in world units.
  void SetLength(float length) { _length = length; }

  [[nodiscard]] float Length() const { return _length; }
  [[nodiscard]] const Sprays& GetSprays() const { return _sprays; }
  [[nodiscard]] const Showing& Current() const { return _showing; }

 private:
  Sprays _sprays;
  float _length = 1;
  Showing _showing;
};

}  // namespace tt
