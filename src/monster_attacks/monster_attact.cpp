/*
 * Carries a monster's attack from its card to the blow. Activation fills the two weapon sets, and
 * each update ticks their cooldowns and then calls `Fight`, which subclasses override. Targets are
 * found by rays from the chest and checked against `_TargetTag`. Blows end in `Hurt` and shots in
 * `Bullet::Launch`, while the two sets hold what loading, waiting and shooting share.
 */
#include "monster_attacks/monster_attact.h"

#include "core/sound_controller.h"
#include "engine/describe.h"
#include "units/bearing.h"
#include "units/harm.h"
#include "units/sides.h"

namespace tt {

bool WeaponSet::Use() {
  if (!Ready()) return false;
  CoolDown();
  return true;
}

TT_DESCRIBE(MonsterAttact) {
  TT_FIELD(_bullet);
  TT_FIELD(_spark);
  TT_FIELD(_flash);
  TT_FIELD(SoundId);
  TT_FIELD(_soundClip);
  TT_FIELD(_swingClip);
}

void MonsterAttact::Activate(const CardValues& card) {
  Base::Activate(card);
  Voluation(_set1, card, MyConst::CardData_Damage_1);
  Voluation(_set2, card, MyConst::CardData_Damage_2);
}

void MonsterAttact::Voluation(WeaponSet& weapon, const CardValues& card, int damageColumn) const {
  // A set that reads nothing keeps zero damage and a zero rate, so a subclass must name in its
  // constructor what it wants.
  if (weapon.reads == Reads::Nothing) return;
  LoadDamage(card, damageColumn, weapon.WeaponDamage);
  card.LoadPeriod(damageColumn + 1, weapon.WeaponFiringRate);
  if (weapon.reads == Reads::WithSpeed) weapon.WeaponBulletSpeed = card.Float(damageColumn + 2);
}

void MonsterAttact::Update() {
  // A closed gate stops the cooldowns as well, so a held monster goes on with the wait that it had
  // left.
  if (!_canFire) return;
  _set1._fireCoolTime.Tick();
  _set2._fireCoolTime.Tick();
  Fight();
}

void MonsterAttact::OnUnspawn() {
  Base::OnUnspawn();
  // Otherwise a monster from the pool would begin its next life waiting out the last one's
  // cooldown.
  _set1._fireCoolTime.Clear();
  _set2._fireCoolTime.Clear();
}

LayerSet MonsterAttact::Foes() const { return BodiesOf(_TargetTag); }

LayerSet MonsterAttact::FoesAndCover() const { return BodiesAndCoverOf(_TargetTag); }

std::optional<Hit> MonsterAttact::Probe(Vec3 direction, float reach, LayerSet layers, float height) const {
  // The ray stops at the first body in `layers`. If that one is not a target, the answer is
  // nothing, even with a foe right behind it.
  const std::optional<Hit> hit = CastRay(ChestOf(node(), height), direction, reach, layers);
  return hit && IsTarget(*hit->node) ? hit : std::nullopt;
}

std::optional<Hit> MonsterAttact::FoeAhead(float reach) const { return Probe(node().Forward(), reach, Foes()); }

std::optional<Hit> MonsterAttact::Seek(WeaponSet& weapon, Vec3 direction, float reach, LayerSet layers, float retry,
                                       float height) {
  if (!weapon.Ready()) return std::nullopt;
  const std::optional<Hit> hit = Probe(direction, reach, layers, height);
  // With a rate of 1.5 and a retry of 0.2, a find waits 1.5 seconds and a miss 0.2, which spares a
  // ray in each frame. The wait starts at the find, so a clip event that lands the blow later must
  // not ask `Ready`.
  weapon._fireCoolTime.Start(hit ? weapon.WeaponFiringRate : retry);
  return hit;
}

std::optional<Hit> MonsterAttact::SeekAhead(WeaponSet& weapon, float reach) {
  return Seek(weapon, node().Forward(), reach, Foes(), kNearRetry);
}

bool MonsterAttact::Within(float reach, const Node& body) const {
  return SqrDistance(node().Position(), body.Position()) <= reach * reach;
}

bool MonsterAttact::Faces(const Node& eye, float least) const {
  return _targetObject && Bearing(eye, _targetObject->Position()).front > least;
}

void MonsterAttact::Swing(Name trigger) const {
  Trigger(trigger);
  ChannelSound{SoundId, _swingClip}.Play();
}

void MonsterAttact::Strike(const Hit& hit, int damage) const {
  ShowEffect(_spark, hit.point);
  PlayHitSound();
  Hurt(*hit.node, damage);
}

void MonsterAttact::StrikeAndTell(const Hit& hit, int damage) const {
  // The brain is told first, because the blow may send this monster back to the pool.
  node().Send(MyConst::HitEnemyBody);
  Strike(hit, damage);
}

// Reads the target at the moment of the call, so a shot that leaves in a clip goes by the target
// of then. Without a target the position is zero.
Shot MonsterAttact::ShotOf(const WeaponSet& weapon) const {
  return {.damage = weapon.WeaponDamage,
          .targetTag = _TargetTag,
          .speed = weapon.WeaponBulletSpeed,
          .target = _targetObject,
          .targetPos = _targetObject ? _targetObject->Position() : kZero,
          .shooter = &node()};
}

void MonsterAttact::Shoot(Vec3 from, Quat rotation, const Shot& shot) const {
  PlaySound();
  Bullet::Launch(_bullet, from, rotation, shot);
}

void MonsterAttact::ShootAlong(const Node& muzzle, const Shot& shot) const {
  ShowEffect(_flash, muzzle.Position(), muzzle.Rotation());
  Shoot(muzzle.Position(), muzzle.Rotation(), shot);
}

void MonsterAttact::ShootAtTarget(Vec3 from, const Shot& shot) const {
  Shoot(from, LookRotation(ChestOf(*_targetObject) - from), shot);
}

void MonsterAttact::ShootAhead(float ahead, const Shot& shot) const {
  Shoot(ChestOf(node()) + node().Forward() * ahead, node().Rotation(), shot);
}

void MonsterAttact::PlaySound() const { ChannelSound{SoundId, _soundClip}.Play(); }

}  // namespace tt
