#pragma once

#include "core/sound_controller.h"
#include "units/attack.h"

namespace tt {

/// An archaeologist's weapon. It aims within the way that the body faces; turning the body is the brain's work.
class ArcAttack : public Attack {
  TT_BEHAVIOUR(ArcAttack, Attack);

 public:
  /// The energy drink: thaws it, and makes it hit harder and faster. A freeze holds the time still.
  void Strengthen(int seconds);
  /// The knock-out: it fires no more in this battle.
  void Stupor() { OnUnspawn(); }
  /// The brain tells it when the archaeologist starts and stops running.
  virtual void SetWalking(bool walking) { _IsWalk = walking; }

  void Update() override;
  void OnUnspawn() override;

 protected:
  /// What sets a kit apart, besides the damage on its card.
  struct Tuning {
    /// Seconds between shots, plain and strengthened.
    float period;
    float strongPeriod;
    /// What strengthening multiplies the damage by.
    float strongDamage;
    int soundChannel;
  };
  /// A target counts as in front of a raised gun, and of one fired on the run, above these cosines.
  static constexpr float kAimCone = 0.4f;
  static constexpr float kRunningCone = 0.9f;
  /// Seconds from the end of a walk to the next shot of a heavy gun.
  static constexpr float kHaltDelay = 0.1f;

  explicit ArcAttack(const Tuning& tuning);

  void Activate(const CardValues& card) override;
  /// One step of a kit that can fire and has a target.
  virtual void AimAndFire(Node& target) = 0;
  /// One step of any other.
  virtual void Lower();

  /// Raises a two-handed gun at `target`. True once it was raised at it a step ago, so that the muzzle is on it.
  bool TakeAim(Node& target, float bodyShare = 1);
  /// The cosine between the way it faces and the way to `target`, heights included.
  [[nodiscard]] float Alignment(const Node& target) const;
  /// True, and `cooldown` begins anew, when that has run out.
  bool TakeShot(Countdown& cooldown) const;

  [[nodiscard]] int Strengthened(int damage) const;
  [[nodiscard]] int Damage() const { return Strengthened(_weaponDamage); }
  [[nodiscard]] float Period() const { return _StrengtColdTimr.Running() ? _tuning.strongPeriod : _tuning.period; }
  void PlayShotSound() const { ChannelSound{_tuning.soundChannel, _soundClip}.Play(); }
  /// A muzzle flash, and the sound.
  void ShowShot(const Pooled& flash, Vec3 position, Quat rotation) const;

  int _weaponDamage = 0;
  Countdown _fireCoolTime;
  /// Of the left pistol, or of the launcher's butt.
  Countdown _fireCoolTime2;
  bool _IsWalk = false;
  NodeRef _aimedAt;

 private:
  Tuning _tuning;
  SoundClip _soundClip;
  Countdown _StrengtColdTimr;
  AttachedEffect PowerUp;
};

}  // namespace tt
