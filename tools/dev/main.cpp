/*
 * Adds each DevCommand as a subcommand, parses the arguments, then runs the chosen one. Its result
 * becomes the exit code, and an exception gives 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>

#include "dev/command.h"

int main(int argc, char** argv) {
  using tt::DevCommand;
  CLI::App app("The test bench of Trowel & Turret");
  app.require_subcommand(1);

  DevCommand::Run chosen;
  std::ranges::sort(DevCommand::All(), {}, &DevCommand::name);
  for (const DevCommand* command : DevCommand::All()) {
    CLI::App* options = app.add_subcommand(command->name, command->summary);
    // setUp runs for every command, before parsing; the callback only notes the choice.
    options->callback([&chosen, run = command->setUp(*options)] { chosen = run; });
  }
  CLI11_PARSE(app, argc, argv);

  try {
    return chosen();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
