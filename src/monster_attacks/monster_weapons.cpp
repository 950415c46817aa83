/*
 * Builds ready-made attacks out of the base's probes, blows and shots. Each `Fight` waits for the
 * one weapon set that `Weapon()` picks, then acts at once, starts a clip whose event delivers, or
 * starts a routine that fires over several frames. Targets come either from a probe straight ahead
 * or from `_targetObject`.
 */
#include "monster_attacks/monster_weapons.h"

#include "core/layer_mask_manager.h"
#include "engine/describe.h"
#include "engine/paths.h"
#include "units/bearing.h"

namespace tt {

TT_DESCRIBE(MonsterWeapon) { TT_FIELD(_weaponCountIs_2); }

void MonsterWeapon::OnCreate() {
  Base::OnCreate();
  // The constructor can only mark `_set1`, as the template's choice is not known yet. The swap
  // moves that mark to `_set2`, so activation loads the second weapon's columns and leaves the
  // first alone. It must happen before activation.
  if (_weaponCountIs_2) std::swap(_set1, _set2);
}

TT_DESCRIBE(MonsterWeapon_1) { TT_FIELD(_actDistance); }

void MonsterWeapon_1::Fight() {
  const std::optional<Hit> hit = SeekAhead(Weapon(), _actDistance);
  if (!hit) return;
  Swing();
  Strike(*hit, Weapon().WeaponDamage);
}

TT_DESCRIBE(MonsterWeapon_2) {
  TT_FIELD(_actDistance);
  TT_HANDLER(AnimEvent_Act);
}

void MonsterWeapon_2::Fight() {
  if (SeekAhead(Weapon(), _actDistance)) Swing();
}

void MonsterWeapon_2::AnimEvent_Act() {
  // Probes afresh at arm's reach: `_actDistance` decides only when the swing starts.
  if (const auto hit = FoeAhead()) StrikeAndTell(*hit, Weapon().WeaponDamage);
}

TT_DESCRIBE(MonsterGun) { TT_REQUIRED(_muzzle); }

TT_DESCRIBE(ProbingGun) {
  TT_FIELD(_UseDir);
  TT_FIELD(_Dir);
}

void ProbingGun::Activate(const CardValues& card) {
  Base::Activate(card);
  InductionScope = _UseDir ? _Dir : static_cast<float>(card.Int(MyConst::CardDtat_InductionScope).value_or(0));
}

bool ProbingGun::SeekInLine() {
  return Seek(Weapon(), node().Forward(), InductionScope, LayerMaskManager::_ShoutMask, kFarRetry).has_value();
}

TT_DESCRIBE(MonsterWeapon_3) { TT_HANDLER(AnimEvent_Shot); }

void MonsterWeapon_3::Fight() {
  if (SeekInLine()) Trigger(MyConst::Shot);
}

TT_DESCRIBE(MonsterWeapon_6) {}

void MonsterWeapon_6::Fight() {
  if (!SeekInLine()) return;
  Trigger(MyConst::Shot);
  ShootAlong(*_muzzle, ShotOf(Weapon()));
}

TT_DESCRIBE(MonsterWeapon_7) {
  TT_REQUIRED(_fireCount);
  TT_REQUIRED(_fireInterval);
}

void MonsterWeapon_7::Fight() {
  // The cooldown starts after the last shot, so without the check on `_burst` a new burst would
  // begin in each frame of the old one. `Bears` comes last because it may use the target.
  if (!_targetObject || !Weapon().Ready() || _burst.Running() || !Bears()) return;
  _burst = StartRoutine(Burst(LookRotation(ChestOf(*_targetObject) - _muzzle->Position())));
}

Routine MonsterWeapon_7::Burst(Quat line) {
  for (int shot = 0; shot < _fireCount; ++shot) {
    Trigger(MyConst::Shot);
    Shoot(_muzzle->Position(), line, ShotOf(Weapon()));
    co_await Wait(_fireInterval);
  }
  // The wait follows the last shot too: three shots 0.2 apart and a rate of 1.5 put at least 2.1
  // seconds between the starts of two bursts.
  Weapon().CoolDown();
}

TT_DESCRIBE(MonsterWeapon_4) {}

bool MonsterWeapon_4::Bears() const {
  constexpr float kCone = 0.2f;
  // The dot product of unit vectors is the cosine of the angle, so 0.2 allows about 78 degrees to
  // each side.
  return Dot(Normalized(_targetObject->Position() - _muzzle->Position()), _muzzle->Forward()) > kCone;
}

TT_DESCRIBE(MonsterWeapon_5) {}

void MonsterWeapon_5::Fight() {
  if (!_targetObject || !Weapon().Ready()) return;
  if (Length(Level(_targetObject->Position() - node().Position())) < Board::kCell) StartRoutine(DropBombs());
}

Routine MonsterWeapon_5::DropBombs() {
  constexpr int kBombs = 3;
  constexpr float kGap = 0.2f;
  for (int bomb = 0; bomb < kBombs; ++bomb) {
    // The first call keeps `Fight` from starting a second stick in the next frame, and the later
    // ones make the rate count from the last bomb. That needs a rate longer than the gap.
    Weapon().CoolDown();
    Trigger(MyConst::Shot);
    Shoot(_muzzle->Position(), kUnturned, ShotOf(Weapon()));
    co_await Wait(kGap);
  }
}

TT_DESCRIBE(MonsterWeapon_8) {}

void MonsterWeapon_8::Fight() {
  constexpr float kCone = 0.3f;
  // `Faces` also makes sure of the target, which `ShootAtTarget` uses unchecked.
  if (!Weapon().Ready() || !Faces(*_muzzle, kCone)) return;
  Weapon().CoolDown();
  Trigger(MyConst::Shot);
  ShootAtTarget(_muzzle->Position(), ShotOf(Weapon()));
}

}  // namespace tt
