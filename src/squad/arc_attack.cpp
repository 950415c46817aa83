/*
 * Keeps the state that the archaeologists' weapons share: two cooldowns, the strengthening time
 * and the target last aimed at. Update runs the timers, then either gives the step to the kit's
 * AimAndFire or lowers the weapon. While _canFire is false the timers stand still.
 */
#include "squad/arc_attack.h"

#include "engine/animator.h"
#include "engine/describe.h"
#include "units/bearing.h"
#include "units/hp.h"

namespace tt {
namespace {

const Pooled kPowerUp{"PowerUp"};
const Name kAim{"Aim"};

}  // namespace

TT_DESCRIBE(ArcAttack) { TT_FIELD(_soundClip); }

ArcAttack::ArcAttack(const Tuning& tuning) : _tuning(tuning), PowerUp(kPowerUp) {}

void ArcAttack::Activate(const CardValues& card) {
  Base::Activate(card);
  card.Load(MyConst::CardData_Damage, _weaponDamage);
}

void ArcAttack::OnUnspawn() {
  Base::OnUnspawn();
  Lower();
  _fireCoolTime.Clear();
  _fireCoolTime2.Clear();
  _StrengtColdTimr.Clear();
  PowerUp.Detach();
}

void ArcAttack::Strengthen(int seconds) {
  if (seconds <= 0) return;
  // The thaw has to come before the test of _canFire; a kit that still cannot fire after it gets
  // no strengthening.
  ImmediateThawing();
  if (!_canFire) return;
  _StrengtColdTimr.Start(static_cast<float>(seconds));
  PowerUp.Attach(node());
}

void ArcAttack::Update() {
  if (!_canFire) return Lower();
  _fireCoolTime.Tick();
  _fireCoolTime2.Tick();
  if (_StrengtColdTimr.Tick()) PowerUp.Detach();
  _targetObject ? AimAndFire(*_targetObject) : Lower();
}

void ArcAttack::Lower() {
  _aimedAt = {};
  SetBool(kAim, false);
}

bool ArcAttack::TakeAim(Node& target, float bodyShare) {
  SetBool(kAim, true);
  anim->LookAt(ChestOf(target), bodyShare);
  anim->Aim(Hand::Right, ChestOf(target));
  // The exchange stores the new target and compares the old one. The first step on a target gives
  // false and the next gives true; a change of target or a call of Lower starts this over.
  return std::exchange(_aimedAt, &target) == &target;
}

float ArcAttack::Alignment(const Node& target) const {
  return Dot(node().Forward(), Normalized(target.Position() - node().Position()));
}

bool ArcAttack::TakeShot(Countdown& cooldown) const {
  if (cooldown.Running()) return false;
  // The period is read as the shot is taken, so strengthening that begins during a wait shortens
  // only the next one.
  cooldown.Start(Period());
  return true;
}

void ArcAttack::ShowShot(const Pooled& flash, Vec3 position, Quat rotation) const {
  ShowEffect(flash, position, rotation);
  PlayShotSound();
}

int ArcAttack::Strengthened(int damage) const {
  return _StrengtColdTimr.Running() ? TruncatedChange(static_cast<float>(damage) * _tuning.strongDamage) : damage;
}

}  // namespace tt
