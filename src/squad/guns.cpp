/*
 * Works three guns: a pair of pistols, a rifle and a missile launcher. Each is handed a target,
 * tests its bearing, and either lowers the weapon or aims and launches a bullet once `TakeShot`
 * grants it. The pistols share out up to two targets between the arms, with one reload timer for
 * each arm. The launcher uses its second timer for the butt strike, which the clip's events carry
 * out and end, and its first timer also decides when that strike is allowed.
 */
#include "squad/guns.h"

#include "core/layer_mask_manager.h"
#include "engine/animator.h"
#include "engine/describe.h"
#include "projectiles/bullet.h"
#include "units/bearing.h"
#include "units/harm.h"

namespace tt {
namespace {

const Name kAimLeft{"AimL"};
const Name kAimRight{"AimR"};

constexpr float kPistolSpeed = 20;
/// An arm does not reach across the body to a target further than this to the other side.
constexpr float kArmReach = 0.8f;

constexpr float kMissileSpeed = 10;
constexpr float kLauncherSight = 12;
constexpr float kLauncherBodyShare = 0.3f;
/// Seconds until a launch under a low roof is tried again.
constexpr float kRoofRetry = 0.2f;
constexpr float kStrikePeriod = 1;
constexpr float kStrikeCone = 0.7f;
constexpr float kStrikeDistance = 2.3f;

}  // namespace

TT_DESCRIBE(Arc_1Attack) {
  TT_REQUIRED(_lMuzzle);
  TT_REQUIRED(_rMuzzle);
  TT_REQUIRED(_bullet);
  TT_FIELD(_spark);
}

void Arc_1Attack::SetTagetObjects(const std::vector<NodeRef>& targets) {
  _targetObject = targets.empty() ? NodeRef() : targets[0];
  _secondTarget = targets.size() > 1 ? targets[1] : NodeRef();
  // Puts the two out of step.
  if (!targets.empty()) _fireCoolTime2.Extend(Period() / 2);
}

void Arc_1Attack::Update() {
  // The finder's next look may be a while off, and the other target is still there to be shot at.
  if (!_targetObject) _targetObject = std::exchange(_secondTarget, {});
  Base::Update();
}

void Arc_1Attack::OnUnspawn() {
  Base::OnUnspawn();
  _secondTarget = {};
}

void Arc_1Attack::AimAndFire(Node& target) {
  const Aims aims = _secondTarget ? AimsAt(target, *_secondTarget) : AimsAt(target);
  UseArm(Hand::Left, aims.left);
  UseArm(Hand::Right, aims.right);
}

void Arc_1Attack::Lower() {
  UseArm(Hand::Left, {});
  UseArm(Hand::Right, {});
}

Arc_1Attack::Aims Arc_1Attack::AimsAt(Node& only) const {
  const Bearing bearing(node(), only.Position());
  if (bearing.front <= kBehind) return {};
  // Sides run from left, negative, to right, positive. A target at 0 draws both arms; one at 0.9
  // is beyond the left arm's 0.8 and leaves it lowered.
  return {bearing.side < kArmReach ? &only : nullptr, bearing.side > -kArmReach ? &only : nullptr};
}

Arc_1Attack::Aims Arc_1Attack::AimsAt(Node& nearest, Node& next) const {
  const Bearing first(node(), nearest.Position());
  const Bearing second(node(), next.Position());
  // When one target is behind, both arms go to the other, without the test of reach that a lone
  // target gets.
  if (first.front <= kBehind) return second.front <= kBehind ? Aims{} : Aims{&next, &next};
  if (second.front <= kBehind) return {&nearest, &nearest};
  // A nearest enemy far to one side takes the arm of that side, and the other arm gets the next
  // enemy only within its own reach. With sides of -0.9 and -0.85 the right arm stays down.
  if (first.side < -kArmReach) return {&nearest, second.side > -kArmReach ? &next : nullptr};
  if (first.side > kArmReach) return {second.side < kArmReach ? &next : nullptr, &nearest};
  // Here the nearest is within reach of both arms, so the next one decides: at 0.9 it takes the
  // right arm, and at 0.5 the left.
  return second.side > kArmReach ? Aims{&nearest, &next} : Aims{&next, &nearest};
}

void Arc_1Attack::UseArm(Hand hand, const NodeRef& target) {
  const bool left = hand == Hand::Left;
  const bool wasRaised = std::exchange(_raised[static_cast<int>(hand)], static_cast<bool>(target));
  SetBool(left ? kAimLeft : kAimRight, static_cast<bool>(target));
  if (!target) return;
  const Vec3 aim = ChestOf(*target);
  anim->Reach(hand, aim);
  anim->Aim(hand, aim);
  // An arm that was down on the last call is raised now and fires on a later one at the earliest.
  // A raised arm that changes its target does not wait again. The aim is tested before `TakeShot`,
  // so that raising an arm spends no reload.
  if (!wasRaised || !TakeShot(left ? _fireCoolTime2 : _fireCoolTime)) return;

  const Node& muzzle = left ? *_lMuzzle : *_rMuzzle;
  Bullet::Launch(_bullet, muzzle.Position(), LookRotation(aim - muzzle.Position()),
                 {.damage = Damage(), .targetTag = _TargetTag, .speed = kPistolSpeed});
  ShowShot(_spark, muzzle.Position(), muzzle.Rotation());
}

TT_DESCRIBE(Arc_2Attact) {
  TT_REQUIRED(_Muzzle);
  TT_REQUIRED(_bullet);
  TT_FIELD(_spark);
}

void Arc_2Attact::AimAndFire(Node& target) {
  if (_IsWalk || Bearing(node(), target.Position()).front <= kAimCone) return Lower();
  // The bullet follows the barrel and not the line to the target, so the aim has to be on before a
  // shot is spent.
  if (!TakeAim(target) || !TakeShot(_fireCoolTime)) return;
  Bullet::Launch(_bullet, _Muzzle->Position(), _Muzzle->Rotation(), {.damage = Damage(), .targetTag = _TargetTag});
  ShowShot(_spark, _Muzzle->Position(), _Muzzle->Rotation());
  Trigger(MyConst::Shot);
}

TT_DESCRIBE(Arc_3Attack) {
  TT_REQUIRED(_bullet);
  TT_REQUIRED(_bullet2);
  TT_FIELD(_shotSpark);
  TT_FIELD(_hitSpark);
  TT_REQUIRED(_muzzle);
  TT_REQUIRED(_head);
  TT_HANDLER(AnimEvent_Act);
  TT_HANDLER(AnimEvent_ActFinish);
}

void Arc_3Attack::SetWalking(bool walking) {
  Base::SetWalking(walking);
  // The same timer opens the butt strike, so an enemy close in front can be struck during this
  // delay.
  if (!walking) _fireCoolTime.Start(kHaltDelay);
}

void Arc_3Attack::OnUnspawn() {
  Base::OnUnspawn();
  // A despawn may cut the clip off before its end event, and a flag left set would keep the
  // launcher lowered.
  _IsActing = false;
}

void Arc_3Attack::AimAndFire(Node& target) {
  if (_IsActing) return Lower();
  const float front = _IsWalk ? Alignment(target) : Bearing(node(), target.Position()).front;
  if (CanStrike(target, front)) return Fire2();
  if (front <= (_IsWalk ? kRunningCone : kAimCone)) return Lower();

  const Vec3 eye = node().Position() + 0.8f * kUp;
  const auto first = CastRay(eye, ChestOf(target) - eye, kLauncherSight, LayerMaskManager::_V_Mask);
  // Whatever the ray meets first decides, and another body with the target's tag counts as well. A
  // wall in between brings the guided missile when standing and no shot when walking; a ray that
  // meets nothing within 12 brings no shot at all.
  const bool clear = first && first->node->HasTag(_TargetTag);
  if (clear && !_IsWalk) {
    if (TakeAim(target, kLauncherBodyShare)) Fire1(target, _muzzle->Forward());
    return;
  }
  Lower();
  if (clear) Fire1(target, Normalized(ChestOf(target) - _muzzle->Position()));
  if (first && !clear && !_IsWalk) Fire(target);
}

bool Arc_3Attack::CanStrike(const Node& target, float front) const {
  const Vec3 offset = target.Position() - node().Position();
  // The butt strikes only while the launcher reloads; a loaded one goes on to the missile checks,
  // however close the target is.
  return front > kStrikeCone && Length(offset) < kStrikeDistance && std::abs(offset.y) < 0.5f &&
         _fireCoolTime.Running() && !_fireCoolTime2.Running();
}

void Arc_3Attack::Fire2() {
  Lower();
  _fireCoolTime2.Start(kStrikePeriod);
  _IsActing = true;
  Trigger(MyConst::Act);
}

void Arc_3Attack::AnimEvent_Act() {
  // The ray takes the first enemy body within 2 of the head, which need not be the one that set
  // off the strike.
  const std::optional<Hit> hit = CastRay(_head->Position(), _head->Up(), 2, Layer::EnemyBody);
  if (!hit || !hit->node->HasTag(_TargetTag)) return;
  Hurt(*hit->node, Strengthened(_weaponDamage / 2));
  ShowEffect(_hitSpark, hit->point);
  PlayHitSound();
}

void Arc_3Attack::Fire(Node& target) {
  // Without this test, the short retry under a roof could replace a longer reload still running.
  if (_fireCoolTime.Running()) return;
  if (CastRay(ChestOf(node()), node().Up(), 2, LayerMaskManager::_E_Actmask_2)) return _fireCoolTime.Start(kRoofRetry);
  // Up from the shoulder: from the muzzle it would not clear a wall right in front.
  Launch(_bullet, target, ChestOf(node(), 1.9f), Normalized(kUp + 0.2f * node().Forward()));
}

void Arc_3Attack::Fire1(Node& target, Vec3 direction) { Launch(_bullet2, target, _muzzle->Position(), direction); }

void Arc_3Attack::Launch(const Pooled& kind, Node& target, Vec3 from, Vec3 direction) {
  if (!TakeShot(_fireCoolTime)) return;
  Bullet::Launch(kind, from, LookRotation(direction),
                 {.damage = Damage(), .targetTag = _TargetTag, .speed = kMissileSpeed, .target = &target});
  ShowShot(_shotSpark, from + 0.5f * direction, LookRotation(direction));
  Trigger(MyConst::Shot);
}

}  // namespace tt
