/*
 * Carries a projectile from launch to impact. Fire sets up the state of a flight, and Update then
 * checks its age and lets Fly move it. Advance remembers where each step began, so Crossed can
 * test the whole stretch and a fast bullet does not skip over thin bodies. Target checks and
 * damage draw on the shot that Fire stored.
 */
#include "projectiles/bullet.h"

#include "battle/env_controller.h"
#include "core/sound_controller.h"
#include "engine/describe.h"
#include "engine/world.h"
#include "projectiles/shot_look.h"
#include "units/harm.h"
#include "units/sides.h"

namespace tt {

TT_DESCRIBE(Bullet) {
  TT_FIELD(bulletSpeed);
  TT_FIELD(_atttackType);
  TT_FIELD(_canDeceleration);
  TT_FIELD(_spark);
  TT_FIELD(SoundId);
  TT_FIELD(_soundClip);
}

Bullet* Bullet::Load(const Pooled& kind, Vec3 position, Quat rotation) {
  return kind.Spawn<Bullet>(EnvController::_Instance->_BulletPool, position, rotation);
}

void Bullet::Launch(const Pooled& kind, Vec3 position, Quat rotation, const Shot& shot) {
  // When Load gives no bullet, the shot is dropped.
  if (Bullet* bullet = Load(kind, position, rotation)) bullet->Fire(shot);
}

void Bullet::Fire(const Shot& shot) {
  _shot = shot;
  _StartPos = LastPos = node().Position();
  _isFly = true;
  if (auto* look = node().Get<ShotLook>()) look->Show(shot.targetTag);
  // Set ahead of FireStart, so that a lifetime chosen there stands.
  LiveFor(lift);
  FireStart();
}

void Bullet::Update() {
  if (!_isFly) return;
  // Expires before flying, so a bullet past its time neither moves nor hits in that frame.
  if (TheWorld().Time() > destroyTime) return Expire();
  Fly();
}

void Bullet::LiveFor(float seconds) { destroyTime = TheWorld().Time() + seconds; }

float Bullet::LifeLeft() const { return static_cast<float>(destroyTime - TheWorld().Time()); }

void Bullet::Advance(Vec3 offset) {
  // Crossed sees only the latest step: after two calls in one frame, the first stretch goes
  // untested.
  LastPos = node().Position();
  node().Move(offset);
}

void Bullet::AdvanceForward() { Advance(node().Forward() * (Speed() * DeltaTime())); }

std::optional<Hit> Bullet::Crossed(LayerSet layers) const { return CastLine(LastPos, node().Position(), layers); }

std::vector<Node*> Bullet::TargetsWithin(Vec3 centre, float radius) const {
  std::vector<Node*> bodies = BodiesInSphere(centre, radius, BodiesOf(_shot.targetTag));
  // The sphere search goes by layers alone, so each body is still checked as a target.
  std::erase_if(bodies, [this](const Node* body) { return !IsTarget(*body); });
  return bodies;
}

void Bullet::StrikeIfTarget(Node& body) {
  if (IsTarget(body)) Strike(body);
}

bool Bullet::Blast(Vec3 centre, float radius, LayerSet layers) {
  const auto strike = [this](Node& body) { Strike(body); };
  return StrikeAllWithin(_shot.targetTag, centre, radius, strike, layers);
}

void Bullet::SlowAndHurt(Node& body, int slowGrade) const {
  if (_canDeceleration) Slow(body, slowGrade);
  Hurt(body);
}

void Bullet::Hurt(Node& body) const { tt::Hurt(body, _shot.damage, _atttackType); }

void Bullet::ShowSpark(Vec3 point) const { EnvController::_Instance->ShowEffect(_spark, point); }

void Bullet::PlaySound() const { ChannelSound{SoundId, _soundClip}.Play(); }

void Bullet::Burst(Vec3 point) {
  ShowSpark(point);
  PlaySound();
  Return();
}

void CheckTimer::Start(float firstIn, float thenEvery) {
  _left.Start(firstIn);
  _period = thenEvery;
}

bool CheckTimer::Due() {
  if (!_left.Tick()) return false;
  // Starts a whole new period, so one call reports at most one check, however long the frame was.
  // Start(0.5, 2) waits half a second and then two seconds each time.
  _left.Start(_period);
  return true;
}

}  // namespace tt
