#pragma once

#include "projectiles/bullet.h"

namespace tt {

/// Something thrown on a steep arc, which comes down on its target point in under a second.
class ArcingShot : public Bullet {
  TT_BEHAVIOUR(ArcingShot, Bullet);

 protected:
  using Bullet::Bullet;

  void FireStart() override;
  void AdvanceOnArc();

 private:
  void Pitch();

  Vec3 moveDirection{0};
  float _flightTime = 0;
  float time = 0;  // Flown so far.
};

/// A thrown spear.
class SpearBullet final : public ArcingShot {
  TT_BEHAVIOUR(SpearBullet, ArcingShot);

  void Fly() override;
};

/// A thrown seed pod, which lies where it lands until someone comes near.
class EXPFlower final : public ArcingShot {
  TT_BEHAVIOUR(EXPFlower, ArcingShot);

 public:
  EXPFlower() : ArcingShot(kUsualLife, 10) {}

 private:
  void FireStart() override;
  void Fly() override;
  void Expire() override;
  void Strike(Node& body) override { Hurt(body); }
  bool Land();
  void ExpCheck();

  bool _landed = false;
  CheckTimer _CheckTime;
};

/// A thorny seed that glides to its target point, sinks to the floor and waits there. It stings all the way.
class Stive final : public Bullet {
  TT_BEHAVIOUR(Stive, Bullet);

 public:
  Stive() : Bullet(kLyingTime, 10) {}

 private:
  static constexpr float kLyingTime = 8;
  enum class State { Move, Fall, UnMove };

  void FireStart() override;
  void Fly() override;
  void Strike(Node& body) override;

  State _NewStart = State::Move;
  CheckTimer _CheckTime;
};

/// A stone dropped from above, which bursts on the first thing below.
class Bomb final : public Bullet {
  TT_BEHAVIOUR(Bomb, Bullet);

 public:
  Bomb() : Bullet(kUsualLife, 9) {}

 private:
  void FireStart() override { _DownSpeed = 1; }
  void Fly() override;

  float _DownSpeed = 0;
};

}  // namespace tt
