#pragma once

#include "cards/weapon_attact.h"

namespace tt {

/// A gun whose head follows the target that its `VisionCardWeapon` hands it, and fires once it points there.
class Turret : public CardGun {
  TT_BEHAVIOUR(Turret, CardGun);

 public:
  void OnUnspawn() override;

 protected:
  /// `stats` are those that it reads besides its damage, rate and turning speed.
  Turret(unsigned stats, int soundChannel) : CardGun(stats | kDamage | kRate | kTurn, soundChannel) {}

 private:
  void Update() final;

  Node* _rotateTurret = nullptr;
};

/// Turret whose shots freeze or glue, by its special value.
class CardWeapon_5 final : public Turret {
  TT_BEHAVIOUR(CardWeapon_5, Turret);

 public:
  CardWeapon_5() : Turret(kSpecial | kSpeed, 6) {}

 private:
  void Fire() override { FireBullet(); }
};

/// Turret that fires plain bullets.
class CardWeapon_7 final : public Turret {
  TT_BEHAVIOUR(CardWeapon_7, Turret);

 public:
  CardWeapon_7() : Turret(kSpeed, 2) {}

 private:
  void Fire() override { FireBullet(); }
};

/// Turret whose shot lands at once.
class CardWeapon_8 final : public Turret {
  TT_BEHAVIOUR(CardWeapon_8, Turret);

 public:
  CardWeapon_8() : Turret(0, 1) {}

 private:
  void Fire() override;
};

/// Turret that fires homing missiles.
class CardWeapon_9 final : public Turret {
  TT_BEHAVIOUR(CardWeapon_9, Turret);

 public:
  CardWeapon_9() : Turret(kSpeed, 4) {}

 private:
  void Fire() override { FireMissile(); }
};

/// Turret that blasts a short cone.
class CardWeapon_10 final : public Turret {
  TT_BEHAVIOUR(CardWeapon_10, Turret);

 public:
  CardWeapon_10() : Turret(0, 7) {}

 private:
  void Fire() override { FireCone(); }
};

}  // namespace tt
