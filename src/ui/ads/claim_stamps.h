#pragma once

// The times at which the hourly and the daily reward were last claimed, as the save holds them. A stamp that cannot be
// read counts as none.

#include <string>
#include <string_view>

#include "engine/services.h"

namespace tt {

/// "DD/HH/MM".
std::string HourStamp(const LocalTime& now);
/// "DD/MM".
std::string DayStamp(const LocalTime& now);

/// Minutes until the hourly reward; 0 when it is due. Any other day of the month counts as the next one.
int MinutesToHourReward(std::string_view stamp, const LocalTime& now);
/// Minutes until the daily reward; 0 when it is due.
int MinutesToDayReward(std::string_view stamp, const LocalTime& now);

}  // namespace tt
