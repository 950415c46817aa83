#pragma once

// The game's maths. y is up, +z forward and +x right; angles are degrees, and yaw runs clockwise seen from above.
// Nothing here gives NaN.

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace tt {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kBack{0, 0, -1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kLeft{-1, 0, 0};
inline constexpr Quat kUnturned{1, 0, 0, 0};

/// Points closer than this count as the same point.
inline constexpr float kSamePointDistance = 1e-5f;

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

/// An axis-aligned box.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  /// Grows as far as it must to hold `point`.
  void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
  [[nodiscard]] bool Overlaps(const Bounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
           min.y <= other.max.y && other.min.y <= max.y;
  }
};

/// A half line; `direction` has length 1.
struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;

  [[nodiscard]] Vec3 At(float distance) const { return origin + direction * distance; }
};

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float t) { return std::clamp(t, 0.f, 1.f); }
/// `part` / `whole`, or 0 when the whole is 0.
constexpr float Fraction(float part, float whole) { return whole == 0 ? 0 : part / whole; }

/// Every `Lerp` and `Slerp` clamps `t` to 0..1.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
Quat Slerp(Quat a, Quat b, float t);
/// Eases from `a` to `b` by 3t² − 2t³.
float SmoothStep(float a, float b, float t);
/// Rises from 0 to `length` and falls back, over and over, as `t` grows.
float PingPong(float t, float length);
/// The nearest whole number; halves go to the even one.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float SqrLength(Vec3 v) { return Dot(v, v); }
inline float Length(Vec3 v) { return std::sqrt(SqrLength(v)); }
inline float SqrDistance(Vec3 a, Vec3 b) { return SqrLength(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline bool SamePoint(Vec3 a, Vec3 b) { return SqrDistance(a, b) < kSamePointDistance * kSamePointDistance; }
/// `v` without its height.
constexpr Vec3 Level(Vec3 v) { return {v.x, 0, v.z}; }
constexpr Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
/// `v` at length 1, or zero when it is too short to have a direction.
inline Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length > kSamePointDistance ? v / length : kZero;
}
/// The level world axis (±x or ±z) that lies nearest to `direction`.
Vec3 NearestAxis(Vec3 direction);

/// Moves toward `target` by at most `maxStep`, and lands exactly on it.
float MoveTowards(float from, float target, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 target, float maxStep);

/// `degrees` brought into 0..360.
float WrapAngle(float degrees);
/// The shortest turn from one angle to another, in −180..180.
float DeltaAngle(float from, float to);
/// Turns the short way round by at most `maxStep`; the result lies in 0..360.
float TurnTowards(float from, float target, float maxStep);
/// The unsigned angle between two directions (0 when either is zero) or two rotations.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
/// The yaw that faces `direction`, in 0..360.
float YawOf(Vec3 direction);

Quat AngleAxis(float degrees, Vec3 axis);
inline Quat FromYaw(float degrees) { return AngleAxis(degrees, kUp); }
/// The rotation of (pitch, yaw, roll): roll first, then pitch (positive looks down), then yaw.
Quat FromEuler(Vec3 degrees);
/// (pitch, yaw, roll), each in 0..360. Straight up is pitch 270.
Vec3 ToEuler(Quat rotation);
/// The rotation whose forward axis is `forward`; unturned for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest rotation that takes one direction to another.
Quat RotationBetween(Vec3 from, Vec3 to);
Quat RotateTowards(Quat from, Quat target, float maxDegrees);
inline Quat Inverse(Quat rotation) { return {rotation.w, -rotation.x, -rotation.y, -rotation.z}; }
/// The unit vector `axis` under `rotation`, cleaned of rounding so that a quarter turn gives an exact world axis.
Vec3 TurnedAxis(Quat rotation, Vec3 axis);

/// A place, a rotation and a size. Scales multiply axis by axis, so nothing is ever sheared.
struct Pose {
  Vec3 position{0};
  Quat rotation = kUnturned;
  Vec3 scale{1};

  [[nodiscard]] Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
  /// The inverse of `Apply`; an axis of scale 0 gives 0.
  [[nodiscard]] Vec3 Unapply(Vec3 point) const;
  [[nodiscard]] Mat4 Matrix() const;
  /// `child`, given in this pose's space, in the space that this pose is given in.
  Pose operator*(const Pose& child) const {
    return {Apply(child.position), rotation * child.rotation, scale * child.scale};
  }
};

}  // namespace tt
