#pragma once

// What keeps the screens alive. All of it is only for show, and runs on real time.

#include <vector>

#include "core/object_pool.h"
#include "engine/widgets/widget.h"

namespace tt {

class Camera;

/// Brings its widget in, with a small overshoot, whenever it is shown.
class Entrance final : public Behaviour {
  TT_BEHAVIOUR(Entrance, Behaviour);

  void OnCreate() override;
  void OnEnable() override;
  void Animate() override;
  void Show(float progress) const;

  /// Where it starts, in units from its place, and at what size.
  Vec2 _from{0};
  float _scale = 1;
  // In seconds. A member of a series waits `_stagger` longer for each of its number.
  float _length = 0.3f;
  float _delay = 0;
  float _stagger = 0;

  Widget* _widget = nullptr;
  Vec2 _home{0};
  float _time = 0;
};

/// A cover that fades away once, as a scene opens.
class Curtain final : public Behaviour {
  TT_BEHAVIOUR(Curtain, Behaviour);

  void Animate() override;
};

/// Turns, rocks, bobs or throbs for ever.
class Flourish final : public Behaviour {
  TT_BEHAVIOUR(Flourish, Behaviour);

  void OnCreate() override;
  void Animate() override;

  /// Degrees a second.
  Vec3 _spin{0};
  // To and fro, once in `_period` seconds: degrees, a share of its size, and for a widget units and a share of its
  // alpha.
  Vec3 _rock{0};
  float _throb = 0;
  Vec2 _bob{0};
  float _blink = 0;
  float _period = 2;

  Pose _rest;
  Vec2 _home{0};
  float _time = 0;
};

/// A model that acts a part outside a battle: it holds some clips, and now and then plays another.
class Performer final : public Behaviour {
  TT_BEHAVIOUR(Performer, Behaviour);

  void OnEnable() override;
  Routine Perform();

  std::vector<Name> _holds;
  Name _trigger;
  /// The least and the most seconds between two triggers.
  Vec2 _every{1, 2};
  /// Shown at `_muzzle` with each trigger.
  Pooled _effect;
  Node* _muzzle = nullptr;
};

/// Makes the image on its node show what a camera films.
class CameraFeed final : public Behaviour {
  TT_BEHAVIOUR(CameraFeed, Behaviour);

  void OnCreate() override;
  void Animate() override;

  Camera* _camera = nullptr;
};

}  // namespace tt
