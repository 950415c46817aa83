#pragma once

#include "cards/weapon_attact.h"

namespace tt {

/// A gun that needs no line of fire: it takes any enemy in range, and stays on it for as long as it is near.
class Launcher : public ProbingCardGun {
  TT_BEHAVIOUR(Launcher, ProbingCardGun);

 protected:
  /// `stats` are those that it reads besides its damage, rate and range.
  explicit Launcher(unsigned stats) : ProbingCardGun(stats | kDamage | kRate | kRange, 4, 0.4f) {}

  /// How far a target may stray before another is taken.
  [[nodiscard]] virtual float Leash() const = 0;

 private:
  bool Probe() final;
  void SelectTarget();
};

/// A mortar, which lobs a bomb to about where its target stands.
class CardWeapon_2 final : public Launcher {
  TT_BEHAVIOUR(CardWeapon_2, Launcher);

 public:
  CardWeapon_2() : Launcher(0) {}

 private:
  [[nodiscard]] float Leash() const override;
  void Fire() override;
};

/// Launches rockets that climb over the walls and dive on their target.
class CardWeapon_12 final : public Launcher {
  TT_BEHAVIOUR(CardWeapon_12, Launcher);

 public:
  CardWeapon_12() : Launcher(kSpeed) {}

 private:
  [[nodiscard]] float Leash() const override;
  void Fire() override { FireMissile(); }
};

}  // namespace tt
