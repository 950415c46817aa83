/*
 * Works three short-range kits: a flame, a wrench and a blast. Each is handed its target, sorts it
 * by bearing, and lowers the weapon or attacks; `TakeShot` holds the flame's harm, the throws and
 * the blasts to the reload time. The wrench's blow goes another way: the target check only sets an
 * animation flag, and the clip's event deals the harm.
 */
#include "squad/close_kits.h"

#include "core/layer_mask_manager.h"
#include "engine/describe.h"
#include "engine/particles.h"
#include "projectiles/bullet.h"
#include "units/bearing.h"
#include "units/cone_blast.h"
#include "units/harm.h"

namespace tt {
namespace {

constexpr float kFlameLength = 7;

constexpr float kWrenchCone = 0.45f;
constexpr float kWrenchReach = 2.5f;
constexpr float kWrenchSpeed = 10;
/// A blow of the wrench is worth this many throws.
constexpr int kBlowFactor = 3;

}  // namespace

TT_DESCRIBE(Arc_4Attack) {
  TT_REQUIRED(_Muzzle);
  TT_REQUIRED(_flames);
}

void Arc_4Attack::AimAndFire(Node& target) {
  if (Bearing(node(), target.Position()).front <= kAimCone) return Lower();
  if (!TakeAim(target)) return;
  const Ray flame{_Muzzle->Position(), _Muzzle->Forward()};
  const auto stop = CastRay(flame.origin, flame.direction, kFlameLength, LayerMaskManager::_EnvCheck);
  // The flame is shown whenever the aim is on, but burns only when the reload allows. With scenery
  // at 3, both the flame and the search for enemies end at 3, so one standing behind it is not
  // hurt.
  const float length = stop ? stop->distance : kFlameLength;
  _flames->SetEnabled(true);
  _flames->SetLength(length);
  if (!TakeShot(_fireCoolTime)) return;
  for (const Hit& hit : CastRayAll(flame.origin, flame.direction, length, Layer::EnemyBody)) {
    Hurt(*hit.node, Damage(), MyConst::AttackType::Flame);
  }
  PlayShotSound();
}

void Arc_4Attack::Lower() {
  Base::Lower();
  _flames->SetEnabled(false);
}

TT_DESCRIBE(Arc_5Attack) {
  TT_REQUIRED(_bullet);
  TT_FIELD(_spark);
  TT_REQUIRED(_wrench);
  TT_HANDLER(AnimEvent_Act);
  TT_HANDLER(AnimEvent_Wrench);
}

void Arc_5Attack::OnUnspawn() {
  Base::OnUnspawn();
  // A despawn in the middle of a clip could otherwise leave the wrench hidden for the next battle.
  _wrench->SetActive(true);
}

void Arc_5Attack::AimAndFire(Node& target) {
  const Vec3 here = node().Position();
  const bool inFront = Bearing(node(), target.Position()).front > kWrenchCone;
  const bool close = Distance(here, target.Position()) < kWrenchReach && SameFloor(here, target.Position());
  SetAct(inFront && close);
  // An enemy 2 ahead on another floor is not close, so it gets a throw and no blow. A repair holds
  // back throws but not blows.
  if (inFront && !close && !_isRepair) Fire(target);
}

void Arc_5Attack::SetAct(bool striking) {
  _isAct = striking;
  SetBool(MyConst::Act, striking);
}

void Arc_5Attack::AnimEvent_Act() {
  // The ball has radius 1 and its centre 1 ahead of the chest, and it takes in enemies other than
  // the target. With a damage of 10 each loses 30.
  const std::vector<Node*> bodies = BodiesInSphere(ChestOf(node()) + node().Forward(), 1, Layer::EnemyBody);
  for (Node* body : bodies) {
    ShowEffect(_spark, ChestOf(*body));
    Hurt(*body, kBlowFactor * Damage());
  }
  if (!bodies.empty()) PlayHitSound();
}

void Arc_5Attack::Fire(const Node& target) {
  if (!TakeShot(_fireCoolTime)) return;
  const Vec3 from = node().Position() + kUp + 0.5f * node().Forward();
  // Strengthening adds nothing to a throw.
  Bullet::Launch(_bullet, from, LookRotation(ChestOf(target) - from),
                 {.damage = _weaponDamage, .targetTag = _TargetTag, .speed = kWrenchSpeed});
  PlayShotSound();
  Trigger(MyConst::Shot);
}

TT_DESCRIBE(Arc_6Attack) {
  TT_REQUIRED(_muzzle);
  TT_FIELD(_shotSpark);
  TT_FIELD(_hitSpark);
}

void Arc_6Attack::SetWalking(bool walking) {
  Base::SetWalking(walking);
  if (!walking) _fireCoolTime.Start(kHaltDelay);
}

void Arc_6Attack::AimAndFire(Node& target) {
  if (_IsWalk) {
    Lower();
    // The gun is down while it walks, so the blast follows the body's facing and not the muzzle.
    if (Alignment(target) > kRunningCone) Fire(node().Forward());
  } else if (Bearing(node(), target.Position()).front <= kAimCone) {
    Lower();
  } else if (TakeAim(target)) {
    Fire(_muzzle->Forward());
  }
}

void Arc_6Attack::Fire(Vec3 axis) {
  if (!TakeShot(_fireCoolTime)) return;
  const Vec3 muzzle = _muzzle->Position();
  ShowShot(_shotSpark, muzzle, LookRotation(axis));
  Trigger(MyConst::Shot);
  ConeBlast({muzzle, axis}, Damage(), _hitSpark);
}

}  // namespace tt
