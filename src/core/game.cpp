/*
 * `Boot` stores the options and loads the card tables before it opens the boot scene; `OnCreate`
 * relies on those options to open the save, which is written again on quitting.
 */
#include "core/game.h"

#include "core/card_data.h"
#include "core/file_manager.h"
#include "core/settings.h"
#include "engine/describe.h"
#include "engine/world.h"

namespace tt {

TT_DESCRIBE(Game) {}

void Game::Boot(LaunchOptions options) {
  _options = std::move(options);
  WordManager::_NewGameEdition = _options.edition.value_or(Settings::Get().edition.value_or(_options.systemEdition));
  CardData::loadCard();
  TheWorld().LoadScene("Boot");
}

void Game::OnCreate() {
  // A second instance must stop here, or it would reload the save over unsaved progress.
  if (!ClaimInstance()) return;
  node().OutliveScene();
  FileManager::InitializeData(_options.dataFolder, Settings::Get().saveKey);
  if (Display* display = TheWorld().services().display) display->KeepAwake(true);
  TheWorld().Quitting.Subscribe(this, [] { FileManager::XmlSave(); });
}

void Game::Start() {
  if (!_options.firstScene.empty()) TheWorld().LoadScene(_options.firstScene);
}

// Again, for whatever was written by those who heard of the quit after this object did.
void Game::OnDestroy() {
  if (_Instance == this && TheWorld().QuitRequested()) FileManager::XmlSave();
}

}  // namespace tt
