#pragma once

// Attacks that do more than hurt: they raise, deflect, curse or heal.

#include <vector>

#include "monster_attacks/monster_attact.h"
#include "units/hp.h"

namespace tt {

/// The hopping corpse's blow: a monster that it kills rises again on the corpse's side.
class StiffCorpsAct final : public MonsterAttact {
  TT_BEHAVIOUR(StiffCorpsAct, MonsterAttact);

 public:
  StiffCorpsAct() : MonsterAttact(Reads::DamageAndRate) {}

 private:
  void Activate(const CardValues& card) override;
  void Fight() override;
  void AttackRecovery(int times, int over) { _set1.WeaponDamage = _set1.WeaponDamage * times / over; }
  void Raise(int cardId, Vec3 fellAt) const;
};

/// The samurai's sword, which also sends back whatever hits his guard.
class SamuraiAct final : public MonsterAttact {
  TT_BEHAVIOUR(SamuraiAct, MonsterAttact);

 public:
  SamuraiAct() : MonsterAttact(Reads::DamageAndRate) {}

  void TakeBullet(int BulletDamage);
  void AnimEvent_Act();
  void OnUnspawn() override;

 private:
  void Activate(const CardValues& card) override;
  void Fight() override;

  /// The guard: a body in front of him that has a `SamuraiDHP`.
  Node* _dCollider = nullptr;
};

/// The samurai's guard, which nothing hurts.
class SamuraiDHP final : public HP {
  TT_BEHAVIOUR(SamuraiDHP, HP);

 public:
  void ChangeHP(int change, MyConst::AttackType /*type*/) override { _act->TakeBullet(change); }

 private:
  void Activate(const CardValues& /*card*/) override {}

  SamuraiAct* _act = nullptr;
};

/// An attack on everyone whom a `PharaohVision` sees.
class CrowdAttack : public MonsterAttact {
  TT_BEHAVIOUR(CrowdAttack, MonsterAttact);

 public:
  void SetTagetObjects(const std::vector<NodeRef>& targets) override { _targetObjects = targets; }
  void OnUnspawn() override;

 protected:
  explicit CrowdAttack(Reads first, Reads second = Reads::Nothing) : MonsterAttact(first, second) {}

  [[nodiscard]] bool SeesAnyone() const;

  std::vector<NodeRef> _targetObjects;
  Node* _muzzle = nullptr;
};

/// The pharaoh's curse, which hurts and slows.
class PharaohAct final : public CrowdAttack {
  TT_BEHAVIOUR(PharaohAct, CrowdAttack);

 public:
  PharaohAct() : CrowdAttack(Reads::DamageAndRate) {}

  void SetTagetObjects(const std::vector<NodeRef>& targets) override;

 private:
  void Fight() override;

  /// At a victim's chest; `_spark` is at its feet.
  Pooled _hitSpark;
};

/// The stinger vine's volley of one thorn for each foe, and the burrs that it strews round itself.
class StingerVineShot final : public CrowdAttack {
  TT_BEHAVIOUR(StingerVineShot, CrowdAttack);

 public:
  StingerVineShot() : CrowdAttack(Reads::WithSpeed, Reads::WithSpeed) {}

 private:
  void Fight() override;
  void StrewBurr() const;

  Pooled _bullet1;
};

/// The jackal priest's bolts, and the pulse with which he heals his own side.
class AnubisShot final : public MonsterAttact {
  TT_BEHAVIOUR(AnubisShot, MonsterAttact);

 public:
  AnubisShot() : MonsterAttact(Reads::WithSpeed, Reads::DamageAndRate) {}

 private:
  void Activate(const CardValues& card) override;
  void Fight() override;
  void RaiseHp() const;
  [[nodiscard]] std::vector<Node*> Patients() const;

  Node* _muzzle = nullptr;
  /// Worn by whoever is healed.
  Pooled _HpUp;
  SoundClip _healClip;
};

}  // namespace tt
