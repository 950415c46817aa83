#pragma once

#include <algorithm>

#include "engine/routine.h"
#include "engine/world.h"

namespace tt {

/// Seconds of game time that are left until something may happen. It only moves when its owner counts.
class Countdown {
 public:
  Countdown() = default;
  explicit Countdown(float seconds) : _left(seconds) {}

  void Start(float seconds) { _left = seconds; }
  void Extend(float seconds) { _left += seconds; }
  void Clear() { _left = 0; }
  [[nodiscard]] bool Running() const { return _left > 0; }
  [[nodiscard]] float Left() const { return _left; }

  /// Counts this step off. True in the one step in which it runs out.
  bool Tick() {
    if (!Running()) return false;
    _left = std::max(_left - DeltaTime(), 0.f);
    return !Running();
  }
  /// Counts every step off, beginning with this one, until it has run out. It may be started anew meanwhile.
  Routine Elapse() {
    for (Tick(); Running(); Tick()) co_await NextStep();
  }

 private:
  float _left = 0;
};

}  // namespace tt
