#pragma once

#include <optional>

#include "cards/missile_rail.h"
#include "engine/sound.h"
#include "projectiles/bullet.h"
#include "units/attack.h"

namespace tt {

/// What a placed card does, be it a gun, a drink or a drone: it holds the card's values, its effect and its sound.
class WeaponAttact : public Attack {
  TT_BEHAVIOUR(WeaponAttact, Attack);

 protected:
  /// The values that a kind reads from its card.
  enum Stat : unsigned { kSpecial = 1, kDamage = 2, kRate = 4, kSpeed = 8, kTurn = 16, kRange = 32 };

  /// The channel of a kind that makes no sound.
  static constexpr int kSilent = 0;

  /// `stats` is a set of `Stat`s, and `soundChannel` the sound controller's.
  WeaponAttact(unsigned stats, int soundChannel);

  void Activate(const CardValues& card) override;

  /// A shot of its damage and speed at its target.
  [[nodiscard]] Shot MakeShot() const;
  void PlaySound() const;
  void Return() { ObjectPool::Unspawn(node()); }

  /// Each kind gives it its meaning: a freeze degree, a slow grade, a duration.
  int _SpecialValue = 0;
  int _WeaponDamage = 0;
  /// Seconds between two shots.
  float _WeaponFiringRate = 0;
  float _WeaponBulletSpeed = 0;
  /// Degrees a second.
  int _WeaponRotateSpeed = 0;
  /// Its range, or the radius of its effect.
  float _InductionScope = 0;

  Pooled _spark;
  int _soundId;

 private:
  void Voluation(const CardValues& card);
  /// A monster's row holds two weapons, in other columns.
  void VoluationOfMonster(const CardValues& card);
  [[nodiscard]] bool Reads(Stat stat) const { return (_stats & stat) != 0; }

  unsigned _stats;
  /// On a monster, it is the second weapon.
  bool _weaponCountIs_2 = false;
  SoundClip _soundClip;
};

/// A weapon that strikes over and over, with a cooldown in between.
class CardGun : public WeaponAttact {
  TT_BEHAVIOUR(CardGun, WeaponAttact);

 public:
  void OnCreate() override;
  void OnUnspawn() override;

 protected:
  using WeaponAttact::WeaponAttact;

  void Activate(const CardValues& card) override;
  virtual void Fire() = 0;
  /// False while a launcher's next missile is not yet in place.
  [[nodiscard]] bool IsLoaded() const { return !_missile || _rail.IsLoaded(); }
  /// Starts the cooldown, and fires.
  void Discharge();

  [[nodiscard]] Ray LineOfFire() const { return {_muzzle->Position(), _muzzle->Forward()}; }
  /// The first body along the line of fire.
  [[nodiscard]] std::optional<Hit> CastFromMuzzle(float length, LayerSet layers) const;
  [[nodiscard]] bool IsTarget(const std::optional<Hit>& hit) const { return hit && hit->node->HasTag(_TargetTag); }

  /// The flash, the sound and the recoil. It gives the flash.
  Node* ShowShot() const;
  /// The same for a beam, whose `_spark` reaches that far.
  void ShowBeam(float length) const;
  void FireBullet() const;
  void FireMissile();
  void FireCone() const;
  /// A shot that lands at once, whatever it has met.
  void FireTracer(const Hit& hit) const;

  /// Without one, it fires from its own position.
  Node* _muzzle = nullptr;
  Pooled _bullet;
  Pooled _hitSpark;
  Countdown _fireCoolTime;
  MissileRail _rail;

 private:
  void Reload();

  /// Only a launcher has one.
  Pooled _missile;
  Pooled _shotLine;
};

/// A gun that looks for its own reason to fire whenever it has cooled down, and soon again when it finds none.
class ProbingCardGun : public CardGun {
  TT_BEHAVIOUR(ProbingCardGun, CardGun);

 protected:
  ProbingCardGun(unsigned stats, int soundChannel, float retryDelay = 0.2f)
      : CardGun(stats, soundChannel), _retryDelay(retryDelay) {}

  /// Whether to fire now.
  virtual bool Probe() = 0;
  /// The first body straight ahead of it, at chest height.
  [[nodiscard]] std::optional<Hit> CastAhead(float length, LayerSet layers) const;

 private:
  void Update() final;

  float _retryDelay;
};

}  // namespace tt
