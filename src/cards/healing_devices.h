#pragma once

#include "cards/weapon_attact.h"

namespace tt {

class HP;
class Projector;

/// A card that stays, and heals by its damage value every ten seconds.
class HealingDevice : public WeaponAttact {
  TT_BEHAVIOUR(HealingDevice, WeaponAttact);

 public:
  void OnUnspawn() override;

 protected:
  /// `stats` are those that it reads besides its healing.
  explicit HealingDevice(unsigned stats) : WeaponAttact(stats | kDamage, 9) {}

  void Activate(const CardValues& card) override;
  void Update() override;
  virtual void Pulse() = 0;
  void Heal(HP& patient) const;
  /// The friends and placed cards in a sphere, but for itself.
  [[nodiscard]] std::vector<HP*> PatientsWithin(Vec3 centre, float radius) const;

  /// To the next pulse.
  Countdown _NewColdTime;

 private:
  /// Shown on whatever it heals.
  Pooled Effect;
};

/// A dome that takes the blows for whatever stands under it, and heals that.
class ProtectionCover final : public HealingDevice {
  TT_BEHAVIOUR(ProtectionCover, HealingDevice);

 public:
  ProtectionCover() : HealingDevice(0) {}

 private:
  void Pulse() override;
};

/// A station that unfolds, and then heals whatever is damaged within the ring that it shows.
class UpHPDevice final : public HealingDevice {
  TT_BEHAVIOUR(UpHPDevice, HealingDevice);

 public:
  UpHPDevice() : HealingDevice(kRange) {}
  void OnUnspawn() override;
  /// It has unfolded.
  void AnimEvent_Act();

 private:
  void Activate(const CardValues& card) override;
  void Pulse() override;

  Projector* _RangeObj = nullptr;
};

/// Hangs on a wall, and heals whatever its beam crosses before the next wall.
class WallUpHPDevice final : public HealingDevice {
  TT_BEHAVIOUR(WallUpHPDevice, HealingDevice);

 public:
  WallUpHPDevice() : HealingDevice(kRange) {}

 private:
  void Update() override;
  void Pulse() override;

  Node* _muzzle = nullptr;
};

}  // namespace tt
