/*
 * Moves the shots that pursue a target. A `HomingShot` steers, advances and then checks the
 * stretch just flown, and its kinds differ in how they steer and what they do on impact. The
 * cyclone has its own flight, which ignores contact and strikes what is in reach at regular
 * checks.
 */
#include "projectiles/homing_shots.h"

#include "core/sound_controller.h"
#include "engine/describe.h"
#include "engine/world.h"
#include "units/bearing.h"
#include "units/harm.h"

namespace tt {

TT_DESCRIBE(HomingShot) {}

void HomingShot::Fly() {
  Steer();
  AdvanceForward();
  if (const auto hit = Crossed()) Impact(*hit);
}

void HomingShot::Steer() {
  constexpr float kTurnRate = 10;
  if (_shot.target) SteerToward(ChestOf(*_shot.target), kTurnRate);
}

void HomingShot::SteerToward(Vec3 point, float rate) {
  // The turn slows as the heading closes in. At 60 steps a second, a rate of 10 takes a sixth of
  // the remaining angle, so 90 degrees become 75 and then 62.5.
  node().SetRotation(Slerp(node().Rotation(), LookRotation(point - node().Position()), rate * DeltaTime()));
}

TT_DESCRIBE(IceSword) {}

void IceSword::Impact(const Hit& hit) {
  StrikeIfTarget(*hit.node);
  Burst(node().Position());
}

void IceSword::Strike(Node& body) {
  Freeze(body, 1);
  Hurt(body);
}

TT_DESCRIBE(MissileBullet) { TT_FIELD(_flames); }

void MissileBullet::Impact(const Hit&) {
  constexpr float kBlastRadius = 1;
  Blast(node().Position(), kBlastRadius);
  Burst(node().Position());
}

void MissileBullet::Light(bool lit) {
  for (Node* flame : _flames) flame->SetActive(lit);
}

TT_DESCRIBE(GuidedMissile) {}

void GuidedMissile::FireStart() {
  constexpr float kPeakHeight = 7;
  Base::FireStart();
  _State = State::Rise;
  _TargetPos = _shot.target ? _shot.target->Position() : _StartPos + node().Forward();
  // The height is absolute and not added to the start. Without a target, the point one unit ahead
  // stands in for it.
  _PeakPos = WithY(Lerp(_StartPos, _TargetPos, 0.5f), kPeakHeight);
}

void GuidedMissile::Steer() {
  constexpr float kRiseRate = 5;
  constexpr float kDiveRate = 7;
  constexpr float kAtPeak = 1;
  const Vec3 position = node().Position();
  if (_shot.target) _TargetPos = _shot.target->Position();
  if (_State == State::Rise) {
    SteerToward(_PeakPos, kRiseRate);
    // A fast missile turns too wide to come that near, and would circle the peak until it burnt out.
    if (Distance(position, _PeakPos) < kAtPeak || position.y > _PeakPos.y) _State = State::Chase;
  } else if (position.y > _TargetPos.y) {
    // Steering stops once the missile is no higher than the target, so it holds its heading and
    // does not climb again.
    SteerToward(_shot.target ? ChestOf(*_shot.target) : _TargetPos, kDiveRate);
  }
}

TT_DESCRIBE(CycloneBullet) {}

void CycloneBullet::FireStart() {
  constexpr float kCheckPeriod = 0.5f;
  ActTime.Start(kCheckPeriod, kCheckPeriod);
  _HitTargets.clear();
  Dir = node().Forward();
  Aim();
}

void CycloneBullet::Fly() {
  constexpr float kReach = 1;
  constexpr float kDriftSpeed = 3;
  const Vec3 position = node().Position();
  if (ActTime.Due() && Blast(position, kReach)) PlayHitSound();
  Aim();
  // `Dir` is the whole offset while there is a target, so a step cannot overshoot it. Afterwards
  // `Dir` stays as it was, and the drift goes on that way.
  node().SetPosition(MoveTowards(position, position + Dir, kDriftSpeed * DeltaTime()));
}

void CycloneBullet::Aim() {
  if (_shot.target && IsTarget(*_shot.target)) {
    Dir = _shot.target->Position() + kUp - node().Position();
  } else {
    _shot.target = {};
  }
}

void CycloneBullet::Strike(Node& body) {
  constexpr float kLingerTime = 2;
  if (std::ranges::count(_HitTargets, NodeRef(&body)) > 0) return;
  _HitTargets.emplace_back(&body);
  if (_shot.target == &body) {
    _shot.target = {};
    // Shortens the life but never extends it: with 0.5 seconds left, it stays at 0.5.
    LiveFor(std::min(LifeLeft(), kLingerTime));
  }
  ShowSpark(ChestOf(body));
  Hurt(body);
}

}  // namespace tt
