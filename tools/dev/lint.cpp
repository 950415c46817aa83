/*
 * Boots the game on an empty save, loads every template and runs the registered checks over them.
 * Whatever goes wrong in any step, thrown, logged or reported by a check, ends up in one list, and
 * the command fails when that list is not empty. Checks register themselves from constants in
 * other files before main starts, and reach the templates through the Lint they are given. Loading
 * has to come first, since the checks see only the templates that loaded.
 */
#include "dev/lint.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "core/card_data.h"
#include "core/files.h"
#include "core/game.h"
#include "dev/command.h"
#include "dev/report.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/world.h"

namespace tt {
namespace {

/// Every other YAML file is a template that must load by itself.
constexpr std::string_view kNoTemplates[] = {"bases/",  "maps/",  "models/",   "music/",  "rigs/",
                                             "sounds/", "texts/", "Textures/", "themes/", "settings"};
/// The behaviours that only code adds to a node.
constexpr std::string_view kAddedByCode[] = {"CamerFogCtrl_Env13", "MeshView"};

// The map is made at the first call, so a check in any file can register whatever order the files'
// constants are built in. It is sorted, so checks run in the order of their names, and a second
// check under a name already taken would be dropped.
std::map<std::string_view, void (*)(Lint&)>& Checks() {
  static std::map<std::string_view, void (*)(Lint&)> checks;
  return checks;
}

void Visit(const NodePlan& node, const std::function<void(const BehaviourPlan&)>& visit) {
  std::ranges::for_each(node.behaviours, visit);
  for (const NodePlan& child : node.children) Visit(child, visit);
}

int RunLintCommand() {
  const TemporaryFolder dataFolder;
  World world;
  Lint lint;
  // A boot that throws does not end the command: the error is kept, the checks are left out, and
  // the report still comes with counts of 0.
  const bool booted = lint.Try([&] { Game::Boot({.dataFolder = dataFolder.Path(), .firstScene = ""}); });
  if (booted) lint.Run();
  const std::vector<std::string>& errors = lint.Errors();
  for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);

  const std::vector<int> ids = booted ? CardData::Ids() : std::vector<int>();
  const auto cards = [&](bool (*isKind)(int)) {
    // Counts the cards whose template loaded, so a broken template lowers the figure as well as
    // adding an error.
    return std::ranges::count_if(ids, [&](int id) { return isKind(id) && lint.Loaded(CardData::TemplatePath(id)); });
  };
  const nlohmann::ordered_json report = {
      {"errors", errors.size()},
      {"weapons", cards(CardData::IsWeaponId)},
      {"archaeologists", cards(CardData::IsArcId)},
      {"skills", cards(CardData::IsSkillId)},
      {"monsters", cards(CardData::IsMonsterId)},
      {"maps",
       std::ranges::count_if(lint.Templates(), [](const auto& entry) { return entry.first.starts_with("Env/"); })},
      {"unused_behaviours", booted ? lint.UnusedBehaviours() : std::vector<std::string>()}};
  Report(report);
  return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

const DevCommand kLint("lint", "Check every asset, table row and map",
                       [](CLI::App&) -> DevCommand::Run { return RunLintCommand; });

}  // namespace

Lint::Check::Check(std::string_view name, void (*run)(Lint&)) { Checks().emplace(name, run); }

void Lint::Run() {
  for (const std::string& path : Assets().List("")) {
    if (std::ranges::any_of(kNoTemplates, [&](std::string_view start) { return path.starts_with(start); })) continue;
    // Each template has its own Try, so one that fails does not keep the rest from loading. Get
    // throws before the entry is added, which is why Loaded gives null for it.
    Try([&] { _templates.emplace(path, &Assets().Get<Template>(path)); });
  }
  for (const auto& check : Checks()) Try([&] { check.second(*this); });
}

// A step that only warns still returns true, though its warnings are added to the errors.
bool Lint::Try(const std::function<void()>& step) {
  const LogCapture warnings(LogLevel::Warning);
  const bool finished = _errors.Try(step);
  for (const std::string& line : warnings.Lines()) _errors.Add(line);
  return finished;
}

const Template* Lint::Loaded(const std::string& path) const {
  const auto found = _templates.find(path);
  return found == _templates.end() ? nullptr : found->second;
}

void Lint::ForEachBehaviour(const std::function<void(const BehaviourPlan&)>& visit) const {
  for (const auto& [path, loaded] : _templates) Visit(loaded->Plan(), visit);
}

std::vector<std::string> Lint::UnusedBehaviours() const {
  std::set<std::string_view> used(std::begin(kAddedByCode), std::end(kAddedByCode));
  ForEachBehaviour([&](const BehaviourPlan& behaviour) {
    // A class counts as used when a class derived from it stands in a template, because the whole
    // lineage is added.
    for (const BehaviourClass* kind : behaviour.kind->lineage) used.insert(kind->name);
  });
  std::vector<std::string> unused;
  for (const BehaviourClass* kind : BehaviourClass::All()) {
    // Classes without a make function cannot be put on a node, so they are not reported.
    if (kind->make != nullptr && !used.contains(kind->name)) unused.push_back(kind->name);
  }
  return unused;
}

}  // namespace tt
