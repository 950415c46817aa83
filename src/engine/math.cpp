/*
 * Does the work behind the maths header: wrapping angles, stepping toward a target, and converting
 * between directions, Euler angles and quaternions. The angle functions rest on `Repeat`. Those
 * that take directions rely on `Normalized` giving exactly `kZero` for a vector too short to have
 * one, and test for it before they use the result.
 */
#include "engine/math.h"

#include <glm/gtc/quaternion.hpp>

namespace tt {
namespace {

/// Below this a component of a unit vector is rounding noise.
constexpr float kAxisNoise = 1e-6f;

// Rounding down, not toward zero, brings negatives into range: -30 over 360 is -30 + 360 = 330.
float Repeat(float t, float length) {
  const float wrapped = t - std::floor(t / length) * length;
  // Rounding can lift a tiny negative `t` to exactly `length`, which must read as 0.
  return wrapped >= length || wrapped < 0 ? 0 : wrapped;
}

Vec3 AnyPerpendicular(Vec3 direction) {
  // Near the vertical, a cross product with `kUp` would all but vanish, so `kForward` stands in.
  return Normalized(Cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

}  // namespace

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

float SmoothStep(float a, float b, float t) {
  t = Clamp01(t);
  return Lerp(a, b, t * t * (3 - 2 * t));
}

// For `t` 7 and `length` 5, `Repeat` gives 7 of 10, which is 2 from the peak, so the result is 3.
float PingPong(float t, float length) { return length <= 0 ? 0 : length - std::abs(Repeat(t, 2 * length) - length); }

Vec3 NearestAxis(Vec3 direction) {
  // A tie between x and z goes to z, and a zero vector gives `kForward`.
  if (std::abs(direction.x) > std::abs(direction.z)) return direction.x > 0 ? kRight : kLeft;
  return direction.z >= 0 ? kForward : kBack;
}

float MoveTowards(float from, float target, float maxStep) {
  return std::abs(target - from) <= maxStep ? target : from + (target > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 target, float maxStep) {
  const float distance = Distance(from, target);
  return distance <= maxStep || distance == 0 ? target : from + (target - from) / distance * maxStep;
}

float WrapAngle(float degrees) { return Repeat(degrees, 360); }

float DeltaAngle(float from, float to) {
  const float turn = WrapAngle(to - from);
  // From 350 to 10, -340 wraps to 20. From 10 to 350, 340 becomes -20. A half turn is always +180.
  return turn > 180 ? turn - 360 : turn;
}

float TurnTowards(float from, float target, float maxStep) {
  const float turn = DeltaAngle(from, target);
  return WrapAngle(std::abs(turn) <= maxStep ? target : from + (turn > 0 ? maxStep : -maxStep));
}

float Angle(Vec3 a, Vec3 b) {
  a = Normalized(a);
  b = Normalized(b);
  // `atan2` stays accurate near 0 and 180 degrees, where an arc cosine loses precision.
  return a == kZero || b == kZero ? 0 : Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // A quaternion and its negative are the same rotation; the absolute `w` picks the shorter turn,
  // at most 180.
  return Degrees(2 * std::atan2(Length({turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

float YawOf(Vec3 direction) {
  return Level(direction) == kZero ? 0 : WrapAngle(Degrees(std::atan2(direction.x, direction.z)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == kZero ? kUnturned : glm::angleAxis(Radians(degrees), axis);
}

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const Vec3 forward = TurnedAxis(rotation, kForward);
  const Vec3 right = TurnedAxis(rotation, kRight);
  const float level = Length(Level(forward));
  // Straight up or down, yaw and roll are the same turn; all of it is given as yaw.
  if (level < 1e-4f) return {forward.y > 0 ? 270 : 90, YawOf(Cross(right, kUp)), 0};
  // Both heights carry the same factor, the cosine of the pitch, and it cancels out in `atan2`.
  const float roll = std::atan2(right.y, TurnedAxis(rotation, kUp).y);
  return {WrapAngle(Degrees(std::atan2(-forward.y, level))), YawOf(forward), WrapAngle(Degrees(roll))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == kZero) return kUnturned;
  const Vec3 right = Normalized(Cross(up, forward));
  // `forward` lies along `up`, so no right axis follows from them.
  if (right == kZero) return RotationBetween(kForward, forward);
  return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  if (from == kZero || to == kZero) return kUnturned;
  const Vec3 axis = Normalized(Cross(from, to));
  if (axis != kZero) return AngleAxis(Angle(from, to), axis);
  // Parallel directions leave no axis. The same way needs no turn; opposite ways need a half turn
  // about any perpendicular.
  return Dot(from, to) > 0 ? kUnturned : AngleAxis(180, Cross(from, AnyPerpendicular(from)));
}

Quat RotateTowards(Quat from, Quat target, float maxDegrees) {
  const float angle = Angle(from, target);
  return angle <= maxDegrees ? target : Slerp(from, target, Fraction(maxDegrees, angle));
}

Vec3 TurnedAxis(Quat rotation, Vec3 axis) {
  Vec3 turned = rotation * axis;
  int zeros = 0;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(turned[i]) >= kAxisNoise) continue;
    turned[i] = 0;
    ++zeros;
  }
  // With two components at zero the vector lies on an axis, and `sign` makes the third exactly 1
  // or -1.
  return zeros == 2 ? glm::sign(turned) : turned;
}

Vec3 Pose::Unapply(Vec3 point) const {
  // Undoes `Apply` in reverse order: the move, the rotation, then the scale.
  const Vec3 scaled = Inverse(rotation) * (point - position);
  return {Fraction(scaled.x, scale.x), Fraction(scaled.y, scale.y), Fraction(scaled.z, scale.z)};
}

Mat4 Pose::Matrix() const {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns scales a point before it is rotated, as `Apply` does.
  for (int i = 0; i < 3; ++i) matrix[i] *= scale[i];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

}  // namespace tt
