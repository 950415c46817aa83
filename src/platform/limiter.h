#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "platform/music_stream.h"

namespace tt {

/// Turns the mix down just before it would clip, and slowly up again. It delays the sound by 3 ms to see peaks coming.
class Limiter {
 public:
  static constexpr float kCeiling = 0.89f;  // -1 dB.

  /// Multiplies `samples` by `gain`, or by as much of it as keeps them under the ceiling.
  void Process(std::span<float> samples, float gain);

 private:
  static constexpr int kLookAhead = 128 * kSpeakers;  // Samples.

  std::array<float, kLookAhead> _delayed{};
  std::size_t _next = 0;
  float _level = 1;
  float _target = 1;  // The level that the loudest delayed sample needs.
  float _fall = 0;    // Per sample: enough to reach the target in time.
  int _hold = 0;      // Samples until the level may rise.
};

}  // namespace tt
