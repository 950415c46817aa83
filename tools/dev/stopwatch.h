#pragma once

#include <cmath>
#include <ctime>

namespace tt {

/// Measures the time since it was made.
class Stopwatch {
 public:
  /// Processor time is hardly disturbed by other programs.
  enum Clock : clockid_t {
    Wall = CLOCK_MONOTONIC,
    ThisThread = CLOCK_THREAD_CPUTIME_ID,
    AllThreads = CLOCK_PROCESS_CPUTIME_ID,
  };

  explicit Stopwatch(Clock clock = Wall) : _clock(clock), _start(Now()) {}

  [[nodiscard]] double Milliseconds() const { return Now() - _start; }

 private:
  [[nodiscard]] double Now() const {
    timespec now{};
    clock_gettime(_clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
  }

  Clock _clock;
  double _start;
};

/// As much of a measured time as is worth reporting.
inline double Tenths(double value) { return std::round(value * 10) / 10; }

}  // namespace tt
