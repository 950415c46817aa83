#pragma once

#include <fmt/core.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace tt {

/// To the two decimals that are worth reading.
inline double Rounded(double value) { return std::round(value * 100) / 100; }

/// Prints one line of a command's results, at once and whole, so that runs side by side can share a pipe.
inline void Report(const nlohmann::ordered_json& report) {
  fmt::print("{}\n", report.dump());
  std::fflush(stdout);
}

}  // namespace tt
