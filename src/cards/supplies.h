#pragma once

// Cards that are used up in the moment they are dropped.

#include "cards/weapon_attact.h"

namespace tt {

class HP;

/// Does its good to every friend round the spot where it is dropped.
class Supply : public WeaponAttact {
  TT_BEHAVIOUR(Supply, WeaponAttact);

 protected:
  /// `stats` are those that it reads besides its radius.
  explicit Supply(unsigned stats) : WeaponAttact(stats | kRange, 9) {}

  virtual void Serve(HP& unit) = 0;

 private:
  void Activate(const CardValues& card) final;

  /// It serves placed cards instead of those who walk.
  bool _isUpCardobj = false;
};

/// Gives armour of its damage value, for its special value in seconds.
class DefenseDrink final : public Supply {
  TT_BEHAVIOUR(DefenseDrink, Supply);

 public:
  DefenseDrink() : Supply(kSpecial | kDamage) {}

 private:
  void Serve(HP& unit) override;
};

/// Heals its special value in per cent, and strengthens attack and legs for as many seconds.
class EnergyDrink final : public Supply {
  TT_BEHAVIOUR(EnergyDrink, Supply);

 public:
  EnergyDrink() : Supply(kSpecial) {}

 private:
  void Serve(HP& unit) override;
};

/// Heals by its damage value.
class HPMedicine final : public Supply {
  TT_BEHAVIOUR(HPMedicine, Supply);

 public:
  HPMedicine() : Supply(kDamage) {}

 private:
  void Serve(HP& unit) override;

  Pooled Effect;
};

/// The spade, which digs up the card that it is dropped on.
class LuoyangSpade final : public WeaponAttact {
  TT_BEHAVIOUR(LuoyangSpade, WeaponAttact);

 public:
  LuoyangSpade() : WeaponAttact(0, 9) {}

 private:
  void Activate(const CardValues& card) override;
};

}  // namespace tt
