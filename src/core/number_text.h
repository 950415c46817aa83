#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tt {

/// The shortest text that reads back as `value`: with a decimal point whatever the locale, and no exponent.
std::string NumberText(float value);

/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace tt
