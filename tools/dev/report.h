#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <nlohmann/json.hpp>

namespace tt {

/// Prints one line of a command's results, at once and whole, so that runs side by side can share a pipe.
inline void Report(const nlohmann::ordered_json& report) {
  fmt::print("{}\n", report.dump());
  std::fflush(stdout);
}

}  // namespace tt
