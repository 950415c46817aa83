/*
 * Copies the state of the running battle into plain lists, once, in the constructor; the two
 * queries then work on those lists alone. Positions and health stay as they were at that moment,
 * while the node pointers lead to the live units, so a snapshot soon grows stale.
 */
#include "bot/situation.h"

#include "battle/env_controller.h"
#include "battle/game_controller.h"
#include "units/hp.h"
#include "units/move_object.h"

namespace tt {
namespace {

constexpr float kBossMenace = 3;

Situation::Unit UnitOf(Node& node) {
  const HP& health = *node.Get<HP>();
  return {&node, node.Position(), health.ID(), health.NowHP(), health.Share()};
}

}  // namespace

Situation::Situation(const Site& site) : blocked(site.Blocked()) {
  const EnvController& level = *EnvController::_Instance;
  for (int slot = 0; slot < std::ssize(level._AllArcInScenes); ++slot) {
    Node& node = *level._AllArcInScenes[slot];
    const Unit unit = UnitOf(node);
    // The fallen are left out, but `slot` still counts them, so it goes on matching the portrait.
    if (unit.health == 0) continue;
    const PlacingRange& range = *GameController::_Instance->_ArcPlaceArea.at(slot);
    // A member that cannot be placed now is taken to be walking, and its goal is then the stored
    // destination instead of its position.
    const bool walking = !range.CanPlace();
    const Site::Place goal = site.Nearest(walking ? level._arcLocatePos[slot] : unit.position);
    squad.push_back({unit, slot, node.Get<MoveObject>()->BaseSpeed(), goal, walking});
  }
  for (Node* enemy : level.LiveMonster_E) {
    enemies.push_back({UnitOf(*enemy), enemy->Get<MoveObject>()->IsBoss() ? kBossMenace : 1});
  }
  for (const auto& card : level._FriendlyForces->Children()) {
    if (card->Active() && card->Get<HP>() != nullptr && card->Get<HP>()->NowHP() > 0) cards.push_back(UnitOf(*card));
  }
  for (const auto& pickup : level.RewardParent->Children()) {
    if (pickup->Active()) pickups.push_back(pickup->Position());
  }
}

float Situation::MenaceNear(Vec3 point, float radius) const {
  float menace = 0;
  for (const Enemy& enemy : enemies) {
    if (Distance(enemy.position, point) <= radius) menace += enemy.menace;
  }
  return menace;
}

std::optional<Vec3> Situation::Crowd(float radius, float leastMenace) const {
  if (enemies.empty()) return std::nullopt;
  const auto menace = [&](const Enemy& enemy) { return MenaceNear(enemy.position, radius); };
  // The middle is always an enemy's own position, not an average. A boss with two plain monsters
  // in the radius makes 3 + 1 + 1 = 5, which passes a `leastMenace` of 5.
  const Enemy middle = std::ranges::max(enemies, {}, menace);
  return menace(middle) >= leastMenace ? std::optional(middle.position) : std::nullopt;
}

}  // namespace tt
