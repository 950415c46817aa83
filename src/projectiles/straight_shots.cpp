/*
 * Moves shots forward step by step and lets each kind decide what a contact means. On the shared
 * path Fly advances, Crossed reports a hit, Passes may let the shot through, and Impact ends the
 * flight or lets it go on. The beam has no such path: it settles all its hits at the moment of
 * firing.
 */
#include "projectiles/straight_shots.h"

#include "core/layer_mask_manager.h"
#include "engine/describe.h"
#include "engine/particles.h"
#include "engine/world.h"
#include "units/harm.h"
#include "units/sides.h"

namespace tt {

TT_DESCRIBE(StraightShot) {}

void StraightShot::Fly() {
  AdvanceForward();
  if (const auto hit = Crossed(); hit && !Passes(*hit->node)) Impact(*hit);
}

void StraightShot::Impact(const Hit& hit) {
  StrikeIfTarget(*hit.node);
  Burst(node().Position());
}

bool StraightShot::Passes(const Node& crossed) const {
  if (_shot.shooter == &crossed) return true;  // Thrown over its shoulder.
  // Scenery is ignored only within kLaunchClearance of the start. A unit that close, other than
  // the shooter, still stops the shot.
  return LayerMaskManager::_Env_1.Has(crossed.GetLayer()) && Distance(node().Position(), _StartPos) < kLaunchClearance;
}

TT_DESCRIBE(NormalBullet) {}

void NormalBullet::Impact(const Hit& hit) {
  if (IsTarget(*hit.node)) return Base::Impact(hit);
  ShowSpark(node().Position());
  Return();
}

TT_DESCRIBE(ShellBullet) { TT_FIELD(_expRadius); }

void ShellBullet::Impact(const Hit& hit) {
  Blast(hit.point, _expRadius);
  Burst(node().Position());
}

TT_DESCRIBE(IceShell) {
  TT_FIELD(_IsExp);
  TT_FIELD(_expRadius);
}

void IceShell::Impact(const Hit& hit) {
  if (!_IsExp) return Base::Impact(hit);
  Blast(hit.point, _expRadius);
  Burst(node().Position());
}

void IceShell::Strike(Node& body) {
  Freeze(body, _shot.specialValue);
  Hurt(body);
}

TT_DESCRIBE(LaserBullet) {}

void LaserBullet::Impact(const Hit& hit) {
  if (!kUnits.Has(hit.node->GetLayer())) return Base::Impact(hit);
  // The bolt can cross the same body on several steps, so those already struck are remembered.
  // Only what is not a unit reaches the base Impact and ends the flight.
  if (!IsTarget(*hit.node) || std::ranges::count(_TargetBody, NodeRef(hit.node)) > 0) return;
  _TargetBody.emplace_back(hit.node);
  Strike(*hit.node);
  ShowSpark(node().Position());
}

TT_DESCRIBE(NetBullet) {}

void NetBullet::FireStart() {
  constexpr float kFoldedSize = 0.4f;
  node().SetLocalScale(Vec3(kFoldedSize));
}

void NetBullet::Fly() {
  constexpr float kOpening = 2;  // Of its full size, a second.
  constexpr float kSpin = -180;
  // It flies through a guard, and past a drone.
  constexpr LayerSet kCaught = LayerMaskManager::_ShoutMask | LayerSet{Layer::Plane, Layer::Default, Layer::BGEnv};
  // From 0.4 of its size at 2 a second, the net is fully open after 0.3 seconds.
  node().SetLocalScale(Vec3(MoveTowards(node().LocalScale().z, 1, kOpening * DeltaTime())));
  node().Turn(kForward, kSpin * DeltaTime());
  AdvanceForward();
  if (const auto hit = Crossed(kCaught)) Impact(*hit);
}

TT_DESCRIBE(GlueWaterBullet) {}

void GlueWaterBullet::Impact(const Hit&) {
  constexpr float kSplashRadius = 2;
  Blast(node().Position(), kSplashRadius);
  Burst(node().Position());
}

void GlueWaterBullet::Strike(Node& body) {
  Slow(body, _shot.specialValue);
  Hurt(body);
}

TT_DESCRIBE(FireBall) {}

void FireBall::Fly() {
  if (ExpCount == 0) return Base::Fly();
  if (_AdhereObj && IsTarget(*_AdhereObj)) {
    node().SetPosition(_AdhereObj->WorldPose().Apply(_RelativePos));
  } else {
    _AdhereObj = {};
  }
}

// The life timer also paces the flares. Impact makes the first and grants one more second, each
// expiry makes another, and the third returns the ball about two seconds after contact. With no
// flare yet, it has met nothing and simply goes.
void FireBall::Expire() {
  constexpr int kFlares = 3;
  if (ExpCount == 0) return Return();
  // ExpCount is above zero here, so this does not advance the ball; it only brings it to its
  // carrier's present place before the flare.
  Fly();
  Flare();
  if (ExpCount == kFlares) Return();
}

void FireBall::Impact(const Hit& hit) {
  node().SetPosition(hit.point);
  _AdhereObj = IsTarget(*hit.node) && hit.node->GetLayer() != Layer::CardObj ? hit.node : nullptr;
  // Kept in the body's own space, the contact point follows a target that moves or turns. On a
  // card, on scenery or on a body that is no target, the ball stays where it struck.
  _RelativePos = hit.node->WorldPose().Unapply(hit.point);
  Flare();
}

void FireBall::Flare() {
  constexpr float kFlareRadius = 0.45f;
  constexpr float kFlareInterval = 1;
  ++ExpCount;
  LiveFor(kFlareInterval);
  Blast(node().Position(), kFlareRadius);
  ShowSpark(node().Position());
  PlaySound();
}

TT_DESCRIBE(DirectLaser) { TT_REQUIRED(gopar); }

void DirectLaser::FireStart() {
  constexpr float kLongest = 50;
  const Vec3 direction = node().Forward();
  const auto end = CastRay(_StartPos, direction, kLongest, kScenery);
  if (end) ShowSpark(end->point);
  // Damage reaches no further than the drawn beam, so scenery shields whoever stands behind it.
  const float length = end ? end->distance : kLongest;
  gopar->SetLength(length);
  for (const Hit& hit : CastRayAll(_StartPos, direction, length, BodiesOf(_shot.targetTag))) {
    if (!IsTarget(*hit.node)) continue;
    ShowSpark(hit.point);
    Strike(*hit.node);
  }
}

}  // namespace tt
