/*
 * Decides when each monster here shoots, where the shot starts and where it is sent. HandAimedShot
 * works from Update: TakeAim turns the hand, and Fire comes a step later at the soonest. The other
 * classes work from Fight, where the cooldown and, except in LiondeeShot, the target's bearing
 * decide. The archer's burst and the robot's beam outlast a step, so they run as routines, and
 * OnUnspawn undoes what an attack cut short may leave behind.
 */
#include "monster_attacks/aimed_shots.h"

#include "core/layer_mask_manager.h"
#include "engine/animator.h"
#include "engine/describe.h"
#include "engine/view.h"
#include "units/bearing.h"

namespace tt {
namespace {

const Name kAiming{"Aim"};

/// The least that a target must lie in front, for a throw and for what finds its own way.
constexpr float kThrowCone = 0.45f;
constexpr float kWideCone = 0.3f;
/// The share of the turn to its target that a marksman's body makes.
constexpr float kBodyTurn = 0.3f;
constexpr float kFistReach = 2.1f;

Vec3 OnGround(Vec2 offset) { return {offset.x, 0, offset.y}; }

}  // namespace

TT_DESCRIBE(HandAimedShot) { TT_REQUIRED(_muzzle); }

void HandAimedShot::Update() {
  Base::Update();
  const bool wasAimed = std::exchange(_Aim, _canFire && Faces(node(), kCone));
  if (_Aim != wasAimed) SetBool(kAiming, _Aim);
  if (!_Aim) return;
  if (anim != nullptr) TakeAim(*anim, _targetObject->Position() + kUp);
  // Animation runs after the updates, so the hand turned above moves the muzzle only later in this
  // step. The first aimed step therefore never fires, or the shot would leave along the old
  // direction.
  if (wasAimed && _set1.Ready()) Fire();
}

void HandAimedShot::OnUnspawn() {
  Base::OnUnspawn();
  _Aim = false;
}

TT_DESCRIBE(BlunderbussShot) {}

void BlunderbussShot::TakeAim(Animator& animator, Vec3 point) const {
  animator.LookAt(point, kBodyTurn, 1);
  animator.Aim(Hand::Right, point);
}

void BlunderbussShot::Fire() {
  _set1.CoolDown();
  ShootAlong(*_muzzle, ShotOf(_set1));
  Trigger(MyConst::Shot);
}

TT_DESCRIBE(ArcherMayanShot) {}

// A burst cools the weapon only at its own end, so stopping it for want of a target has to start
// the cooldown here. A change to another target lets the burst go on.
void ArcherMayanShot::SetTagetObject(Node* target) {
  Base::SetTagetObject(target);
  if (target != nullptr || !_burst.Running()) return;
  _burst.Stop();
  _set1.CoolDown();
}

void ArcherMayanShot::TakeAim(Animator& animator, Vec3 point) const {
  animator.LookAt(point, kBodyTurn, 0);
  animator.Reach(Hand::Left, point);
  animator.Aim(Hand::Left, point);
}

void ArcherMayanShot::Fire() {
  // The weapon stays ready throughout a burst, so Update keeps calling this; without the test a
  // second burst would start over the first.
  if (!_burst.Running()) _burst = StartRoutine(ContinuityFire());
}

Routine ArcherMayanShot::ContinuityFire() {
  constexpr int kArrows = 2;
  constexpr float kGap = 0.3f;
  // The bearing is tested before each arrow. A full burst shoots at 0 and 0.3 seconds and starts
  // cooling at 0.6; one that turns away after the first arrow cools from 0.3.
  for (int arrow = 0; arrow < kArrows && Faces(node(), kCone); ++arrow) {
    Shoot(_muzzle->Position() + 0.3f * _muzzle->Forward(), _muzzle->Rotation(), ShotOf(_set1));
    Trigger(MyConst::Shot);
    co_await Wait(kGap);
  }
  _set1.CoolDown();
}

TT_DESCRIBE(BombFlowerShot) {
  TT_REQUIRED(_handExp);
  TT_REQUIRED(_headExp);
  TT_HANDLER(AnimEvent_SpearDisappear);
  TT_HANDLER(AnimEvent_SpearAppear);
  TT_HANDLER(AnimEvent_ShotEnd);
}

void BombFlowerShot::Fight() {
  constexpr float kScatter = 2.5f;
  if (!Faces(node(), kThrowCone) || !_set1.Use()) return;
  Shot pod = ShotOf(_set1);
  // Shifts the landing point by up to 2.5 along the ground: a draw of (0.6, -0.8) adds (1.5, 0,
  // -2).
  pod.targetPos += OnGround(Random().InUnitCircle() * kScatter);
  Shoot(_handExp->Position(), _handExp->Rotation(), pod);
  Trigger(MyConst::Shot);
}

void BombFlowerShot::AnimEvent_SpearAppear() {
  _handExp->SetActive(true);
  _headExp->SetActive(false);
}

// An unspawn can fall between the animation events, while a pod is hidden.
void BombFlowerShot::OnUnspawn() {
  Base::OnUnspawn();
  _handExp->SetActive(true);
  _headExp->SetActive(true);
}

TT_DESCRIBE(SpearMayanShot) {
  TT_REQUIRED(_bullet2);
  TT_REQUIRED(_handSpear);
  TT_FIELD(Deviation);
  TT_HANDLER(AnimEvent_SpearDisappear);
  TT_HANDLER(AnimEvent_SpearAppear);
}

void SpearMayanShot::Fight() {
  constexpr Vec3 kOverhead{0, 2, 0};
  if (!_set1.Ready() || !Faces(node(), kThrowCone)) return;
  const Vec3 hand = node().WorldPose().Apply(Deviation);
  const Vec3 chest = ChestOf(*_targetObject);
  // What the line meets first picks the throw: the target gets the straight spear, anything else
  // the lob. If it meets nothing, no cooldown starts, and the next Fight tries again.
  const std::optional<Hit> first = CastLine(hand, chest, LayerMaskManager::_V_Mask);
  if (!first) return;
  _set1.CoolDown();
  Trigger(MyConst::Shot);
  if (IsTarget(*first->node)) {
    PlaySound();
    return Bullet::Launch(_bullet2, hand, LookRotation(chest - hand), ShotOf(_set1));
  }
  Shoot(node().Position() + kOverhead, node().Rotation(),
        {.damage = _set1.WeaponDamage, .targetTag = _TargetTag, .targetPos = _targetObject->Position() + kOverhead});
}

void SpearMayanShot::OnUnspawn() {
  Base::OnUnspawn();
  _handSpear->SetActive(true);
}

TT_DESCRIBE(LongNoseShot) {}

void LongNoseShot::Fight() {
  if (!Faces(node(), kWideCone) || !_set1.Use()) return;
  Trigger(MyConst::Shot);
  ShootAhead(1, ShotOf(_set1));
}

TT_DESCRIBE(LiondeeShot) {}

void LiondeeShot::Fight() {
  if (!_targetObject || !_set1.Use()) return;
  Trigger(MyConst::Shot);
  ShootAhead(0, ShotOf(_set1));
}

TT_DESCRIBE(GuanYuShot) { TT_HANDLER(AnimEvent_Shot); }

void GuanYuShot::Fight() {
  if (Faces(node(), kWideCone) && _set2.Use()) Trigger(MyConst::Shot);
}

TT_DESCRIBE(FloatRobotShot) {
  TT_REQUIRED(_muzzle);
  TT_REQUIRED(_laserShotLine);
  TT_FIELD(_hitSpark2);
  TT_HANDLER(AnimEvent_Act);
}

void FloatRobotShot::Fight() {
  constexpr float kFistCone = 0.8f;
  constexpr float kLeastHalfSweep = 2.5f;
  if (!_targetObject) return;
  const Vec3 target = _targetObject->Position();
  if (Within(kFistReach, *_targetObject)) {
    if (_set1.Ready() && Faces(*_muzzle, kFistCone) && SameFloor(node().Position(), target) && _set1.Use()) Swing();
  } else if (_set2.Ready() && Faces(*_muzzle, kWideCone) && _set2.Use()) {
    const Vec3 draw = OnGround(Random().InUnitCircle());
    // The draw's length of up to 1 is added to the least half, so a draw 0.5 long gives a half of
    // 3: a sweep of 6, or 0.6 seconds at kSweepSpeed. Its middle is where the target stands now,
    // and it does not follow.
    const Vec3 half = draw + Normalized(draw) * kLeastHalfSweep;
    StartRoutine(LaserBlasting(target + half, target - half));
  }
}

void FloatRobotShot::AnimEvent_Act() {
  const std::optional<Hit> hit = FoeAhead(kFistReach);
  if (!hit) return;
  ShowEffect(_hitSpark2, hit->point, node().Rotation());
  Strike(*hit, _set1.WeaponDamage);
}

Routine FloatRobotShot::LaserBlasting(Vec3 start, Vec3 end) {
  constexpr float kSweepSpeed = 10;
  constexpr float kScorchPeriod = 0.12f;
  constexpr float kLensCone = 0.1f;
  PlaySound();
  Countdown nextScorch;
  for (Vec3 point = start; point != end && Bearing(*_muzzle, point).front >= kLensCone;
       point = MoveTowards(point, end, kSweepSpeed * DeltaTime())) {
    // Started anew on each step of the sweep, so that the cooldown counts from its end.
    _set2.CoolDown();
    const std::optional<Hit> stop = Beam(point);
    nextScorch.Tick();
    if (!nextScorch.Running()) {
      // The period restarts even when the beam meets nothing, which skips that scorch. At 10 a
      // second, scorches lie about 1.2 apart along the sweep.
      nextScorch.Start(kScorchPeriod);
      if (stop) Bullet::Launch(_bullet, stop->point, kUnturned, ShotOf(_set2));
    }
    co_await NextStep();
  }
  _laserShotLine->SetEnabled(false);
}

std::optional<Hit> FloatRobotShot::Beam(Vec3 point) {
  constexpr float kBeamLength = 20;
  const Vec3 lens = _muzzle->Position();
  const std::optional<Hit> stop = CastRay(lens, point - lens, kBeamLength, LayerMaskManager::_LaserMask);
  _laserShotLine->SetPoints({lens, stop ? stop->point : point});
  _laserShotLine->SetEnabled(true);
  return stop;
}

void FloatRobotShot::OnUnspawn() {
  Base::OnUnspawn();
  _laserShotLine->SetEnabled(false);
}

}  // namespace tt
