#pragma once

#include <map>
#include <vector>

#include "engine/particles.h"
#include "engine/random.h"
#include "platform/draw_list.h"
#include "platform/quad_painter.h"

namespace tt {

/// Every particle in the air. Each one's flight follows from its birth alone, so the field looks the same however
/// seldom it is drawn.
class ParticleField {
 public:
  /// Brings forth what the list's emitters owe since the last call, and drops what has run its course.
  void Advance(const DrawList& list);
  void AddQuads(const Eye& eye, std::vector<Quad>& quads) const;

  [[nodiscard]] std::size_t Count() const { return _particles.size(); }

 private:
  /// An emitter as it was last seen.
  struct Source {
    Pose pose;
    float length = 0;
    double time = 0;
    bool seen = false;
  };
  struct Particle {
    std::shared_ptr<const Spray> spray;
    std::uint64_t source;
    Layer layer;
    /// The emitter's pose and length at the birth; or now, for a particle that follows it.
    Pose frame;
    float length;
    double birth;
    float life;
    Color tint{};
    /// In the frame's space.
    Vec3 origin;
    Vec3 velocity;
    float scale;
    float angle;
    float spin;
  };

  void Emit(const Particles& emitter);
  void Bear(const Particles& emitter, const Spray& spray, const Pose& frame, double birth);
  [[nodiscard]] Vec3 Heading(const Spray& spray);
  [[nodiscard]] Quad QuadOf(const Particle& particle, const Eye& eye) const;

  RandomStream _random;
  double _now = 0;
  std::map<std::uint64_t, Source> _sources;
  std::vector<Particle> _particles;
};

}  // namespace tt
