#include "cards/weapon_attact.h"

#include "cards/reach.h"
#include "core/pooled_effects.h"
#include "core/sound_controller.h"
#include "engine/describe.h"
#include "units/bearing.h"
#include "units/cone_blast.h"
#include "units/harm.h"

namespace tt {

TT_DESCRIBE(WeaponAttact) {
  TT_FIELD(_spark);
  TT_FIELD(_soundClip);
  TT_FIELD(_soundId);
  TT_FIELD(_weaponCountIs_2);
}

WeaponAttact::WeaponAttact(unsigned stats, int soundChannel) : _soundId(soundChannel), _stats(stats) {
  _TargetTag = MyConst::TagEnemy;
}

void WeaponAttact::Activate(const CardValues& card) {
  Base::Activate(card);
  CardData::IsMonsterId(card.Id()) ? VoluationOfMonster(card) : Voluation(card);
}

void WeaponAttact::Voluation(const CardValues& card) {
  if (Reads(kSpecial)) card.Load(MyConst::CardData_SpecialValue, _SpecialValue);
  if (Reads(kDamage)) card.Load(MyConst::CardData_Damage, _WeaponDamage);
  if (Reads(kRate)) card.LoadPeriod(MyConst::CardData_FiringRate, _WeaponFiringRate);
  if (Reads(kSpeed)) card.Load(MyConst::CardData_BulletSpeed, _WeaponBulletSpeed);
  if (Reads(kTurn)) card.Load(MyConst::CardData_RotateSpeed, _WeaponRotateSpeed);
  if (!Reads(kRange)) return;
  if (const auto range = card.Int(MyConst::CardData_Range)) _InductionScope = static_cast<float>(*range);
}

void WeaponAttact::VoluationOfMonster(const CardValues& card) {
  const int set = _weaponCountIs_2 ? MyConst::CardData_Damage_2 - MyConst::CardData_Damage_1 : 0;
  if (Reads(kDamage)) LoadDamage(card, MyConst::CardData_Damage_1 + set, _WeaponDamage);
  if (Reads(kRate)) card.LoadPeriod(MyConst::CardData_FiringRate_1 + set, _WeaponFiringRate);
  if (card.IsRated()) return;  // Its template gives the range and the speed.
  if (Reads(kSpeed)) card.Load(MyConst::CardDtat_BulletSpeed_1 + set, _WeaponBulletSpeed);
  if (Reads(kRange)) card.Load(MyConst::CardDtat_InductionScope, _InductionScope);
}

Shot WeaponAttact::MakeShot() const {
  return {.damage = _WeaponDamage,
          .targetTag = _TargetTag,
          .speed = Reads(kSpeed) ? std::optional(_WeaponBulletSpeed) : std::nullopt,
          .target = _targetObject,
          .specialValue = _SpecialValue};
}

void WeaponAttact::PlaySound() const { ChannelSound{_soundId, _soundClip}.Play(); }

TT_DESCRIBE(CardGun) {
  TT_FIELD(_muzzle);
  TT_FIELD(_bullet);
  TT_FIELD(_missile);
  TT_FIELD(_hitSpark);
  TT_FIELD(_shotLine);
}

void CardGun::OnCreate() {
  Base::OnCreate();
  if (_muzzle == nullptr) _muzzle = &node();
}

void CardGun::OnUnspawn() {
  Base::OnUnspawn();
  _fireCoolTime.Clear();
  _rail.Unload();
}

void CardGun::Activate(const CardValues& card) {
  Base::Activate(card);
  Reload();
}

void CardGun::Reload() {
  if (_missile) StartRoutine(_rail.Loaded(_missile, _muzzle));
}

void CardGun::Discharge() {
  _fireCoolTime.Start(_WeaponFiringRate);
  Fire();
}

std::optional<Hit> CardGun::CastFromMuzzle(float length, LayerSet layers) const {
  return CastRay(_muzzle->Position(), _muzzle->Forward(), length, layers);
}

Node* CardGun::ShowShot() const {
  PlaySound();
  Trigger(MyConst::Shot);
  return ShowEffect(_spark, _muzzle->Position(), _muzzle->Rotation());
}

void CardGun::ShowBeam(float length) const { StretchBeam(ShowShot(), length); }

void CardGun::FireBullet() const {
  Bullet::Launch(_bullet, _muzzle->Position(), _muzzle->Rotation(), MakeShot());
  ShowShot();
}

void CardGun::FireMissile() {
  _rail.Fire(MakeShot());
  ShowShot();
  Reload();
}

void CardGun::FireCone() const {
  ShowShot();
  ConeBlast(LineOfFire(), _WeaponDamage, _hitSpark);
}

void CardGun::FireTracer(const Hit& hit) const {
  const Vec3 muzzle = _muzzle->Position();
  if (const Node* tracer = ShowEffect(_shotLine, muzzle)) tracer->Get<ShotLine>()->ShotStart(muzzle, hit.point);
  ShowEffect(_hitSpark, hit.point);
  if (IsTarget(hit)) Hurt(*hit.node, _WeaponDamage);
}

TT_DESCRIBE(ProbingCardGun) {}

void ProbingCardGun::Update() {
  if (!_canFire) return;
  if (_fireCoolTime.Running()) {
    _fireCoolTime.Tick();
  } else if (IsLoaded()) {
    Probe() ? Discharge() : _fireCoolTime.Start(_retryDelay);
  }
}

std::optional<Hit> ProbingCardGun::CastAhead(float length, LayerSet layers) const {
  return CastRay(ChestOf(node()), node().Forward(), length, layers);
}

}  // namespace tt
