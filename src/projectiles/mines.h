#pragma once

#include "projectiles/bullet.h"

namespace tt {

/// The ninja's caltrops, which hurt the first of the target side to stand on them.
class Landmine : public Bullet {
  TT_BEHAVIOUR(Landmine, Bullet);

 public:
  Landmine() : Bullet(15, 9) {}

 protected:
  void FireStart() override;
  virtual void Trigger(Node& body);

 private:
  void Fly() override;
  void Strike(Node& body) override { SlowAndHurt(body, kHeavySlow); }

  CheckTimer _ChackTime;
};

/// The robot's mine, which takes its cell's seat while it lies there, and bursts when it is trodden on or grows old.
class Landmine2 final : public Landmine {
  TT_BEHAVIOUR(Landmine2, Landmine);

 public:
  void OnUnspawn() override;

 private:
  void FireStart() override;
  void Trigger(Node&) override { Exp(); }
  void Expire() override { Exp(); }
  void Exp();

  std::optional<Vec3> _seat;
};

/// The scorch that a sweeping beam leaves, which goes off a moment later.
class DelayExp final : public Bullet {
  TT_BEHAVIOUR(DelayExp, Bullet);

 public:
  DelayExp() : Bullet(0.1f, 10) {}

 private:
  void Expire() override { Exp(); }
  void Exp();
};

}  // namespace tt
