#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math.h"

namespace tt {

/// A seeded stream of random numbers that is the same with every compiler and library.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 1) : _state(seed) {}

  std::uint64_t Bits();
  /// Includes `from` and excludes `to`, in either order; `from` when they are equal.
  int Int(int from, int to);
  /// Between the two bounds, both included, in either order.
  float Float(float from, float to);
  Vec2 InUnitCircle();
  Vec3 InUnitSphere();

  /// One of `items`, which must not be empty.
  template <class List>
  auto& Pick(List& items) {
    return items[Int(0, static_cast<int>(std::size(items)))];
  }

 private:
  std::uint64_t _state;
};

}  // namespace tt
