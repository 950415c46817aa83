#pragma once

#include <vector>

#include "bot/site.h"
#include "engine/node.h"

namespace tt {

/// What one glance at the battle shows.
struct Situation {
  struct Unit {
    Node* node = nullptr;
    Vec3 position{0};
    int id = 0;
    int health = 0;
    /// Of its full health.
    float share = 0;
  };
  struct Member : Unit {
    /// Its portrait, from 0.
    int slot = 0;
    float speed = 0;
    /// Where it stands, or is walking to.
    Site::Place goal = 0;
    bool walking = false;
  };
  struct Enemy : Unit {
    /// In plain monsters.
    float menace = 1;
  };

  explicit Situation(const Site& site);

  /// The menace of the enemies within `radius` of a point.
  [[nodiscard]] float MenaceNear(Vec3 point, float radius) const;
  /// The middle of the thickest crowd of that radius, if it has that much menace.
  [[nodiscard]] std::optional<Vec3> Crowd(float radius, float leastMenace) const;

  /// Those still standing.
  std::vector<Member> squad;
  std::vector<Enemy> enemies;
  std::vector<Unit> cards;
  std::vector<Vec3> pickups;
  Site::Places blocked;
};

}  // namespace tt
