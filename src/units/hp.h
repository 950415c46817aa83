#pragma once

#include <cstdint>

#include "core/my_const.h"
#include "engine/countdown.h"
#include "units/attached_effect.h"
#include "units/unit_behaviour.h"

namespace tt {

/// The hit points of whatever can be hurt, with their bar and the two statuses that change a hit: defence and burning.
/// A kind's `ChangeHP` is a few lines:
///
///   if (TakeChange(Modified(change, type))) Die();
class HP : public UnitBehaviour {
  TT_BEHAVIOUR(HP, UnitBehaviour);

 public:
  /// The one way in for damage, which is negative, and for healing.
  virtual void ChangeHP(int change, MyConst::AttackType type) = 0;
  /// Heals `percent` of the maximum.
  void AddRatioHP(int percent);
  /// Takes `grade` tenths off every hit. Given again, it keeps the higher grade and the longer time.
  void DefenseStrengthen(int grade, int seconds);

  [[nodiscard]] int ID() const { return Id; }
  [[nodiscard]] int MaxHP() const { return maxhp; }
  [[nodiscard]] int NowHP() const { return nowhp; }
  /// From 0 to 1.
  [[nodiscard]] float Share() const;
  [[nodiscard]] bool Damaged() const { return nowhp != maxhp; }
  [[nodiscard]] bool IsBurning() const { return _FireTime.Running(); }
  [[nodiscard]] bool IsStrengthen() const { return _StrengthenTime.Running(); }

  void OnUnspawn() override;

 protected:
  HP();

  /// `Fill`s it from the card. An enemy has half of a rated value.
  void Activate(const CardValues& card) override;
  /// Brings it to life at `maximum`, with a bar that shows while it is damaged; a boss's always shows.
  void Fill(int id, int maximum, bool boss = false);
  /// Sets the figures and the bar, and nothing else. `now` is kept within 0 and `maximum`; it is wide enough to hold
  /// any int added to hit points.
  void SetHP(std::int64_t now, int maximum);

  /// `change` after defence and fire; a flame sets the unit burning. Healing passes as it is, and so does anything
  /// while the unit is not alive.
  int Modified(int change, MyConst::AttackType type);
  /// Adds `change`, unless the unit is not alive. True when that was its end, which is so once in a life.
  bool TakeChange(int change);

  int Id = 0;
  /// From its activation until it has run out or gone back to the pool.
  bool _alive = false;

 private:
  [[nodiscard]] int DamageCalculation(int change) const;
  [[nodiscard]] int FireDamageCalculation(int change) const;
  void FireAttack();
  Routine Burn();
  void StopBurning();
  Routine Defend();
  void StopDefending();
  void ReturnBar();

  int maxhp = 0;
  int nowhp = 0;
  /// Tenths that are added to the bar's height; 3 clears the head of a figure.
  int _hpPosLevel = 3;
  NodeRef hpTransform;

  int _StrengthenGrade = 0;
  Countdown _StrengthenTime;
  RoutineHandle _defending;
  AttachedEffect DefenseEffect;

  int _FireGrade = 1;
  Countdown _FireTime;
  RoutineHandle _burning;
  AttachedEffect _FireEffects;
};

/// A change of hit points figured in single precision (a share, a cut, a multiplier), truncated toward zero and held
/// within the range of int, which a large value times a factor leaves.
[[nodiscard]] int TruncatedChange(float change);

}  // namespace tt
