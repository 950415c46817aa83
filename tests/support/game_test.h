#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/files.h"
#include "core/game.h"
#include "engine/world.h"

namespace tt {

/// Makes an asset file read as another text for as long as it lives.
class ProvidedAsset {
 public:
  ProvidedAsset(std::string file, std::string text);
  ~ProvidedAsset();
  ProvidedAsset(const ProvidedAsset&) = delete;
  ProvidedAsset& operator=(const ProvidedAsset&) = delete;

 private:
  std::string _file;
  std::optional<std::string> _before;
};

/// The real game with no display: booted in English on a new save in a folder of its own, with an object pool.
class GameTest : public testing::Test {
 protected:
  explicit GameTest(Services services = {});

  /// Ends the game without quitting, as a kill would, and boots it again with `_options` on the same folder.
  void Restart(std::uint64_t seed = 1);
  /// Replaces the scene, and so the pool, and runs the first step.
  static void OpenScene(std::string_view name);
  /// A copy of a template written in the test.
  static Node& Make(std::string yaml, Node* parent = nullptr);

  /// Runs the steps of that much real time.
  static void RunFor(float seconds);
  /// Runs until `done`, for at most that much real time. False when the time ran out.
  static bool RunUntil(const std::function<bool()>& done, float seconds);

  TemporaryFolder _dataFolder;
  LaunchOptions _options;
  Services _services;
  std::unique_ptr<World> _world;
};

}  // namespace tt
