#pragma once

// The moving parts of the logo and title scenes. Each plays once.

#include "engine/node.h"
#include "engine/sound.h"

namespace tt {

/// A model that stays hidden for a while, and then lands in a puff of dust.
class LandingPiece : public Behaviour {
  TT_BEHAVIOUR(LandingPiece, Behaviour);

 protected:
  LandingPiece() = default;

  /// Waits for a time between the two of `seconds`.
  Routine Land(Vec2 seconds, Vec3 puffOffset);

 private:
  void OnCreate() override;
};

/// A letter of the logo.
class LogoEffect final : public LandingPiece {
  TT_BEHAVIOUR(LogoEffect, LandingPiece);

  void Start() override;
};

/// A card that is set down on the title screen's dig site.
class StartButtonCube final : public LandingPiece {
  TT_BEHAVIOUR(StartButtonCube, LandingPiece);

  void Start() override { StartRoutine(Deliver()); }
  Routine Deliver();

  SoundClip _delivery;
};

/// Tosses the emblem up, and lets it fall to the world's origin.
class LogoEffect_2 final : public Behaviour {
  TT_BEHAVIOUR(LogoEffect_2, Behaviour);

  void OnCreate() override { Show(false); }
  void Start() override { StartRoutine(Toss()); }
  void Show(bool shown) const;
  Routine Toss();

  /// The emblem.
  Node* _myRenderer = nullptr;
  Node* _Effect = nullptr;
};

/// A block of the wall before the title screen's dig site. The farther from the middle, the later it flies off.
class StartWallEffect final : public Behaviour {
  TT_BEHAVIOUR(StartWallEffect, Behaviour);

  void Start() override { StartRoutine(FlyAway()); }
  Routine FlyAway();
};

}  // namespace tt
