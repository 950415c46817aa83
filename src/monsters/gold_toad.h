#pragma once

#include <optional>

#include "core/object_pool.h"
#include "engine/sound.h"
#include "monsters/land_brain.h"

namespace tt {

class BrainWeapon;

/// Hops, and rests between hops. It shoots its tongue at a target in the open, and leaps onto one behind cover.
class GoldToadAI final : public LandBrain {
  TT_BEHAVIOUR(GoldToadAI, LandBrain);

 public:
  GoldToadAI() { _haveRunAnim = false; }

 private:
  void OnCreate() override;
  void Activate(const CardValues& card) override;
  void OnUnspawn() override;

  void Decide() override;
  void Engage() override;
  void RouteBlocked() override;

  void Move() override;
  void UpStair() override;
  void DownStair() override;
  void DownSlide() override { DownStair(); }
  /// It springs on each leg but the shuffle to or from the foot of a ramp.
  Routine Hop(std::span<const Leg> legs);

  /// The target's cell or, if that will not do, one beside it.
  [[nodiscard]] std::optional<Vec3> LandingBy(Vec3 target) const;
  Routine Blockbuster(Vec3 TargetPos);
  void Land();

  BrainWeapon* _GoldToadShot = nullptr;
  Pooled _spark;
  SoundClip _soundClip;
  int _weaponDamage = 0;  // Of a landing.
  Countdown _MoveTime;    // The rest after a hop.
};

}  // namespace tt
