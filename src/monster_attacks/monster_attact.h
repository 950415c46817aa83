#pragma once

#include <optional>

#include "core/my_const.h"
#include "core/object_pool.h"
#include "engine/countdown.h"
#include "engine/physics.h"
#include "engine/sound.h"
#include "projectiles/bullet.h"
#include "units/attack.h"

namespace tt {

/// What an attack reads of a weapon set from the card: nothing, the damage and the rate, or the shot's speed too.
enum class Reads { Nothing, DamageAndRate, WithSpeed };

/// One of the two weapons on a monster's card.
struct WeaponSet {
  [[nodiscard]] bool Ready() const { return !_fireCoolTime.Running(); }
  void CoolDown() { _fireCoolTime.Start(WeaponFiringRate); }
  /// Starts the cooldown, if it was ready.
  bool Use();

  Reads reads = Reads::Nothing;
  int WeaponDamage = 0;
  /// Seconds between two attacks.
  float WeaponFiringRate = 0;
  /// Without one, a projectile keeps its template's.
  std::optional<float> WeaponBulletSpeed = std::nullopt;
  Countdown _fireCoolTime = {};
};

/// A monster's attack, on either side: its two weapon sets, and the probes, blows and shots that every kind is made of.
///
/// Hurting a body can send the attacker itself back to the pool, since some bodies burst. So the damage comes last,
/// and whatever goes on after it asks `Gone` first.
class MonsterAttact : public Attack {
  TT_BEHAVIOUR(MonsterAttact, Attack);

 public:
  /// Cools both weapons down and `Fight`s, while the gate is open.
  void Update() override;
  void OnUnspawn() override;

 protected:
  /// To the middle of the next cell.
  static constexpr float kArmsReach = 2;
  /// Seconds until a probe that found nothing is cast again: at arm's reach, and farther.
  static constexpr float kNearRetry = 0.2f;
  static constexpr float kFarRetry = 0.3f;
  /// Of the probes that look along a shot's line, above the feet.
  static constexpr float kSightHeight = 0.9f;

  explicit MonsterAttact(Reads first, Reads second = Reads::Nothing) : _set1{first}, _set2{second} {}

  void Activate(const CardValues& card) override;
  /// One step of the attack.
  virtual void Fight() {}
  [[nodiscard]] bool Gone() const { return !node().Active(); }

  // Finding a target.

  /// The other side's bodies, through walls; and the same with what shelters them.
  [[nodiscard]] LayerSet Foes() const;
  [[nodiscard]] LayerSet FoesAndCover() const;
  [[nodiscard]] bool IsTarget(const Node& body) const { return !_TargetTag.Empty() && body.HasTag(_TargetTag); }
  /// The first body along a ray from `height` above the feet, if it is of the other side.
  [[nodiscard]] std::optional<Hit> Probe(Vec3 direction, float reach, LayerSet layers, float height = 1) const;
  /// The same straight ahead, through walls.
  [[nodiscard]] std::optional<Hit> FoeAhead(float reach = kArmsReach) const;
  /// `Probe`s when the weapon is ready. A find uses the weapon, and a miss holds it back for `retry` seconds.
  std::optional<Hit> Seek(WeaponSet& weapon, Vec3 direction, float reach, LayerSet layers, float retry,
                          float height = 1);
  std::optional<Hit> SeekAhead(WeaponSet& weapon, float reach = kArmsReach);
  [[nodiscard]] bool Within(float reach, const Node& body) const;
  /// Whether there is a target, and it lies more than `least` in front of `eye`: 1 is dead ahead, 0 abeam.
  [[nodiscard]] bool Faces(const Node& eye, float least) const;

  // Delivering.

  /// Starts a blow's clip, with its sound.
  void Swing(Name trigger = MyConst::Act) const;
  /// Lands a blow, with `_spark` and a hit sound.
  void Strike(const Hit& hit, int damage) const;
  /// The same, and the brain hears of it.
  void StrikeAndTell(const Hit& hit, int damage) const;
  /// The weapon's values, aimed at the target.
  [[nodiscard]] Shot ShotOf(const WeaponSet& weapon) const;
  /// Fires `_bullet`, with `_soundClip`.
  void Shoot(Vec3 from, Quat rotation, const Shot& shot) const;
  /// The same along the muzzle's axis, with `_flash`.
  void ShootAlong(const Node& muzzle, const Shot& shot) const;
  /// The same at the chest of the target, which must be there.
  void ShootAtTarget(Vec3 from, const Shot& shot) const;
  /// The same straight ahead, from so far in front of the chest.
  void ShootAhead(float ahead, const Shot& shot) const;

  void PlaySound() const;

  WeaponSet _set1;
  WeaponSet _set2;
  Pooled _bullet;
  /// Where a blow lands, and where a shot leaves.
  Pooled _spark;
  Pooled _flash;

 private:
  /// Loads the set whose three columns begin at `damageColumn`.
  void Voluation(WeaponSet& weapon, const CardValues& card, int damageColumn) const;

  /// The sound controller's channel.
  int SoundId = 8;
  SoundClip _soundClip;
  SoundClip _swingClip;
};

}  // namespace tt
