#pragma once

// Small behaviours that bring an environment to life. None holds any state of the game.

#include "engine/behaviour.h"
#include "engine/material.h"

namespace tt {

class Camera;
class Projector;

/// Turns about its own up axis: a radar dish, a turntable.
class Rotateing1 final : public Behaviour {
  TT_BEHAVIOUR(Rotateing1, Behaviour);

 private:
  void Update() override;

  float _rotateSpeed = 0;  // Degrees a second.
};

/// Turns about any axis of its own: a gear, a water wheel.
class Rotateing2 final : public Behaviour {
  TT_BEHAVIOUR(Rotateing2, Behaviour);

 private:
  void Update() override;

  Vec3 _rotate = kUp;
  float _speed = 0;  // Degrees a second.
};

/// Makes the glowing parts of its node's view blink.
class PingPangLoop final : public Behaviour {
  TT_BEHAVIOUR(PingPangLoop, Behaviour);

 private:
  void OnCreate() override;
  void Update() override;

  Material* _mat = nullptr;
  float _speed = 2;  // The running phase.
};

/// Turns the picture that a projector throws on the ground.
class ProjectorEffect final : public Behaviour {
  TT_BEHAVIOUR(ProjectorEffect, Behaviour);

 public:
  /// Sets the picture's strength by `FactorLerp`.
  void TwinkleLerp();

 private:
  void Update() override;

  Projector* _projector = nullptr;
  float Speed = 10;  // Degrees a second.
  float FactorLerp = 0.5f;
};

/// Has its node's projector throw the outlines of units and cards, as a lamp straight above them would.
class ShadowProjector final : public Behaviour {
  TT_BEHAVIOUR(ShadowProjector, Behaviour);

 private:
  void Start() override;

  Camera* _lightCamera = nullptr;
};

/// Merges the still meshes at and under its node into one draw. The node must stand unturned at the origin.
class CombineMeshes : public Behaviour {
  TT_BEHAVIOUR(CombineMeshes, Behaviour);

 protected:
  void Start() override;
};

/// The same, but the whole takes its material from the parts, where a plain combiner keeps its own.
class Combine_Test final : public CombineMeshes {
  TT_BEHAVIOUR(Combine_Test, CombineMeshes);

 private:
  void Start() override;
};

}  // namespace tt
