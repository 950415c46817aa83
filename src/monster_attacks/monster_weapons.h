#pragma once

// The stock weapons, which arm a monster without any code of its own.

#include "monster_attacks/monster_attact.h"

namespace tt {

/// An attack of one weapon set, which its template chooses; so a monster can carry two.
class MonsterWeapon : public MonsterAttact {
  TT_BEHAVIOUR(MonsterWeapon, MonsterAttact);

 public:
  void OnCreate() override;

 protected:
  explicit MonsterWeapon(Reads reads) : MonsterAttact(reads) {}

  WeaponSet& Weapon() { return _weaponCountIs_2 ? _set2 : _set1; }

 private:
  bool _weaponCountIs_2 = false;
};

/// A blow that lands at once.
class MonsterWeapon_1 : public MonsterWeapon {
  TT_BEHAVIOUR(MonsterWeapon_1, MonsterWeapon);

 public:
  MonsterWeapon_1() : MonsterWeapon(Reads::DamageAndRate) {}

 private:
  void Fight() override;

  float _actDistance = kArmsReach;
};

/// A blow that lands in its clip, on whoever is within arm's reach by then.
class MonsterWeapon_2 : public MonsterWeapon {
  TT_BEHAVIOUR(MonsterWeapon_2, MonsterWeapon);

 public:
  MonsterWeapon_2() : MonsterWeapon(Reads::DamageAndRate) {}
  void AnimEvent_Act();

 private:
  void Fight() override;

  float _actDistance = kArmsReach;
};

/// A stock weapon that shoots.
class MonsterGun : public MonsterWeapon {
  TT_BEHAVIOUR(MonsterGun, MonsterWeapon);

 protected:
  explicit MonsterGun(Reads reads = Reads::WithSpeed) : MonsterWeapon(reads) {}

  Node* _muzzle = nullptr;
};

/// A gun that needs no finder: it goes off when the first body in line, as far as the monster sees, is a foe.
class ProbingGun : public MonsterGun {
  TT_BEHAVIOUR(ProbingGun, MonsterGun);

 protected:
  ProbingGun() = default;

  void Activate(const CardValues& card) override;
  bool SeekInLine();

 private:
  /// It looks `_Dir` far, whatever its card says.
  bool _UseDir = false;
  float _Dir = 2;
  float InductionScope = 0;
};

/// A probing gun whose shot leaves in its clip.
class MonsterWeapon_3 final : public ProbingGun {
  TT_BEHAVIOUR(MonsterWeapon_3, ProbingGun);

 public:
  void AnimEvent_Shot() { ShootAlong(*_muzzle, ShotOf(Weapon())); }

 private:
  void Fight() override;
};

/// A probing gun that fires at once.
class MonsterWeapon_6 final : public ProbingGun {
  TT_BEHAVIOUR(MonsterWeapon_6, ProbingGun);

  void Fight() override;
};

/// Fires bursts at the finder's target, wherever it stands. A burst keeps the line that it began with.
class MonsterWeapon_7 : public MonsterGun {
  TT_BEHAVIOUR(MonsterWeapon_7, MonsterGun);

 protected:
  [[nodiscard]] virtual bool Bears() const { return true; }

 private:
  void Fight() override;
  Routine Burst(Quat line);

  int _fireCount = 1;
  float _fireInterval = 0;
  RoutineHandle _burst;
};

/// Fires bursts too, but only forward.
class MonsterWeapon_4 final : public MonsterWeapon_7 {
  TT_BEHAVIOUR(MonsterWeapon_4, MonsterWeapon_7);

  [[nodiscard]] bool Bears() const override;
};

/// Drops a stick of bombs when it is over the finder's target.
class MonsterWeapon_5 final : public MonsterGun {
  TT_BEHAVIOUR(MonsterWeapon_5, MonsterGun);

 public:
  MonsterWeapon_5() : MonsterGun(Reads::DamageAndRate) {}

 private:
  void Fight() override;
  Routine DropBombs();
};

/// Fires single shots at the finder's target while it is in front.
class MonsterWeapon_8 final : public MonsterGun {
  TT_BEHAVIOUR(MonsterWeapon_8, MonsterGun);

  void Fight() override;
};

}  // namespace tt
