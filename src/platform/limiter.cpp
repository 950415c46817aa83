#include "platform/limiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tt {
namespace {

constexpr float kRecoverySeconds = 0.4f;  // From silence to the full level.
constexpr float kRisePerSample = 1 / (kRecoverySeconds * kSampleRate * kSpeakers);

}  // namespace

void Limiter::Process(std::span<float> samples, float gain) {
  for (float& sample : samples) {
    const float incoming = sample * gain;
    const float needed = kCeiling / std::max(std::abs(incoming), kCeiling);
    if (needed < 1) {
      _target = std::min(_target, needed);
      _fall = std::max(_fall, (_level - needed) / kLookAhead);
    }
    // A sample that has little room to spare keeps the level from rising until it has passed.
    if (needed < std::min(1.f, _level + kLookAhead * kRisePerSample)) _hold = kLookAhead + 1;

    if (_hold > 0) {
      --_hold;
      _level = std::clamp(_target, _level - _fall, _level);
    } else {
      _level = std::min(1.f, _level + kRisePerSample);
      _target = 1;
      _fall = 0;
    }
    sample = std::exchange(_delayed[_next], incoming) * _level;
    _next = (_next + 1) % _delayed.size();
  }
}

}  // namespace tt
