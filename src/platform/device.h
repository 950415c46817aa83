#pragma once

#include <string>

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

/// The folder in which the system lets `program` keep what it saves; made if need be. Throws `PlatformError`.
std::string DataFolder(const std::string& program);
/// The user's first language, as a code such as "en" or "zh"; empty when the system does not say.
std::string SystemLanguage();

}  // namespace tt
