/*
 * Runs the cards that come down on an area: bombs that fall and burst, and a patch of ground that
 * burns. A bomb is lifted on activation, falls in Update, and on its first contact GoOff passes
 * the enemies in its radius to the Strike of its class. The fire stays where it is and repeats its
 * damage until its time is up.
 */
#include "cards/air_strikes.h"

#include "battle/env_controller.h"
#include "cards/reach.h"
#include "core/pooled_effects.h"
#include "engine/describe.h"
#include "engine/world.h"
#include "units/bearing.h"
#include "units/harm.h"

namespace tt {

TT_DESCRIBE(AirStrike) {
  TT_FIELD(_hitSpark);
  TT_FIELD(_ratio);
}

void AirStrike::Activate(const CardValues& card) {
  constexpr float kDropHeight = 25;
  constexpr float kLongestFall = 5;  // Seconds.
  Base::Activate(card);
  node().Move(kUp * kDropHeight);
  // Covers a bomb that meets nothing: at a speed of 20 the drop of 25 takes only 1.25 seconds.
  ObjectPool::DelayUnspawn(&node(), kLongestFall);
}

void AirStrike::Update() {
  if (!_canFire) return;
  const Vec3 from = node().Position();
  node().Move(kDown * (_fallSpeed * DeltaTime()));
  // Tests the whole stretch covered in this step, so that a fast bomb cannot pass through
  // something thin.
  if (const auto hit = CastLine(from, node().Position(), LayerSet::All())) GoOff(hit->point);
}

void AirStrike::GoOff(Vec3 point) {
  StrikeAllWithin(_TargetTag, point, _InductionScope, [this](Node& enemy) { Strike(enemy); });
  if (Node* blast = ShowEffect(_spark, point)) Size(*blast);
  PlaySound();
  Return();
}

// With the default ratio of 0.25, a radius of 4 gives a scale of 1.
void AirStrike::Size(Node& blast) const { blast.SetLocalScale(Vec3(_InductionScope * _ratio)); }

TT_DESCRIBE(IceBomb) {}

void IceBomb::Strike(Node& enemy) {
  ShowEffect(_hitSpark, ChestOf(enemy));
  Freeze(enemy, _SpecialValue);
  // Damage comes last, since the enemy may be gone after it.
  Hurt(enemy, _WeaponDamage);
}

void IceBomb::Size(Node& blast) const {
  if (auto* ice = blast.Get<Ice_Effect>()) ice->SetRange(_InductionScope);
}

TT_DESCRIBE(NuclearBomb) {}

void NuclearBomb::Strike(Node& enemy) { Hurt(enemy, _WeaponDamage, MyConst::AttackType::Flame); }

TT_DESCRIBE(GlueBomb) {}

void GlueBomb::Strike(Node& enemy) {
  EnvController::_Instance->ShowEffectOn(_hitSpark, enemy);
  Slow(enemy, _SpecialValue);
  Hurt(enemy, _WeaponDamage);
}

TT_DESCRIBE(Firebomb) { TT_REQUIRED(_fireEffect); }

void Firebomb::Activate(const CardValues& card) {
  // Must come first: the card is passed on only here, and the lines below use its values.
  Base::Activate(card);
  _Duration.Start(static_cast<float>(_SpecialValue));
  _fireEffect->SetLocalScale(Vec3(_InductionScope));
  _fireEffect->SetActive(true);
  PlaySound();
}

void Firebomb::OnUnspawn() {
  Base::OnUnspawn();
  // Without this, a reused instance could wait out an old pause before its first burn.
  _NewColdTime.Clear();
  _fireEffect->SetActive(false);
}

void Firebomb::Update() {
  constexpr float kColdTime = 0.8f;
  if (!_canFire) return;
  _Duration.Tick();
  if (!_Duration.Running()) return Return();
  _NewColdTime.Tick();
  if (_NewColdTime.Running()) return;
  // The first burn falls in the first step and the next about 0.8 seconds later, so 2 seconds give
  // burns near 0, 0.8 and 1.6.
  _NewColdTime.Start(kColdTime);
  StrikeAllWithin(_TargetTag, AreaCentre(node()), _InductionScope,
                  [this](Node& enemy) { Hurt(enemy, _WeaponDamage, MyConst::AttackType::Flame); });
}

}  // namespace tt
