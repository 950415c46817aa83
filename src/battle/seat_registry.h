#pragma once

#include <algorithm>
#include <vector>

#include "engine/math.h"

namespace tt {

/// The points taken by placed cards and laid mines. They are compared exactly, and one may be taken twice.
class SeatRegistry {
 public:
  void Add(Vec3 seat) { _CardSeatPos.push_back(seat); }
  void Remove(Vec3 seat) {
    if (const auto found = std::ranges::find(_CardSeatPos, seat); found != _CardSeatPos.end())
      _CardSeatPos.erase(found);
  }
  [[nodiscard]] bool Taken(Vec3 seat) const { return std::ranges::find(_CardSeatPos, seat) != _CardSeatPos.end(); }
  void Clear() { _CardSeatPos.clear(); }

 private:
  std::vector<Vec3> _CardSeatPos;
};

}  // namespace tt
