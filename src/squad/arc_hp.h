#pragma once

#include "units/hp.h"

namespace tt {

/// An archaeologist's hit points. Every hit buys a spell of invulnerability, and from above half only a blow of its
/// whole maximum knocks it out at once.
class ArcHP final : public HP {
  TT_BEHAVIOUR(ArcHP, HP);

 public:
  void ChangeHP(int change, MyConst::AttackType type) override;

  void Update() override;
  void OnUnspawn() override;

 private:
  void ShowRad(bool red);

  /// Of the invulnerability.
  Countdown _HitColdtime;
  bool _ShowRad = false;
};

}  // namespace tt
