#include "engine/shapes.h"

#include <limits>

namespace tt {
namespace {

using Entry = Solid::Entry;

/// Forgives rounding where a cast starts or ends on a surface. Far below anything that the game measures.
constexpr float kTouching = 1e-5f;

bool IsFaceted(Shape shape) { return shape == Shape::Box || shape == Shape::Wedge; }

Vec3 Along(const Solid& solid, Vec3 v) { return {Dot(v, solid.axes[0]), Dot(v, solid.axes[1]), Dot(v, solid.axes[2])}; }

/// A wedge's slope passes through the centre of its box.
Vec3 SlopeNormal(Vec3 half) { return Normalized({0, half.z, -half.y}); }

/// Half the length of the segment round which a capsule lies; 0 for a sphere.
float HalfCore(const Solid& solid) {
  return solid.shape == Shape::Capsule ? std::max(0.f, solid.half.y - solid.half.x) : 0;
}

Vec3 FromCore(Vec3 point, float halfCore) { return WithY(point, point.y - std::clamp(point.y, -halfCore, halfCore)); }

/// Clips a ray against the planes that bound a convex shape.
class Clipper {
 public:
  /// `height` is how far the ray's origin lies outside the plane, `climb` how fast the ray moves away from it.
  void Clip(Vec3 normal, float height, float climb) {
    _outside = _outside || height > kTouching;
    if (climb == 0) {
      if (height > kTouching) _leave = -1;
    } else if (const float distance = -height / climb; climb > 0) {
      _leave = std::min(_leave, distance);
    } else if (distance > _entry.distance) {
      _entry = {distance, normal};
    }
  }

  [[nodiscard]] std::optional<Entry> Result() const {
    const bool enters = _outside && _entry.distance > 0 && _entry.distance <= _leave + kTouching;
    return enters ? std::optional(_entry) : std::nullopt;
  }

 private:
  Entry _entry{0, kZero};
  float _leave = std::numeric_limits<float>::max();
  bool _outside = false;
};

std::optional<Entry> EnterFaceted(const Solid& solid, const Ray& ray) {
  Clipper clipper;
  for (int axis = 0; axis < 3; ++axis) {
    Vec3 normal{0};
    normal[axis] = 1;
    clipper.Clip(normal, ray.origin[axis] - solid.half[axis], ray.direction[axis]);
    clipper.Clip(-normal, -ray.origin[axis] - solid.half[axis], -ray.direction[axis]);
  }
  if (solid.shape == Shape::Wedge) {
    const Vec3 normal = SlopeNormal(solid.half);
    clipper.Clip(normal, Dot(normal, ray.origin), Dot(normal, ray.direction));
  }
  return clipper.Result();
}

/// The first t >= 0 at which `origin + t * direction` is `radius` from zero, coming from outside.
std::optional<float> ReachRadius(Vec3 origin, Vec3 direction, float radius) {
  const float speedSquared = SqrLength(direction);
  if (speedSquared == 0) return std::nullopt;
  const float nearest = -Dot(origin, direction) / speedSquared;
  const float spare = radius * radius - SqrLength(origin + direction * nearest);
  if (spare < 0) return std::nullopt;
  const float t = nearest - std::sqrt(spare / speedSquared);
  return t >= 0 ? std::optional(t) : std::nullopt;
}

std::optional<Entry> EnterRounded(const Solid& solid, const Ray& ray) {
  const float radius = solid.half.x;
  const float halfCore = HalfCore(solid);
  if (Length(FromCore(ray.origin, halfCore)) <= radius + kTouching) return std::nullopt;
  std::optional<float> first = ReachRadius(Level(ray.origin), Level(ray.direction), radius);
  if (first && std::abs(ray.At(*first).y) > halfCore) first.reset();
  for (const float end : {-halfCore, halfCore}) {
    const std::optional<float> t = ReachRadius(ray.origin - kUp * end, ray.direction, radius);
    if (t && (!first || *t < *first)) first = t;
  }
  if (!first) return std::nullopt;
  return Entry{*first, Normalized(FromCore(ray.At(*first), halfCore))};
}

float DistanceToWedge(Vec3 point, Vec3 half) {
  // Above the slope the nearest point lies on the slope; anywhere else it is the box's.
  const Vec3 uphill{0, half.y, half.z};
  if (Dot(SlopeNormal(half), point) <= 0) return Distance(point, glm::clamp(point, -half, half));
  const float along = std::clamp(Fraction(Dot(point, uphill), SqrLength(uphill)), -1.f, 1.f);
  return Distance(point, uphill * along + kRight * std::clamp(point.x, -half.x, half.x));
}

}  // namespace

void Read(const Value& value, Shape& shape) {
  shape = value.OneOf<Shape>(
      {{"box", Shape::Box}, {"wedge", Shape::Wedge}, {"capsule", Shape::Capsule}, {"sphere", Shape::Sphere}});
}

Bounds Solid::Extent() const {
  const Vec3 reach = IsFaceted(shape)
                         ? glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z
                         : glm::abs(axes[1]) * HalfCore(*this) + half.x;
  return {center - reach, center + reach};
}

std::optional<Entry> Solid::Enter(const Ray& ray, float length) const {
  const Ray local{Along(*this, ray.origin - center), Along(*this, ray.direction)};
  const std::optional<Entry> entry = IsFaceted(shape) ? EnterFaceted(*this, local) : EnterRounded(*this, local);
  if (!entry || entry->distance > length + kTouching) return std::nullopt;
  const Vec3 n = entry->normal;
  return Entry{std::min(entry->distance, length), axes[0] * n.x + axes[1] * n.y + axes[2] * n.z};
}

float Solid::DistanceTo(Vec3 point) const {
  const Vec3 local = Along(*this, point - center);
  if (shape == Shape::Box) return Distance(local, glm::clamp(local, -half, half));
  if (shape == Shape::Wedge) return DistanceToWedge(local, half);
  return std::max(0.f, Length(FromCore(local, HalfCore(*this))) - half.x);
}

}  // namespace tt
