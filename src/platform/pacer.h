#pragma once

#include "platform/targets.h"

namespace tt {

/// Chooses the finer smoothing while frames are quick enough, and the cheaper one while they are not.
class Pacer {
 public:
  void Hear(float seconds, int triangles) {
    const bool eased = seconds < kQuickFrame && triangles < _trianglesWhenSlow * kEasedShare;
    const bool calledFor = _choice == Smoothing::Samples ? seconds > kSlowFrame : eased || seconds < kIdleFrame;
    _evidence = std::max(_evidence + (calledFor ? 1 : -1), 0);
    if (_evidence < kFramesToSwitch) return;
    _choice = _choice == Smoothing::Samples ? Smoothing::Filter : Smoothing::Samples;
    _trianglesWhenSlow = triangles;
    _evidence = 0;
  }

  [[nodiscard]] Smoothing Choice() const { return _choice; }

 private:
  static constexpr float kSlowFrame = 1.f / 22;  // seconds
  static constexpr float kQuickFrame = 1.f / 38;
  /// Going back takes a lighter scene too, or the choice would swing to and fro.
  static constexpr double kEasedShare = 0.7;
  /// Unless frames are so quick that something else must have held them up, as when the window was hidden.
  static constexpr float kIdleFrame = 1.f / 55;
  static constexpr int kFramesToSwitch = 12;

  Smoothing _choice = Smoothing::Samples;
  int _evidence = 0;
  int _trianglesWhenSlow = 0;
};

}  // namespace tt
