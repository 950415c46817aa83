#pragma once

#include "engine/layers.h"

namespace tt {

/// The sets of layers that many queries share. F is the player's side and E the enemy's.
struct LayerMaskManager {
  /// Scenery.
  static constexpr LayerSet _Env_1{Layer::Env, Layer::Forbid};
  /// Scenery and floors.
  static constexpr LayerSet _Env_2 = _Env_1 | Layer::Plane;
  /// What the terrain probes of a moving unit meet.
  static constexpr LayerSet _EnvCheck = _Env_2 | Layer::CardObj;
  /// What stops a beam.
  static constexpr LayerSet _LaserMask = _EnvCheck | Layer::BGEnv;

  static constexpr LayerSet _FriendlyBodyMask = Layer::FriendlyBody;
  static constexpr LayerSet _AssistBallMask = Layer::AssistBall;
  static constexpr LayerSet _CardObjMask = Layer::CardObj;

  /// The targets of the player's side, and those with whatever blocks its line.
  static constexpr LayerSet _F_ActMask = Layer::EnemyBody;
  static constexpr LayerSet _F_ActMask_2 = _F_ActMask | _Env_1 | Layer::CardObj;
  /// The same for the enemy.
  static constexpr LayerSet _E_ActMask{Layer::FriendlyBody, Layer::CardObj};
  static constexpr LayerSet _E_Actmask_2 = _E_ActMask | _Env_1;
  /// For an attack that hits whatever it meets first.
  static constexpr LayerSet _ShoutMask = _F_ActMask | _E_ActMask | _Env_1;

  /// Sight lines of either side.
  static constexpr LayerSet _V_Mask = _ShoutMask;
  /// Sight lines of an enemy that looks past placed cards.
  static constexpr LayerSet _V_E_Mask = _FriendlyBodyMask | _Env_1;
};

}  // namespace tt
