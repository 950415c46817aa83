/*
 * Brings forth particles, drops them when their time is up and turns them into quads for a camera.
 * Advance passes each emitter to Emit, which works out the births due since that emitter was last
 * seen, and Bear then rolls a particle's random traits once. QuadOf derives place, size and colour
 * from the age at `_now`, so Advance must run before AddQuads. The sources, kept by showing id,
 * remember where an emitter was and lend their present pose to the particles that follow it.
 */
#include "platform/particle_field.h"

#include <utility>

#include "engine/node.h"

namespace tt {
namespace {

constexpr std::size_t kMostParticles = 3000;
constexpr float kFadeShare = 0.35f;  // of a life, for a particle whose colours end opaque
constexpr float kGroundLift = 0.06f;

/// How far something that leaves at speed 1 has come against `drag`.
float Reach(float drag, float seconds) { return drag > 0 ? (1 - std::exp(-drag * seconds)) / drag : seconds; }

// `age` runs from 0 to 1. A colour curve that ends see-through is left to fade by itself;
// otherwise alpha falls over the last 35% of the life, so at age 0.825 it is halved. The curve
// needs at least one key.
Color ColorAt(const Spray& spray, float age) {
  const Color color = spray.color.At(age);
  return spray.color.keys.back().a < 1 ? color : color.WithAlpha(color.a * Clamp01((1 - age) / kFadeShare));
}

}  // namespace

void ParticleField::Advance(const DrawList& list) {
  if (list.time < _now) *this = {};  // Another world.
  _now = list.time;
  // Emit marks its source as seen again, so those still unmarked after the loop have lost their
  // emitter and are erased.
  for (auto& [id, source] : _sources) source.seen = false;
  for (const Particles* emitter : list.particles) Emit(*emitter);
  std::erase_if(_sources, [](const auto& entry) { return !entry.second.seen; });

  // Followers vanish with their source. The sources must be pruned before this, and the at() below
  // relies on it to find one for every follower left.
  std::erase_if(_particles, [this](const Particle& particle) {
    return _now - particle.birth >= particle.life || (particle.spray->follow && !_sources.contains(particle.source));
  });
  for (Particle& particle : _particles) {
    if (!particle.spray->follow) continue;
    const Source& source = _sources.at(particle.source);
    particle.frame = source.pose;
    particle.length = source.length;
  }
}

void ParticleField::Emit(const Particles& emitter) {
  if (!emitter.GetSprays()) return;
  const Showing& showing = emitter.Current();
  const Source current{emitter.node().WorldPose(), emitter.Length(), _now, true};
  const auto [place, fresh] = _sources.try_emplace(showing.id, current);
  const Source last = std::exchange(place->second, current);
  // A new source counts as last seen a second before its showing began, so that a burst without
  // delay still passes `since < begin`.
  const double since = fresh ? showing.start - 1 : last.time;

  for (const Spray& spray : *emitter.GetSprays()) {
    const double begin = showing.start + spray.delay;
    // The span leaves out its start and includes its end, so a burst that falls on the border
    // between two calls is borne once.
    if (since < begin && begin <= _now) {
      for (int i = 0; i < spray.count; ++i) Bear(emitter, spray, current.pose, begin);
    }
    if (spray.rate <= 0) continue;
    // A stream keeps its beat, and is strewn along the way that the emitter has come.
    const double from = std::max(since, _now - spray.life.y) - begin;
    // A duration of zero sets no end to the stream.
    const double to = spray.duration > 0 ? std::min<double>(_now - begin, spray.duration) : _now - begin;
    // Takes the whole beats after `from` up to and including `to`: at rate 10, from 0.25 to 0.5
    // gives beats 3, 4 and 5. A negative `from` starts at beat 0. Births more than the longest
    // life ago are passed over, as they would be gone already.
    for (double beat = std::max(std::floor(from * spray.rate) + 1, 0.0); beat <= to * spray.rate; ++beat) {
      const double birth = begin + beat / spray.rate;
      Pose frame = current.pose;
      // Only the position is blended; turn and scale are the present ones. A new source has the
      // same pose for `last` and `current`, so its beats all start from where the emitter is now.
      frame.position = Lerp(last.pose.position, frame.position, static_cast<float>((birth - since) / (_now - since)));
      Bear(emitter, spray, frame, birth);
    }
  }
}

void ParticleField::Bear(const Particles& emitter, const Spray& spray, const Pose& frame, double birth) {
  if (_particles.size() >= kMostParticles) return;
  // The spray pointer shares ownership of the whole set while pointing at one member, so a
  // particle may outlive its emitter.
  Particle particle{
      {emitter.GetSprays(), &spray}, emitter.Current().id, emitter.node().GetLayer(), frame, emitter.Length(), birth};
  particle.tint = emitter.GetMaterial().Tint();
  particle.life = _random.Float(spray.life.x, spray.life.y);
  particle.origin = spray.offset + _random.InUnitSphere() * spray.radius;
  if (spray.along) particle.origin.z += Fraction(_random.Float(0, particle.length), frame.scale.z);
  particle.velocity = Heading(spray) * _random.Float(spray.speed.x, spray.speed.y);
  particle.scale = 1 - _random.Float(0, spray.vary);
  const bool tumbles = spray.spin > 0 || spray.shape == Stamp::Debris;
  // Smoke is painted lit from above, so it only leans.
  particle.angle = _random.Float(-1, 1) * (tumbles ? 180.f : spray.shape == Stamp::Smoke ? 50.f : 0.f);
  particle.spin = _random.Float(-spray.spin, spray.spin);
  _particles.push_back(std::move(particle));
}

Vec3 ParticleField::Heading(const Spray& spray) {
  // Drawing the cosine instead of the angle keeps headings from crowding around the axis. A spread
  // of 60 degrees draws from 0.5 to 1; a flat spray takes 0 and leaves at right angles to its
  // direction.
  const float ahead = spray.flat ? 0 : _random.Float(std::cos(Radians(spray.spread)), 1);
  const float aside = std::sqrt(std::max(1 - ahead * ahead, 0.f));
  const float around = _random.Float(0, 2 * kPi);
  return RotationBetween(kForward, spray.direction) * Vec3(aside * std::cos(around), aside * std::sin(around), ahead);
}

void ParticleField::AddQuads(const Eye& eye, std::vector<Quad>& quads) const {
  for (const Particle& particle : _particles) {
    if (eye.layers.Has(particle.layer)) quads.push_back(QuadOf(particle, eye));
  }
}

Quad ParticleField::QuadOf(const Particle& particle, const Eye& eye) const {
  const Spray& spray = *particle.spray;
  const Pose& frame = particle.frame;
  const auto seconds = static_cast<float>(_now - particle.birth);
  const float age = seconds / particle.life;
  const float half = spray.size.At(age) * particle.scale * frame.scale.x / 2;
  const Vec3 gravity = kDown * spray.gravity * frame.scale.x;
  // Drag slows the throw but not the fall: at drag 2, speed 1 has come about 0.43 after one
  // second. Gravity is added outside the frame, so it pulls down however the emitter is turned.
  const Vec3 centre =
      frame.Apply(particle.origin + particle.velocity * Reach(spray.drag, seconds)) + gravity * (seconds * seconds / 2);
  const Vec3 toEye = Normalized(eye.pose.position - centre);
  const Quat roll = AngleAxis(particle.angle + particle.spin * seconds, kForward);

  Quad quad{.glow = spray.glow, .stamp = spray.shape};
  quad.topColor = quad.bottomColor = ColorAt(spray, age) * particle.tint;
  // The sprays of one effect lie over each other in the order in which they are written.
  quad.rank = -Distance(eye.pose.position, frame.position);
  const auto lay = [&](Vec3 at, Quat turn) { quad.Span(at, turn * kRight * half, turn * kUp * half); };
  // Lays a strip along `along` whose width is square to the line of sight, so that it shows its
  // broad side to the eye.
  const auto stretch = [&](Vec3 at, Vec3 along) { quad.Span(at, Normalized(Cross(toEye, along)) * half, along); };
  switch (spray.facing) {
    case Facing::Camera:
      lay(centre + toEye * std::abs(half),
          eye.pose.rotation * roll);  // Brought nearer, so that the ground does not cut it.
      break;
    case Facing::Ground:
      // Keeps only the frame's yaw, so the quad lies level even when the emitter tilts.
      lay(centre + kUp * kGroundLift, FromEuler({90, YawOf(frame.rotation * kForward), 0}) * roll);
      break;
    case Facing::Upright:
      lay(centre, frame.rotation * roll);
      break;
    case Facing::Motion: {
      // The speed at this moment, matching the path of `centre`: the throw worn down by drag, plus
      // what gravity has added. Without any motion the frame's forward direction serves instead.
      const Vec3 thrown = frame.rotation * (frame.scale * particle.velocity) * std::exp(-spray.drag * seconds);
      const Vec3 heading = Normalized(thrown + gravity * seconds);
      stretch(centre, (heading == kZero ? frame.rotation * kForward : heading) * half * spray.stretch);
      break;
    }
    case Facing::Beam: {
      // Half the beam, by which the centre is also moved: a length of 10 puts the middle 5 ahead,
      // so the quad starts at the particle and covers the full length.
      const Vec3 along = frame.rotation * kForward * (particle.length / 2);
      stretch(centre + along, along);
      break;
    }
  }
  return quad;
}

}  // namespace tt
