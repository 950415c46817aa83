#pragma once

#include "cards/weapon_attact.h"

namespace tt {

/// Falls from the sky on the spot where it is dropped, goes off on the first thing that it meets, and strikes every
/// enemy in its radius.
class AirStrike : public WeaponAttact {
  TT_BEHAVIOUR(AirStrike, WeaponAttact);

 protected:
  /// `stats` are those that it reads besides its damage and radius.
  AirStrike(unsigned stats, float fallSpeed) : WeaponAttact(stats | kDamage | kRange, 9), _fallSpeed(fallSpeed) {}

  virtual void Strike(Node& enemy) = 0;
  /// Fits the blast's effect to the radius.
  virtual void Size(Node& blast) const;

  Pooled _hitSpark;

 private:
  void Activate(const CardValues& card) final;
  void Update() final;
  void GoOff(Vec3 point);

  float _fallSpeed;
  /// The scale of the blast's effect for each unit of radius.
  float _ratio = 0.25f;
};

/// An air strike that freezes by its special value.
class IceBomb final : public AirStrike {
  TT_BEHAVIOUR(IceBomb, AirStrike);

 public:
  IceBomb() : AirStrike(kSpecial, 20) {}

 private:
  void Strike(Node& enemy) override;
  void Size(Node& blast) const override;
};

/// An air strike that sets alight.
class NuclearBomb final : public AirStrike {
  TT_BEHAVIOUR(NuclearBomb, AirStrike);

 public:
  NuclearBomb() : AirStrike(0, 20) {}

 private:
  void Strike(Node& enemy) override;
};

/// An air strike that slows by its special value.
class GlueBomb final : public AirStrike {
  TT_BEHAVIOUR(GlueBomb, AirStrike);

 public:
  GlueBomb() : AirStrike(kSpecial, 30) {}

 private:
  void Strike(Node& enemy) override;
};

/// Ground that burns for its special value in seconds.
class Firebomb final : public WeaponAttact {
  TT_BEHAVIOUR(Firebomb, WeaponAttact);

 public:
  Firebomb() : WeaponAttact(kSpecial | kDamage | kRange, 7) {}
  void OnUnspawn() override;

 private:
  void Activate(const CardValues& card) override;
  void Update() override;

  /// Its flames, which are drawn for a radius of 1.
  Node* _fireEffect = nullptr;
  Countdown _Duration;
  Countdown _NewColdTime;
};

}  // namespace tt
