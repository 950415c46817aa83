#pragma once

#include "projectiles/bullet.h"
#include "units/hp.h"
#include "units/land_move.h"

namespace tt {

/// How a rolling bomb gets about: straight on while it can, over ramps and along the upper floor like any walker.
class RollerBombMove final : public LandMove {
  TT_BEHAVIOUR(RollerBombMove, LandMove);

 public:
  RollerBombMove() { _canUpSlide = true; }

  void Begin(float speed);
  /// Starts the next step, if the last is over. False when it is boxed in.
  bool RollOn();

  // It keeps its launcher's speed, whatever lands on it.
  void ReduceMoveSpeed(int /*grade*/) override {}
  void Strengthen(int /*seconds*/) override {}
};

/// A bomb that rolls about the board until it touches a unit, is hurt or is boxed in. It sets off others of its kind.
class RollerBomb final : public Bullet {
  TT_BEHAVIOUR(RollerBomb, Bullet);

 public:
  RollerBomb();
  void UnspawnExp();

 private:
  void FireStart() override;
  void Fly() override;

  RollerBombMove* _move = nullptr;
  bool _exploding = false;
};

/// The hit points of a rolling bomb: any damage sets off the `RollerBomb` beside it. Without one, nothing hurts it.
class RollerBombHP final : public HP {
  TT_BEHAVIOUR(RollerBombHP, HP);

 public:
  void ChangeHP(int change, MyConst::AttackType type) override;

 private:
  void Activate(const CardValues&) override {}
};

}  // namespace tt
