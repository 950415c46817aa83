#pragma once

#include <vector>

#include "projectiles/bullet.h"

namespace tt {

/// A blast that spreads from its centre along straight arms, a cell at a time. A wall ends an arm for good, and
/// nobody is hurt twice.
class CrossBlast : public Bullet {
  TT_BEHAVIOUR(CrossBlast, Bullet);

 protected:
  struct Spread {
    Vec3 centre;
    LayerSet walls;
    int rings = 2;
    std::vector<Vec3> arms{kForward, kRight, kBack, kLeft};
    /// It runs through the ground: slower, only where there is floor, and heard at every ring.
    bool groundWave = false;
  };

  explicit CrossBlast(float life, int soundChannel) : Bullet(life, soundChannel) {}

  /// Runs the whole blast, and then returns the projectile to the pool.
  Routine ExpCheck(Spread spread);
  /// Keeps the end of its life from cutting a fuse or a blast short.
  void Settle();
  void Strike(Node& body) override { Hurt(body); }

 private:
  void BlastCell(Vec3 cell, const Spread& spread, std::vector<NodeRef>& struck);
};

/// A mortar bomb: it arcs to its target point, drops to the floor and goes off a second later.
class ProjectileBomb final : public CrossBlast {
  TT_BEHAVIOUR(ProjectileBomb, CrossBlast);

 public:
  ProjectileBomb() : CrossBlast(kUsualLife, 9) {}
  void OnSpawn() override { _bomb->SetActive(true); }

 private:
  enum class State { Shot, Fall, UnMove };

  void FireStart() override;
  void Fly() override;
  void FlyArc();
  Routine BurnFuse();

  Node* _bomb = nullptr;  // What is seen of it.
  State _state = State::Shot;
  Vec3 _velocity{0};
};

/// The blast of a trap, which goes off where it is put. It may freeze.
class CrossExp final : public CrossBlast {
  TT_BEHAVIOUR(CrossExp, CrossBlast);

 public:
  CrossExp() : CrossBlast(kUsualLife, 9) {}

 private:
  void FireStart() override;
  void Strike(Node& body) override;

  bool _canFrozen = false;
};

/// A dropped pod that swells on the floor until it bursts.
class FallCrossBomb final : public CrossBlast {
  TT_BEHAVIOUR(FallCrossBomb, CrossBlast);

 public:
  FallCrossBomb() : CrossBlast(5, 10) {}

 private:
  void FireStart() override;
  void Fly() override;
  Routine Swell();

  Node* _bomb = nullptr;  // What is seen of it.
  bool _landed = false;
};

/// The shock of a giant's blow, which runs through the ground ahead of it and to both sides.
class PowerGeyser final : public CrossBlast {
  TT_BEHAVIOUR(PowerGeyser, CrossBlast);

 public:
  PowerGeyser() : CrossBlast(kUsualLife, 10) {}

 private:
  void FireStart() override;
};

}  // namespace tt
