#pragma once

#include "engine/services.h"

namespace tt {

/// The machine's own calendar, in its own time zone.
class SystemClock final : public WallClock {
 public:
  [[nodiscard]] LocalTime Now() const override;
};

/// Counts as reachable while any interface but the loopback is running and has an address. It sends nothing.
class SystemNetwork final : public Network {
 public:
  [[nodiscard]] bool Reachable() const override;
};

}  // namespace tt
