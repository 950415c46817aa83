/*
 * Holds the geometry that units aim by: where a point lies relative to a unit, whether a body is
 * in sight, whether two rotations agree, and which body is nearest. Nothing here keeps state
 * between calls.
 */
#include "units/bearing.h"

#include <algorithm>

namespace tt {

Bearing::Bearing(const Node& unit, Vec3 point) {
  const Vec3 forward = unit.Forward();
  const Vec3 toward = Normalized(Level(point - unit.Position()));
  front = Dot(forward, toward);
  // Facing +z with the point towards +x gives 1 * 1 - 0 * 0 = 1, which is right.
  side = forward.z * toward.x - forward.x * toward.z;
  // On a grid the diagonals are common, and rounding must not decide on which side of 45 or 135 they fall.
  constexpr float kStepsPerDegree = 100;
  // Rounds to hundredths of a degree: 44.998 becomes 4499.8, then 4500, then 45.
  angle = std::round(Angle(forward, toward) * kStepsPerDegree) / kStepsPerDegree;
}

std::optional<Hit> SightOf(Vec3 eye, const Node& body, LayerSet layers, float aimHeight) {
  const std::optional<Hit> hit = CastLine(eye, ChestOf(body, aimHeight), layers);
  // The first thing hit must be the body itself, so `layers` has to include the body's own layer.
  return hit && hit->node == &body ? hit : std::nullopt;
}

bool Aligned(Quat a, Quat b, float pitch, float yaw) {
  // Only pitch and yaw are compared; a difference in roll goes unnoticed.
  const Vec3 from = ToEuler(a);
  const Vec3 to = ToEuler(b);
  return std::abs(DeltaAngle(from.x, to.x)) < pitch && std::abs(DeltaAngle(from.y, to.y)) < yaw;
}

Node* NearestTo(Vec3 point, const std::vector<Node*>& bodies) {
  const auto away = [point](const Node* body) { return SqrDistance(body->Position(), point); };
  return bodies.empty() ? nullptr : *std::ranges::min_element(bodies, {}, away);
}

}  // namespace tt
