#pragma once

#include <optional>
#include <string>

#include "core/word_manager.h"
#include "engine/behaviour.h"

namespace tt {

/// What the program knows at start-up and the game cannot find out for itself.
struct LaunchOptions {
  /// The save lies in a folder under this one.
  std::string dataFolder;
  /// From the command line; it wins over the settings, which win over the system's language.
  std::optional<WordManager::GameEdition> edition;
  WordManager::GameEdition systemEdition = WordManager::GameEdition::English;
  /// Opened in the first step. Empty: stay in the boot scene.
  std::string firstScene = "Logo";
};

/// The bootstrap object: it loads the tables and the save, opens the first scene, and lasts as long as the world.
class Game final : public Behaviour, public SceneSingleton<Game> {
  TT_BEHAVIOUR(Game, Behaviour);

 public:
  /// Opens the boot scene in the current world. Faulty settings or tables throw a `ContentError` of one line, before
  /// any file is changed.
  static void Boot(LaunchOptions options);

 private:
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;

  static inline LaunchOptions _options;
};

}  // namespace tt
