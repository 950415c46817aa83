/*
 * Wraps map text in an environment template, either built directly as a board or laid over a
 * numbered level's file.
 */
#include "support/test_map.h"

#include <fmt/core.h>

#include "engine/paths.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "engine/world.h"

namespace tt {
namespace {

std::string EnvironmentText(std::string_view mapText, bool onlyDown) {
  std::string quoted;
  // A raw line break in a double-quoted YAML string would be folded into a space and join two map
  // rows.
  for (const char sign : mapText) quoted += sign == '\n' ? std::string("\\n") : std::string(1, sign);
  return fmt::format("map: \"{}\"\nbehaviours:\n  LevelEnvData: {{OnlyDown: {}}}\n", quoted, onlyDown);
}

}  // namespace

Node& BuildBoard(std::string_view mapText) {
  Assets().Provide("TestBoard.yaml", EnvironmentText(mapText, true));
  Node& board = Assets().Get<Template>("TestBoard").Instantiate();
  // The scan has to follow the instantiation, which brings the colliders.
  TheWorld().paths().Rescan();
  return board;
}

ScopedMap::ScopedMap(std::string_view mapText, bool onlyDown, int number)
    : _environment(fmt::format("Env/Env{}.yaml", number), EnvironmentText(mapText, onlyDown)) {}

}  // namespace tt
