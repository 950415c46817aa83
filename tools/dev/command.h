#pragma once

#include <CLI/App.hpp>
#include <functional>
#include <string>
#include <vector>

namespace tt {

/// A subcommand of trowel-dev. Define one as a constant in the file that implements it:
///
///   const DevCommand kLint("lint", "Check every asset", [](CLI::App& options) -> DevCommand::Run {
///     auto strict = std::make_shared<bool>();
///     options.add_flag("--strict", *strict);
///     return [strict] { return Lint(*strict); };
///   });
struct DevCommand {
  /// Does the work, and gives the exit code. What it throws is printed, and is a failure.
  using Run = std::function<int()>;
  /// Declares the options.
  using SetUp = Run (*)(CLI::App& options);

  DevCommand(std::string commandName, std::string commandSummary, SetUp commandSetUp)
      : name(std::move(commandName)), summary(std::move(commandSummary)), setUp(commandSetUp) {
    All().push_back(this);
  }

  static std::vector<const DevCommand*>& All() {
    static std::vector<const DevCommand*> all;
    return all;
  }

  std::string name;
  std::string summary;
  SetUp setUp;
};

}  // namespace tt
