/*
 * Compares parts of the running game's state that have to agree, and throws GameFault at the first
 * contradiction. Check goes from the general to the particular: log, gold and time scale are
 * tested with or without a battle scene, while the rest read the battle singletons and so wait
 * until EnvController exists. The count of untouched frames carries over from one call to the
 * next, so Check has to run once a frame.
 */
#include "bot/watchdog.h"

#include "battle/energy_value.h"
#include "battle/env_controller.h"
#include "battle/game_controller.h"
#include "battle/monster_waves.h"
#include "bot/battle_gestures.h"
#include "core/file_manager.h"
#include "core/my_const.h"
#include "engine/paths.h"
#include "engine/world.h"
#include "units/hp.h"

namespace tt {
namespace {

using enum GameController::NewState;

template <class... Args>
void Require(bool sound, fmt::format_string<Args...> fault, const Args&... args) {
  // The message is put together only on failure, but the arguments are evaluated on each call.
  if (!sound) throw GameFault(fmt::vformat(fault, fmt::make_format_args(args...)));
}

void CheckUnit(const Node& unit) {
  constexpr Vec3 kFarthest{Board::kMaxX + Board::kCell, 10, Board::kMaxZ + Board::kCell};
  const std::string& name = unit.GetName().Text();
  const Vec3 at = unit.Position();
  const HP& health = *unit.Get<HP>();
  Require(unit.Active(), "{} is listed, but is back in the pool", name);
  // Comparing the absolute value bounds both directions at once, and a NaN coordinate fails too,
  // since it compares false.
  Require(glm::all(glm::lessThanEqual(glm::abs(at), kFarthest)), "{} is at {}, {}, {}", name, at.x, at.y, at.z);
  Require(health.NowHP() >= 0 && health.NowHP() <= health.MaxHP(), "{} has {} hit points of {}", name, health.NowHP(),
          health.MaxHP());
}

}  // namespace

void Watchdog::Check() {
  // The captured lines are not cleared here, so one logged warning fails each later check as well.
  if (!_log.Lines().empty()) throw GameFault("the log says: " + _log.Lines().front());
  Require(!FileManager::LoadXML_Normal(MyConst::AllGold).starts_with('-'), "the gold is negative");
  if (TheWorld().QuitRequested()) return;
  CheckTimeScale();
  if (EnvController::_Instance == nullptr) return;

  const float energy = EnergyValue::_Instance->Energy();
  Require(energy >= 0 && energy <= EnergyValue::kFull, "the energy is {}", energy);
  CheckInput();
  CheckScreens();
  if (EnvController::_Instance->Fighting()) CheckUnits();
}

void Watchdog::CheckTimeScale() {
  const float scale = TheWorld().TimeScale();
  const bool paused = EnvController::_Instance != nullptr && EnvController::_Instance->IsPause();
  const bool holding = GameController::_Instance != nullptr && GameController::_Instance->HeldCard() != nullptr;
  // Must come first: the next test lets a pause win over a held card and would not notice both at
  // once.
  Require(!paused || !holding, "a card is held while the game is paused");
  Require(paused    ? scale == 0
          : holding ? scale > 0 && scale < 1
                    : scale == 1,
          "the time scale is {} (paused: {}, holding a card: {})", scale, paused, holding);
}

void Watchdog::CheckInput() {
  const GameController& input = *GameController::_Instance;
  const GameController::NewState state = input.GameState();
  const bool needsCard = state == CardReady || state == SetCardPos || state == SetCardDir;
  // Works both ways: a card held in a state that needs none is as wrong as a missing one.
  Require(needsCard == (input.HeldCard() != nullptr), "the hand does not fit input state {}", static_cast<int>(state));

  // Counted in all states. One frame without a touch is let through, so that the input can react
  // to the lifted finger; the second in a row fails.
  _untouchedFrames = TheWorld().input().TouchCount() == 0 ? _untouchedFrames + 1 : 0;
  const bool needsFinger = state == SetCardPos || state == SelectionArcs || state == SetArcPos;
  Require(!needsFinger || _untouchedFrames < 2, "input state {} outlasts every touch", static_cast<int>(state));
}

void Watchdog::CheckScreens() {
  const auto shows = [](std::string_view panel) { return TheWorld().Root().Find(panel)->Active(); };
  // The medal map and the rewards lie over another panel, or take its place.
  const int panels = shows("BattlePanel") + (shows("LevelSelection") || shows("MedalMap")) + shows("Deck") +
                     (shows("CardDraw") || shows("Rewards")) + shows("LevelOver");
  Require(panels == 1, "{} panels are showing", panels);
  Require(!EnvController::_Instance->Fighting() || shows("BattlePanel"), "a battle runs behind a menu");
  // An open child of PauseMenu counts as the menu; the node itself is not asked.
  const bool menu = std::ranges::any_of(BattleControl("PauseMenu").Children(), &Node::Active);
  Require(menu == EnvController::_Instance->IsPause(), "the pause and its menu are out of step");
}

void Watchdog::CheckUnits() {
  const EnvController& level = *EnvController::_Instance;
  for (const auto* units : {&level._AllArcInScenes, &level.LiveMonster_E, &level.LiveMonster_F}) {
    for (const Node* unit : *units) CheckUnit(*unit);
  }
  // With 5 enemies listed and a fission count of 2, the waves must still count at least 3. They
  // may count more.
  const auto counted = std::ssize(level.LiveMonster_E) - level._FissionCount_E;
  Require(level.Waves().LeftMonsterCount() >= counted, "{} enemies are on the board, but the waves count {}", counted,
          level.Waves().LeftMonsterCount());
  Require(level._FissionCount_E >= 0 && level._FissionCount_F >= 0, "fewer than no seedlings are counted");
}

}  // namespace tt
