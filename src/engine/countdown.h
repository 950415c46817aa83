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

/// A countdown that the world counts off for a behaviour that rests out of the update walk meanwhile, and that wakes
/// it for the update of the step in which it runs out: for one that would otherwise be called every step for nothing.
/// It counts as `Countdown::Tick` does, once a step, at the start of the update walk.
class Alarm {
 public:
  Alarm() = default;
  Alarm(const Alarm&) = delete;
  Alarm& operator=(const Alarm&) = delete;
  ~Alarm() { Stop(); }

  /// `owner` must be live. A start of no time never rings, as a countdown's never runs out.
  void Start(Behaviour& owner, float seconds);
  /// Wakes the owner, if it was set.
  void Stop();
  [[nodiscard]] bool Set() const { return _place >= 0; }
  /// Seconds left, while it is set.
  [[nodiscard]] float Left() const;
  /// True in the step in which it rang.
  [[nodiscard]] bool Rang() const { return _rangInStep == TheWorld().StepCount(); }

 private:
  friend class World;

  Behaviour* _owner = nullptr;
  int _place = -1;  // In the world's list.
  std::uint64_t _rangInStep = ~std::uint64_t{0};
};

}  // namespace tt
