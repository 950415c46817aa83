/*
 * Tries a whole number first, then a fraction, then a flag, so "2" becomes an int.
 */
#include "engine/message.h"

namespace tt {

void Read(const Value& value, MessageArg& out) {
  if (const std::optional<int> whole = ParseInt(value.Text())) {
    out = *whole;
  } else if (const std::optional<float> number = ParseFloat(value.Text())) {
    out = *number;
  } else {
    out = value.As<bool>();
  }
}

}  // namespace tt
