#pragma once

#include "engine/services.h"

namespace tt {

/// A device whose time and network are whatever a test or a tool says.
struct StandInDevice final : WallClock, Network {
  [[nodiscard]] LocalTime Now() const override { return now; }
  [[nodiscard]] bool Reachable() const override { return online; }

  LocalTime now{2025, 3, 5, 10, 30};
  bool online = true;
};

}  // namespace tt
