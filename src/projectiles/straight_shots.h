#pragma once

#include <vector>

#include "projectiles/bullet.h"

namespace tt {

class Particles;

/// A shot that flies along its forward axis until it crosses something.
class StraightShot : public Bullet {
  TT_BEHAVIOUR(StraightShot, Bullet);

 protected:
  using Bullet::Bullet;

  void Fly() override;
  /// By default it strikes what it crossed, and bursts.
  virtual void Impact(const Hit& hit);
  /// Whether it flies on through that. By default, through its shooter and the scenery that it was fired from.
  [[nodiscard]] virtual bool Passes(const Node& crossed) const;
};

/// A bullet, an arrow or a dart, which hurts the one body that it hits.
class NormalBullet final : public StraightShot {
  TT_BEHAVIOUR(NormalBullet, StraightShot);

 public:
  NormalBullet() : StraightShot(kUsualLife, 8) {}

 private:
  void Impact(const Hit& hit) override;
};

/// A shell that bursts on whatever it meets.
class ShellBullet final : public StraightShot {
  TT_BEHAVIOUR(ShellBullet, StraightShot);

 public:
  ShellBullet() : StraightShot(kUsualLife, 4) {}

 private:
  void Impact(const Hit& hit) override;
  void Strike(Node& body) override { SlowAndHurt(body, kHeavySlow); }

  float _expRadius = 1;
};

/// A shot that freezes the body that it hits or, if it bursts, all around it.
class IceShell final : public StraightShot {
  TT_BEHAVIOUR(IceShell, StraightShot);

 public:
  IceShell() : StraightShot(kUsualLife, 6) {}

 private:
  void Impact(const Hit& hit) override;
  void Strike(Node& body) override;

  bool _IsExp = false;
  float _expRadius = 1;
};

/// A bolt that pierces units, and hurts each of them once.
class LaserBullet final : public StraightShot {
  TT_BEHAVIOUR(LaserBullet, StraightShot);

  void FireStart() override { _TargetBody.clear(); }
  void Impact(const Hit& hit) override;
  [[nodiscard]] bool Passes(const Node&) const override { return false; }

  std::vector<NodeRef> _TargetBody;
};

/// A thrown net, which opens and spins as it flies.
class NetBullet final : public StraightShot {
  TT_BEHAVIOUR(NetBullet, StraightShot);

  void FireStart() override;
  void Fly() override;
  void Expire() override { Burst(node().Position()); }
  void Strike(Node& body) override { SlowAndHurt(body, kHeavySlow); }
};

/// A gob of glue that slows everyone near its splash.
class GlueWaterBullet final : public StraightShot {
  TT_BEHAVIOUR(GlueWaterBullet, StraightShot);

  void Impact(const Hit& hit) override;
  void Strike(Node& body) override;
  [[nodiscard]] bool Passes(const Node&) const override { return false; }
};

/// A ball of fire that sticks where it strikes, and flares three times.
class FireBall final : public StraightShot {
  TT_BEHAVIOUR(FireBall, StraightShot);

 public:
  FireBall() : StraightShot(kUsualLife, 4) {}

 private:
  void FireStart() override { ExpCount = 0; }
  void Fly() override;
  void Expire() override;
  void Impact(const Hit& hit) override;
  void Flare();

  int ExpCount = 0;  // Flares so far; it is in flight until the first.
  NodeRef _AdhereObj;
  Vec3 _RelativePos{0};  // In the space of what it sticks to.
};

/// A beam that hurts at once everyone between the gun and the scenery, and then fades.
class DirectLaser final : public Bullet {
  TT_BEHAVIOUR(DirectLaser, Bullet);

 public:
  DirectLaser() : Bullet(0.4f) {}

 private:
  void FireStart() override;

  Particles* gopar = nullptr;
};

}  // namespace tt
