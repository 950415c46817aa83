/*
 * Sends each log line to one place: the innermost live `LogCapture`, or else standard error
 * through spdlog.
 */
#include "engine/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tt {
namespace {

LogCapture* capture = nullptr;

spdlog::logger MakeLogger() {
  spdlog::logger logger("trowel", std::make_shared<spdlog::sinks::stderr_sink_st>());
  logger.set_pattern("%l: %v");
  const char* level = std::getenv("TROWEL_LOG");
  logger.set_level(level != nullptr && std::string_view(level) == "debug" ? spdlog::level::debug : spdlog::level::info);
  return logger;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  if (capture != nullptr) {
    // A line below the capture's level is dropped; it reaches neither an outer capture nor
    // standard error.
    if (level >= capture->_level) capture->_lines.emplace_back(line);
    return;
  }
  // Built at the first line that is not captured, so TROWEL_LOG is read once, at that moment.
  static spdlog::logger logger = MakeLogger();
  // Indexed by `LogLevel`, so the order must match that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  logger.log(kLevels[static_cast<int>(level)], line);
}

LogCapture::LogCapture(LogLevel level) : _level(level), _outer(std::exchange(capture, this)) {}

// Captures nest like a stack and must end in the reverse order of their making.
LogCapture::~LogCapture() { capture = _outer; }

bool LogCapture::Contains(std::string_view text) const {
  return std::ranges::any_of(_lines, [text](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace tt
