#pragma once

// The land brains that keep to the common probe.

#include "core/object_pool.h"
#include "monsters/land_brain.h"

namespace tt {

class BrainWeapon;
class View;

/// Walks up to its target and stands before it.
class LandMonsterAI_1 final : public LandBrain {
  TT_BEHAVIOUR(LandMonsterAI_1, LandBrain);

 public:
  LandMonsterAI_1() : LandBrain(1) {}

  /// The stone lion's roll: it moves faster, takes walls, gaps and slides, and presses on through its target.
  void StartRoll();
  /// The roll ends between two steps, and only where there is a plain way down: `Rolling` says when.
  void EndRoll() { _rollSpent = _rolling; }
  [[nodiscard]] bool Rolling() const { return _rolling; }

  void OnUnspawn() override;

 private:
  void Decide() override;
  void ChaseTarget() override;
  [[nodiscard]] RouteLinks Links() const override;
  void SetRolling(bool rolling);
  [[nodiscard]] bool HasPlainWayDown() const;

  /// It stops in the cell next to its target.
  bool _BeforeStop = true;
  bool _rolling = false;
  bool _rollSpent = false;
};

/// Stands facing its target, and runs from one that comes close.
class LandMonsterAI_2 : public LandBrain {
  TT_BEHAVIOUR(LandMonsterAI_2, LandBrain);

  void Engage() override;
};

/// Leaves a mine behind as it runs.
class NinJaAI final : public LandMonsterAI_2 {
  TT_BEHAVIOUR(NinJaAI, LandMonsterAI_2);

  void OnCreate() override;
  void Escape() override;

  BrainWeapon* _ninjaLandmine = nullptr;
};

/// A thrower, which stands facing its target once it has open sky above it.
class LandMonsterAI_4 final : public LandBrain {
  TT_BEHAVIOUR(LandMonsterAI_4, LandBrain);

  void Engage() override;
};

/// Stands as it is while it sees a target.
class LandMonsterAI_5 final : public LandBrain {
  TT_BEHAVIOUR(LandMonsterAI_5, LandBrain);

 public:
  LandMonsterAI_5() { _routeEndsChase = true; }

 private:
  void Engage() override;
};

/// Throws its boomerang at a far target, and walks up to a near one.
class BoomerangMayanAI final : public LandBrain {
  TT_BEHAVIOUR(BoomerangMayanAI, LandBrain);

 public:
  BoomerangMayanAI() : LandBrain(5) {}

 private:
  void OnCreate() override;
  void Engage() override;
  void ChaseTarget() override;

  BrainWeapon* _bShot = nullptr;
};

/// A machine whose treads turn where another monster would run.
class TrackedBrain : public LandBrain {
  TT_BEHAVIOUR(TrackedBrain, LandBrain);

 public:
  void SetRun(bool run) override;
  void OnCreate() override;

 protected:
  TrackedBrain();

 private:
  View* _TrackRenderer = nullptr;
};

/// A gun on treads, which halts while it sees a target.
class LandMonsterAI_8 final : public TrackedBrain {
  TT_BEHAVIOUR(LandMonsterAI_8, TrackedBrain);

  void Engage() override { SetRun(false); }
};

/// Lays mines as it drives, and never stops for a target.
class LandmineRobotAI final : public TrackedBrain {
  TT_BEHAVIOUR(LandmineRobotAI, TrackedBrain);

  void Activate(const CardValues& card) override;
  void Update() override;
  void Decide() override;
  void PlaceMine();

  Pooled _mine;
  int _weaponDamage = 0;
  float _weaponFiringRate = 0;  // Seconds between two mines.
  Countdown _fireCoolTime;
};

}  // namespace tt
