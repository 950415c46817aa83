#pragma once

#include <vector>

#include "cards/weapon_attact.h"
#include "units/card_object.h"

namespace tt {

class View;

/// A floor trap that slows and hurts whoever steps on it. A monster that it kills is captured.
class CardWeapon_6 final : public ProbingCardGun {
  TT_BEHAVIOUR(CardWeapon_6, ProbingCardGun);

 public:
  CardWeapon_6() : ProbingCardGun(kSpecial | kDamage | kRate, 4) {}

 private:
  bool Probe() override;
  void Fire() override;
};

/// A mine that goes off in a cross, once, under the first opponent to step on it.
class Weapon_25 final : public WeaponAttact {
  TT_BEHAVIOUR(Weapon_25, WeaponAttact);

 public:
  Weapon_25();

 private:
  void Update() override;

  Pooled _exp;
  /// Seconds for which it lies spent.
  float _destroyTime = 0;
};

/// A time bomb whose blast runs outward along the four axes, for as many cells as its special value, its own included.
class Weapon_16 final : public WeaponAttact {
  TT_BEHAVIOUR(Weapon_16, WeaponAttact);

 public:
  Weapon_16();
  void OnUnspawn() override;

 private:
  void Activate(const CardValues& card) override;
  Routine Exploding();
  /// It spares those who are in `struck`, and adds the others.
  void BlastCell(Vec3 cell, std::vector<NodeRef>& struck) const;
  void SetShown(bool shown) const;

  View* _meshRenderer = nullptr;
  /// Shown while the fuse burns.
  std::vector<Node*> _effects;
};

/// The hit points of a card that blows up when it falls.
class FireWallHP final : public CardObjHP {
  TT_BEHAVIOUR(FireWallHP, CardObjHP);

 private:
  void Activate(const CardValues& card) override;
  void Fall() override;

  Pooled _Effect;
  int _Damage = 0;
};

}  // namespace tt
