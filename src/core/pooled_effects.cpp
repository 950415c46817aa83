/*
 * Counts down the life of an effect and then hands its node back to the pool. Begin starts the
 * count, from OnSpawn or from a start method that is given a target or end points, and Update
 * calls WhileRunning before it takes the time off. OnUnspawn stops the count, so a returned effect
 * does nothing until the next Begin.
 */
#include "core/pooled_effects.h"

#include "core/object_pool.h"
#include "engine/describe.h"
#include "engine/view.h"
#include "engine/world.h"

namespace tt {

TT_DESCRIBE(TimedEffect) { TT_FIELD(_delayedTime); }

void TimedEffect::Begin() {
  _Time = _delayedTime;
  _IsEnable = true;
}

void TimedEffect::Update() {
  if (!_IsEnable) return;
  WhileRunning();
  _Time -= DeltaTime();
  // Also reached after WhileRunning has returned the node; the second Unspawn then does nothing.
  if (_Time < 0) ObjectPool::Unspawn(node());
}

TT_DESCRIBE(DelayedUnspawn) {}

TT_DESCRIBE(DelayedUnspawnShotGun) {
  describe.Field("_DelayedTime", &Self::_delayedTime);
  TT_REQUIRED(BulletCollision);
  TT_FIELD(BulletColdTime);
}

void DelayedUnspawnShotGun::OnSpawn() {
  Base::OnSpawn();
  BulletTime = BulletColdTime;
  BulletCollision->SetActive(true);
}

void DelayedUnspawnShotGun::WhileRunning() {
  BulletTime -= DeltaTime();
  // With the default times the volume goes off after 0.4 of the 0.8 seconds.
  if (BulletTime <= 0) BulletCollision->SetActive(false);
}

TT_DESCRIBE(Ice_Effect) {
  TT_FIELD(_Objs);
  TT_FIELD(_Ratio);
}

void Ice_Effect::SetRange(float Range) {
  for (Node* part : _Objs) part->SetLocalScale(kOne * Range * _Ratio);
}

TT_DESCRIBE(FollowEffect) {}

void FollowEffect::EffectStart(Node* FollowTarget) {
  _target = FollowTarget;
  Begin();
}

void FollowEffect::WhileRunning() {
  if (_target) {
    node().SetPosition(_target->Position());
  } else {
    ObjectPool::Unspawn(node());
  }
}

TT_DESCRIBE(ShotLine) { TT_REQUIRED(_laserShotLine); }

void ShotLine::ShotStart(Vec3 start, Vec3 end) {
  _laserShotLine->SetPoints({start, end});
  _laserShotLine->SetEnabled(true);
  Begin();
}

void ShotLine::OnUnspawn() {
  Base::OnUnspawn();
  // Otherwise the next loan would show the old line before ShotStart.
  _laserShotLine->SetEnabled(false);
}

}  // namespace tt
