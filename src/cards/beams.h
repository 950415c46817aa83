#pragma once

#include <vector>

#include "cards/weapon_attact.h"

namespace tt {

class Line;

/// A beam that runs to the next wall, and slows and hurts every enemy on the way.
class CardWeapon_3 final : public ProbingCardGun {
  TT_BEHAVIOUR(CardWeapon_3, ProbingCardGun);

 public:
  CardWeapon_3() : ProbingCardGun(kDamage | kRate, 3) {}

 private:
  bool Probe() override;
  void Fire() override;
};

/// Hangs on a wall, and sweeps its whole range with a jet when an enemy crosses it.
class WallAct final : public ProbingCardGun {
  TT_BEHAVIOUR(WallAct, ProbingCardGun);

 public:
  WallAct() : ProbingCardGun(kDamage | kRate | kRange, 7) {}

 private:
  void Activate(const CardValues& card) override;
  bool Probe() override;
  void Fire() override;

  MyConst::AttackType _attackType = MyConst::AttackType::Normal;
  bool _canDeceleration = false;
  /// Its muzzle is up against scenery, so it never fires.
  bool _blocked = false;
};

/// A tower whose lightning strikes and slows every enemy that it sees.
class ElectricTowerAct final : public ProbingCardGun {
  TT_BEHAVIOUR(ElectricTowerAct, ProbingCardGun);

 public:
  ElectricTowerAct() : ProbingCardGun(kDamage | kRate | kRange, 7) {}
  void OnUnspawn() override;

 private:
  void Activate(const CardValues& card) override;
  bool Probe() override;
  void Fire() override;
  Routine ShowBolts(std::vector<Vec3> ends);

  /// Draws all the bolts of a discharge.
  Line* _lineRender = nullptr;
  /// Its glow, shown while it works.
  Node* _ZT = nullptr;
  std::vector<NodeRef> _targetObjects;
  RoutineHandle _bolts;
};

}  // namespace tt
