#pragma once

// Guns that fire the way they face.

#include "cards/weapon_attact.h"

namespace tt {

/// Fires a projectile when the first body in its line is an enemy.
class CardWeapon_1 final : public ProbingCardGun {
  TT_BEHAVIOUR(CardWeapon_1, ProbingCardGun);

 public:
  CardWeapon_1() : ProbingCardGun(kDamage | kRate | kSpeed | kRange, 4) {}

 private:
  bool Probe() override;
  void Fire() override { FireBullet(); }
};

/// Blasts a short cone when the first body in its line is an enemy.
class CardWeapon_11 final : public ProbingCardGun {
  TT_BEHAVIOUR(CardWeapon_11, ProbingCardGun);

 public:
  CardWeapon_11() : ProbingCardGun(kDamage | kRate | kRange, 7) {}

 private:
  bool Probe() override;
  void Fire() override { FireCone(); }
};

/// Sends a bomb rolling whenever the next cell is open floor.
class CardWeapon_4 final : public ProbingCardGun {
  TT_BEHAVIOUR(CardWeapon_4, ProbingCardGun);

 public:
  CardWeapon_4() : ProbingCardGun(kDamage | kRate | kSpeed, 4, 1) {}

 private:
  void Activate(const CardValues& card) override;
  bool Probe() override;
  void Fire() override;
};

/// Fires a homing missile at the first opponent in its line, past its own side. A monster may carry it.
class Weapon_6 final : public ProbingCardGun {
  TT_BEHAVIOUR(Weapon_6, ProbingCardGun);

 public:
  Weapon_6();

 private:
  bool Probe() override;
  void Fire() override { FireMissile(); }
};

/// Hits the first body in its line at once, if that is an opponent. A monster may carry it.
class Weapon_13 final : public ProbingCardGun {
  TT_BEHAVIOUR(Weapon_13, ProbingCardGun);

 public:
  Weapon_13() : ProbingCardGun(kDamage | kRate | kRange, kSilent) {}

 private:
  void Activate(const CardValues& card) override;
  bool Probe() override;
  void Fire() override;

  std::optional<Hit> _inLine;  // From the probe to the shot of the same step.
};

/// Sees and shoots round corners, and keeps firing for a while after each sighting.
class ReboundGun final : public CardGun {
  TT_BEHAVIOUR(ReboundGun, CardGun);

 public:
  ReboundGun() : CardGun(kDamage | kRate | kSpeed | kRange, 4) {}
  void OnUnspawn() override;

 private:
  void Activate(const CardValues& card) override;
  void Update() override;
  void Fire() override { FireBullet(); }
  [[nodiscard]] bool SeesEnemy() const;

  Countdown _NewContTime;
  Countdown _NewCheckTime;
};

}  // namespace tt
