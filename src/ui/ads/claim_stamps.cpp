/*
 * Writes claim times as short text stamps and works out from them how long a reward must still
 * wait. All sums are in minutes of the local day, and an unreadable stamp gives 0, so the reward
 * is due.
 */
#include "ui/ads/claim_stamps.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "core/number_text.h"

namespace tt {
namespace {

// In minutes.
constexpr int kHour = 60;
constexpr int kDay = 24 * kHour;

std::optional<int> NumberUpTo(std::string_view text, int highest) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Without the check on `end`, "5x" would pass as 5, since from_chars stops quietly at the first
  // character it cannot use.
  if (error != std::errc() || end != text.data() + text.size() || number < 0 || number > highest) return std::nullopt;
  return number;
}

int MinuteOfDay(const LocalTime& time) { return time.hour * kHour + time.minute; }

}  // namespace

std::string HourStamp(const LocalTime& now) { return fmt::format("{:02}/{:02}/{:02}", now.day, now.hour, now.minute); }

std::string DayStamp(const LocalTime& now) { return fmt::format("{:02}/{:02}", now.day, now.month); }

int MinutesToHourReward(std::string_view stamp, const LocalTime& now) {
  const std::vector<std::string_view> fields = Split(stamp, '/');
  if (fields.size() != 3) return 0;
  const std::optional<int> day = NumberUpTo(fields[0], 31);
  const std::optional<int> hour = NumberUpTo(fields[1], 23);
  const std::optional<int> minute = NumberUpTo(fields[2], 59);
  if (!day || !hour || !minute) return 0;
  // Claimed at 23:50 and read at 00:10 the next day: 10 - 1430 + 1440 = 20 minutes passed, so 40
  // remain.
  const int passed = MinuteOfDay(now) - (*hour * kHour + *minute) + (*day == now.day ? 0 : kDay);
  return std::max(kHour - passed, 0);
}

int MinutesToDayReward(std::string_view stamp, const LocalTime& now) {
  // At 23:15 this is 1440 - 1395 = 45. It stays at 1 or more until the date changes.
  return stamp == DayStamp(now) ? kDay - MinuteOfDay(now) : 0;
}

}  // namespace tt
