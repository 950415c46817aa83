#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace tt {

enum class LogLevel { Debug, Info, Warning, Error };

/// Writes one line of the developer log to standard error. Debug lines show only with TROWEL_LOG=debug.
void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, const Args&... args) {
  WriteLog(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogInfo(fmt::format_string<Args...> format, const Args&... args) {
  WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, const Args&... args) {
  WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, const Args&... args) {
  WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// While it lives, keeps the log's lines from `level` up in place of printing them. For tests and tools.
class LogCapture {
 public:
  explicit LogCapture(LogLevel level = LogLevel::Debug);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  [[nodiscard]] const std::vector<std::string>& Lines() const { return _lines; }
  [[nodiscard]] bool Contains(std::string_view text) const;

 private:
  friend void WriteLog(LogLevel level, std::string_view line);

  LogLevel _level;
  LogCapture* _outer;
  std::vector<std::string> _lines;
};

}  // namespace tt
