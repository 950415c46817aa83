/*
 * Turns a 64-bit state into integers, floats and points with fixed arithmetic. Each draw advances
 * the state through Bits, so adding or dropping a call shifts everything drawn after it.
 */
#include "engine/random.h"

namespace tt {

// SplitMix64.
std::uint64_t RandomStream::Bits() {
  std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int RandomStream::Int(int from, int to) {
  const std::int64_t span = std::int64_t{to} - from;
  // Avoids a remainder by zero and leaves the state as it was.
  if (span == 0) return from;
  const auto offset = static_cast<std::int64_t>(Bits() % static_cast<std::uint64_t>(std::abs(span)));
  // From 5 to 2 the span is -3 and the offset 0 to 2, giving 5, 4 or 3.
  return static_cast<int>(span > 0 ? from + offset : from - offset);
}

float RandomStream::Float(float from, float to) {
  constexpr std::uint64_t kSteps = (1 << 24) - 1;
  const float drawn = Lerp(from, to, static_cast<float>(Bits() & kSteps) / kSteps);
  return std::clamp(drawn, std::min(from, to), std::max(from, to));
}

Vec2 RandomStream::InUnitCircle() {
  while (true) {
    // Braces fix the order of the draws, left to right. Points outside the circle are redrawn,
    // which keeps the spread even but makes the number of draws vary.
    const Vec2 point{Float(-1, 1), Float(-1, 1)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

Vec3 RandomStream::InUnitSphere() {
  while (true) {
    const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
    if (SqrLength(point) <= 1) return point;
  }
}

}  // namespace tt
