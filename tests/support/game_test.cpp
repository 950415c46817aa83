/*
 * Boots a game for each test and moves it on by stepping its world by hand. Scenes, templates and
 * the run loops all work on the world that the latest restart made, so references into an earlier
 * one die with it.
 */
#include "support/game_test.h"

#include "core/object_pool.h"
#include "engine/resources.h"
#include "engine/template.h"

namespace tt {

ProvidedAsset::ProvidedAsset(std::string file, std::string text)
    : _file(std::move(file)), _before(Assets().ReadFile(_file)) {
  Assets().Provide(_file, std::move(text));
}

ProvidedAsset::~ProvidedAsset() {
  Assets().Withdraw(_file);
  if (_before) Assets().Provide(_file, *_before);
}

GameTest::GameTest(Services services)
    : _options{.dataFolder = _dataFolder.Path(), .edition = WordManager::GameEdition::English, .firstScene = ""},
      _services(services) {
  Restart();
}

void GameTest::Restart(std::uint64_t seed) {
  // Assigning alone would build the new world while the old one still lived.
  _world.reset();
  _world = std::make_unique<World>(seed, _services);
  Game::Boot(_options);
  _world->Root().AddChild(Name("Pool")).Add<ObjectPool>();
}

void GameTest::OpenScene(std::string_view name) {
  TheWorld().LoadScene(name);
  TheWorld().Step();
}

Node& GameTest::Make(std::string yaml, Node* parent) {
  const ProvidedAsset file("Made.yaml", std::move(yaml));
  return Assets().Get<Template>("Made").Instantiate(parent);
}

void GameTest::RunFor(float seconds) {
  RunUntil([] { return false; }, seconds);
}

bool GameTest::RunUntil(const std::function<bool()>& done, float seconds) {
  // The time becomes a rounded number of steps. The condition is asked before each step and once
  // after the last, so 0 seconds still asks once.
  for (int steps = RoundToInt(seconds / World::kMaxStep); steps > 0; --steps) {
    if (done()) return true;
    TheWorld().Step();
  }
  return done();
}

}  // namespace tt
