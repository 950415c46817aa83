/*
 * Binds the shared command-line options to the launch and window settings. The callbacks capture
 * both structs by reference, so these must outlive the parsing of `app`.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "engine/content.h"

namespace tt {
namespace {

constexpr int kLeastSide = 240;  // pixels
constexpr int kMostSide = 8192;

void ReadSize(std::string_view text, WindowOptions& window) {
  const std::size_t cross = text.find('x');
  // Text that is not a number counts as 0, which the range test below refuses. Without an 'x' the
  // height is 0 too, so "800" fails like "800x".
  window.width = ParseInt(text.substr(0, cross)).value_or(0);
  window.height = cross == std::string_view::npos ? 0 : ParseInt(text.substr(cross + 1)).value_or(0);
  // The smaller side is held to the lower limit and the larger to the upper: 1280x200 fails
  // because 200 is under 240.
  if (std::min(window.width, window.height) >= kLeastSide && std::max(window.width, window.height) <= kMostSide) return;
  throw CLI::ValidationError("--size", "write it as 1280x720, each side from " + std::to_string(kLeastSide) + " to " +
                                           std::to_string(kMostSide));
}

}  // namespace

void AddLaunchOptions(CLI::App& app, LaunchOptions& launch, WindowOptions& window) {
  using Edition = WordManager::GameEdition;
  const auto setEdition = [&launch](const std::string& name) {
    // The IsMember check runs before this callback, so a name other than "chinese" can be nothing
    // but "english" here.
    launch.edition = name == "chinese" ? Edition::Chinese : Edition::English;
  };
  const auto setSize = [&window](const std::string& size) { ReadSize(size, window); };
  app.add_option_function<std::string>("--edition", setEdition, "The language of the texts")
      ->check(CLI::IsMember({"chinese", "english"}));
  app.add_option("--data-dir", launch.dataFolder, "Keep the save under this folder")->type_name("DIR");
  app.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
}

}  // namespace tt
