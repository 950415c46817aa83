#pragma once

#include "core/game.h"
#include "platform/window.h"

namespace CLI {
class App;
}

namespace tt {

/// Declares --edition, --data-dir and --size, which the game and its test bench share.
void AddLaunchOptions(CLI::App& app, LaunchOptions& launch, WindowOptions& window);

}  // namespace tt
