#pragma once

#include <vector>

#include "core/reusable_object.h"
#include "engine/node.h"

namespace tt {

class Line;

/// An effect that goes back to the pool some seconds of game time after it was begun.
class TimedEffect : public ReusableObject {
  TT_BEHAVIOUR(TimedEffect, ReusableObject);

 public:
  void OnUnspawn() override { _IsEnable = false; }

 protected:
  explicit TimedEffect(float lifetime) : _delayedTime(lifetime) {}

  /// Starts its life, or starts it over.
  void Begin();
  /// Called each step of its life, before the time is counted.
  virtual void WhileRunning() {}

  float _delayedTime;

 private:
  void Update() final;

  float _Time = 0;
  bool _IsEnable = false;
};

/// A spark or a puff of smoke, whose life begins when it is taken from the pool.
class DelayedUnspawn : public TimedEffect {
  TT_BEHAVIOUR(DelayedUnspawn, TimedEffect);

 public:
  explicit DelayedUnspawn(float lifetime = 2) : TimedEffect(lifetime) {}
  void OnSpawn() override { Begin(); }
};

/// A scatter gun's blast, which shows its hit volume for the first part of its life.
class DelayedUnspawnShotGun final : public DelayedUnspawn {
  TT_BEHAVIOUR(DelayedUnspawnShotGun, DelayedUnspawn);

 public:
  DelayedUnspawnShotGun() : DelayedUnspawn(0.8f) {}
  void OnSpawn() override;

 private:
  void WhileRunning() override;

  Node* BulletCollision = nullptr;
  float BulletColdTime = 0.4f;
  float BulletTime = 0;
};

/// The burst of an ice strike, sized to its range.
class Ice_Effect final : public DelayedUnspawn {
  TT_BEHAVIOUR(Ice_Effect, DelayedUnspawn);

 public:
  void SetRange(float Range);

 private:
  std::vector<Node*> _Objs;
  float _Ratio = 1;  // Scale for each unit of range.
};

/// A glow that stays on a unit, and ends early when the unit is gone.
class FollowEffect final : public TimedEffect {
  TT_BEHAVIOUR(FollowEffect, TimedEffect);

 public:
  FollowEffect() : TimedEffect(2) {}
  void EffectStart(Node* FollowTarget);

 private:
  void WhileRunning() override;

  NodeRef _target;
};

/// The tracer of a shot that hits at once.
class ShotLine final : public TimedEffect {
  TT_BEHAVIOUR(ShotLine, TimedEffect);

 public:
  ShotLine() : TimedEffect(0.2f) {}
  void ShotStart(Vec3 start, Vec3 end);
  void OnUnspawn() override;

 private:
  Line* _laserShotLine = nullptr;
};

}  // namespace tt
