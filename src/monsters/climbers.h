#pragma once

// The land brains with a way of their own over walls, or through them.

#include "monsters/land_brain.h"

namespace tt {

/// Climbs every wall, and jumps only gaps. It climbs down off the upper floor only after a target. It stands before
/// its target, and looks for a way round cards.
class LandMonsterAI_3 final : public LandBrain {
  TT_BEHAVIOUR(LandMonsterAI_3, LandBrain);

 public:
  LandMonsterAI_3() { _leapsFreely = true; }

 private:
  [[nodiscard]] bool JumpsWalls() const override { return false; }
  [[nodiscard]] Road UpperRoad(Vec3 direction) const override;
  [[nodiscard]] Road CardAhead() const override { return Road::Blocked; }
  [[nodiscard]] RouteLinks Links() const override;
  void ChaseTarget() override;
};

/// Jumps onto whatever is raised, takes no notice of cards, and never stops short of its target.
class WallJumper : public LandBrain {
  TT_BEHAVIOUR(WallJumper, LandBrain);

 protected:
  explicit WallJumper(float traceTime);

 private:
  [[nodiscard]] bool JumpsWalls() const override { return true; }
  [[nodiscard]] bool DescendsStrips() const override { return _canJump; }
  [[nodiscard]] Road LowerRoad(Vec3 direction) const override;
  [[nodiscard]] RouteLinks Links() const override;
  void RouteBlocked() override { Stand(); }
  void ChaseTarget() override;
};

/// The jumper that fights at close quarters.
class LandMonsterAI_6 final : public WallJumper {
  TT_BEHAVIOUR(LandMonsterAI_6, WallJumper);

 public:
  LandMonsterAI_6() : WallJumper(3) {}
};

/// The jumper that stands and throws while it sees its target.
class LandMonsterAI_7 final : public WallJumper {
  TT_BEHAVIOUR(LandMonsterAI_7, WallJumper);

 public:
  LandMonsterAI_7() : WallJumper(5) {}

 private:
  void Engage() override { Stand(); }
  void HitEnemyBody() { _chaseCount = -1; }
};

/// Drifts through cards and, after a target, through walls. It never leaves the upper floor by an edge.
class FemaleGhostAI final : public LandBrain {
  TT_BEHAVIOUR(FemaleGhostAI, LandBrain);

 public:
  FemaleGhostAI();

  void MoveChack(Road road) override;

 private:
  [[nodiscard]] Road LowerRoad(Vec3 direction) const override;
  [[nodiscard]] Road UpperRoad(Vec3 direction) const override;
  [[nodiscard]] RouteLinks Links() const override { return {.slideUp = _canUpSlide}; }
  void RouteBlocked() override { Stand(); }
  void RouteStale() override;
};

}  // namespace tt
