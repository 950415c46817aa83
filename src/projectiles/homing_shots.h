#pragma once

#include <vector>

#include "projectiles/bullet.h"

namespace tt {

/// A shot that turns toward its target as it flies, and flies straight on once that is gone.
class HomingShot : public Bullet {
  TT_BEHAVIOUR(HomingShot, Bullet);

 protected:
  using Bullet::Bullet;

  void Fly() override;
  virtual void Steer();
  virtual void Impact(const Hit& hit) = 0;
  /// Turns by the share `rate` of the rest each second.
  void SteerToward(Vec3 point, float rate);
};

/// A blade of ice that chills the body that it finds.
class IceSword final : public HomingShot {
  TT_BEHAVIOUR(IceSword, HomingShot);

 public:
  IceSword() : HomingShot(3) {}

 private:
  void Impact(const Hit& hit) override;
  void Strike(Node& body) override;
};

/// A missile that bursts at its first contact. It can wait, unlit, on its launcher.
class MissileBullet : public HomingShot {
  TT_BEHAVIOUR(MissileBullet, HomingShot);

 public:
  MissileBullet() : HomingShot(5, 4) {}
  void OnSpawn() override { Light(false); }

 protected:
  void FireStart() override { Light(true); }

 private:
  void Expire() override { Burst(node().Position()); }
  void Impact(const Hit& hit) override;
  void Light(bool lit);

  std::vector<Node*> _flames;
};

/// A missile that climbs over whatever stands in the way, and dives onto its target.
class GuidedMissile final : public MissileBullet {
  TT_BEHAVIOUR(GuidedMissile, MissileBullet);

  enum class State { Rise, Chase };

  void FireStart() override;
  void Steer() override;

  State _State = State::Rise;
  Vec3 _TargetPos{0};  // Where it last saw its target.
  Vec3 _PeakPos{0};
};

/// A whirlwind that drifts after its target through anything, and hurts each body on its way once.
class CycloneBullet final : public Bullet {
  TT_BEHAVIOUR(CycloneBullet, Bullet);

 public:
  CycloneBullet() : Bullet(8) {}

 private:
  void FireStart() override;
  void Fly() override;
  void Strike(Node& body) override;
  void Aim();

  CheckTimer ActTime;
  Vec3 Dir{0};  // To where it last saw its target.
  std::vector<NodeRef> _HitTargets;
};

}  // namespace tt
