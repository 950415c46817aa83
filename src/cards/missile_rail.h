#pragma once

#include "projectiles/bullet.h"

namespace tt {

/// Holds a launcher's next missile where it can be seen, and slides a new one into place after every shot.
class MissileRail {
 public:
  /// A new missile appears `depth` behind the muzzle.
  explicit MissileRail(float depth = 0.5f) : _depth(depth) {}

  /// For the launcher to start, at its activation and after each `Fire`.
  Routine Loaded(Pooled kind, Node* muzzle);
  [[nodiscard]] bool IsLoaded() const { return !Loading && _WhatShotMissile; }
  void Fire(const Shot& shot);
  /// Returns the missile that it holds, if any, to the pool.
  void Unload();

 private:
  Routine SlideTo(Vec3 place);
  /// Takes the missile off the muzzle. Null when there is none.
  Node* Release();

  float _depth;
  NodeRef _WhatShotMissile;
  bool Loading = false;
};

}  // namespace tt
