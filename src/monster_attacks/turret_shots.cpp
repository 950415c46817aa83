/*
 * Turns a part of a monster toward the target and fires from it. Each Fight() does one frame's
 * share: it limits turns by DeltaTime(), tests the aim and the cooldown, then shoots or triggers
 * the shot's animation. The gatling gun and the cannon turn gradually and swing back to rest
 * without a target, while the other two point at once and stay as they are. The rest pose is
 * shared: OnCreate() records it, and OnUnspawn() puts it back for the next use.
 */
#include "monster_attacks/turret_shots.h"

#include "engine/describe.h"
#include "units/bearing.h"

namespace tt {
namespace {

/// `from`, with its pitch and its yaw each turned toward those of `to` by at most `degrees`.
Quat TurnEachAxis(Quat from, Quat to, float degrees) {
  // The axes move independently, so a small error in pitch is gone while yaw is still turning. At
  // 100 degrees a second and a frame of 0.02 s, each axis gets 2 degrees: yaw 10 with goal 50
  // becomes 12. Roll is dropped.
  const Vec3 now = ToEuler(from);
  const Vec3 goal = ToEuler(to);
  return FromEuler({TurnTowards(now.x, goal.x, degrees), TurnTowards(now.y, goal.y, degrees), 0});
}

}  // namespace

TT_DESCRIBE(TurretShot) { TT_REQUIRED(_rotateTurret); }

void TurretShot::OnCreate() {
  Base::OnCreate();
  _RotateInitial = _rotateTurret->LocalRotation();
}

void TurretShot::OnUnspawn() {
  Base::OnUnspawn();
  _rotateTurret->SetLocalRotation(_RotateInitial);
}

Quat TurretShot::AimRotation() const { return LookRotation(ChestOf(*_targetObject) - _rotateTurret->Position()); }

bool TurretShot::OnAim(float pitch, float yaw) const {
  return Aligned(_rotateTurret->Rotation(), AimRotation(), pitch, yaw);
}

void TurretShot::SwingToRest() const {
  // Works in local rotation, so the turret returns to its place on the body even while the body
  // itself turns.
  const Quat now = _rotateTurret->LocalRotation();
  if (now != _RotateInitial)
    _rotateTurret->SetLocalRotation(TurnEachAxis(now, _RotateInitial, kTurnSpeed * DeltaTime()));
}

TT_DESCRIBE(GatlinRobotShot) {
  TT_REQUIRED(_muzzleL);
  TT_REQUIRED(_muzzleR);
  TT_REQUIRED(LGun);
  TT_REQUIRED(RGun);
}

void GatlinRobotShot::Fight() {
  constexpr float kTolerance = 5;
  SpinBarrels();
  if (!_targetObject) return SwingToRest();
  // Tests the rotation left by the previous frame, before this frame's turn is added.
  if (_set1.Ready() && OnAim(kTolerance, kTolerance)) Fire();
  _rotateTurret->SetRotation(RotateTowards(_rotateTurret->Rotation(), AimRotation(), kTurnSpeed * DeltaTime()));
}

void GatlinRobotShot::SpinBarrels() {
  constexpr float kFullSpin = 720;
  constexpr float kSpinLostASecond = 180;
  // Spin is full as soon as there is a target. Without one it runs down by 180 a second, so 720
  // takes 4 seconds to stop, which is why Fight() calls this before it looks for a target.
  _GunRotateSpeed = _targetObject ? kFullSpin : MoveTowards(_GunRotateSpeed, 0, kSpinLostASecond * DeltaTime());
  if (_GunRotateSpeed == 0) return;
  for (Node* gun : {LGun, RGun}) gun->Turn(kForward, _GunRotateSpeed * DeltaTime());
}

void GatlinRobotShot::Fire() {
  constexpr float kNearestAim = 6;
  constexpr float kSpread = 0.7f;
  _set1.CoolDown();
  const Node& muzzle = IsLFire ? *_muzzleL : *_muzzleR;
  IsLFire = !IsLFire;
  // The aim point lies on the turret's axis, and each muzzle is turned toward it, so both streams
  // meet there. A target 2 away still gives a point 6 away, which keeps the shots from crossing
  // sharply right in front of the guns.
  const float range = std::max(kNearestAim, Distance(node().Position(), _targetObject->Position()));
  const Vec3 aim = _rotateTurret->Position() + _rotateTurret->Forward() * range + Random().InUnitSphere() * kSpread;
  ShowEffect(_flash, muzzle.Position(), muzzle.Rotation());
  Shoot(muzzle.Position(), LookRotation(aim - muzzle.Position()), ShotOf(_set1));
}

void GatlinRobotShot::OnUnspawn() {
  Base::OnUnspawn();
  _GunRotateSpeed = 0;
}

TT_DESCRIBE(TankShot) {
  TT_REQUIRED(_muzzle);
  TT_FIELD(_FrozenDegree);
}

void TankShot::Fight() {
  constexpr float kPitchTolerance = 1;
  constexpr float kYawTolerance = 5;
  if (!_targetObject) return SwingToRest();
  // Turning comes first here, so the aim test below already sees this frame's rotation.
  _rotateTurret->SetRotation(TurnEachAxis(_rotateTurret->Rotation(), AimRotation(), kTurnSpeed * DeltaTime()));
  if (!_set1.Ready() || !OnAim(kPitchTolerance, kYawTolerance)) return;
  _set1.CoolDown();
  Shot shell = ShotOf(_set1);
  shell.specialValue = _FrozenDegree;
  ShootAlong(*_muzzle, shell);
  Trigger(MyConst::Shot);
}

TT_DESCRIBE(ApolloShot) {
  TT_REQUIRED(_muzzle);
  TT_HANDLER(AnimEvent_Shot);
}

void ApolloShot::Fight() {
  constexpr float kSwordCone = 0.8f;
  if (!_targetObject) return;
  _rotateTurret->Face(Level(_targetObject->Position() - _rotateTurret->Position()));
  // The cone is tested before Use(), so a target in front of the sword leaves the second set
  // untouched. The shot itself waits for AnimEvent_Shot().
  if (!Faces(node(), kSwordCone) && _set2.Use()) Trigger(MyConst::Shot);
}

void ApolloShot::AnimEvent_Shot() {
  // The target may have gone between the trigger and this event.
  if (_targetObject) ShootAtTarget(_muzzle->Position(), ShotOf(_set2));
}

TT_DESCRIBE(PredatorShot) { TT_REQUIRED(_muzzle); }

void PredatorShot::Fight() {
  constexpr float kMostToTheRight = 0.2f;
  // Outside this arc the orb neither turns nor fires, but keeps its last pose: a side of 0.1
  // passes, 0.2 does not.
  if (!Faces(node(), 0) || Bearing(node(), _targetObject->Position()).side >= kMostToTheRight) return;
  _rotateTurret->SetRotation(AimRotation());
  if (_set2.Use()) ShootAlong(*_muzzle, ShotOf(_set2));
}

}  // namespace tt
