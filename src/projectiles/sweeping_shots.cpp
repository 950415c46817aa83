/*
 * Flies shots that hurt by a timed blast around themselves rather than by what they cross. Crossed
 * looks for obstacles instead, which end the gust but turn the ball and the wrench. A blast that
 * finds someone spends the gust and the ball, while the wrench flies on.
 */
#include "projectiles/sweeping_shots.h"

#include "core/layer_mask_manager.h"
#include "engine/describe.h"
#include "units/bearing.h"
#include "units/harm.h"

namespace tt {
namespace {

constexpr float kSweepRadius = 1;
constexpr LayerSet kWalls = LayerMaskManager::_Env_1 | Layer::BGEnv;

void Bounce(Node& shot, Vec3 normal) { shot.Face(glm::reflect(shot.Forward(), normal)); }

}  // namespace

TT_DESCRIBE(IceWind) {}

void IceWind::FireStart() { _CheckTime.Start(0.1f, 0.5f); }

void IceWind::Fly() {
  if ((_CheckTime.Due() && Blast(node().Position(), kSweepRadius)) || Crossed(kWalls)) return Return();
  AdvanceForward();
}

void IceWind::Strike(Node& body) {
  constexpr int kFreezeDegree = 2;
  ShowSpark(ChestOf(body));
  Freeze(body, kFreezeDegree);
  Hurt(body);
}

TT_DESCRIBE(ReboundBullet) { TT_FIELD(_expRadius); }

void ReboundBullet::FireStart() { _CheckTime.Start(0.2f, 0.2f); }

void ReboundBullet::Fly() {
  AdvanceForward();
  // Levelling the normal keeps a flat flight flat, even off a sloping face.
  if (const auto hit = Crossed(kWalls | Layer::CardObj)) Bounce(node(), Normalized(Level(hit->normal)));
  if (_CheckTime.Due() && Blast(node().Position(), _expRadius)) Burst(node().Position());
}

void ReboundBullet::Expire() {
  Blast(node().Position(), _expRadius);
  Burst(node().Position());
}

TT_DESCRIBE(Wrench) {}

void Wrench::FireStart() {
  _CheckTime.Start(0.15f, 0.15f);
  _First = false;
}

void Wrench::Fly() {
  constexpr float kLifeForBouncing = 2;
  AdvanceForward();
  if (const auto hit = Crossed(LayerMaskManager::_LaserMask)) {
    // Only the first contact adds the 2 seconds, so bouncing cannot prolong the life for ever. If
    // that contact comes within kLaunchClearance of the start, the wrench flies on without a
    // bounce, and this step's sweep is left out as well.
    if (!std::exchange(_First, true)) {
      LiveFor(LifeLeft() + kLifeForBouncing);
      if (Distance(node().Position(), _StartPos) < kLaunchClearance) return;
    }
    Bounce(node(), hit->normal);
  }
  if (_CheckTime.Due() && Blast(node().Position(), kSweepRadius)) PlaySound();
}

void Wrench::Strike(Node& body) {
  ShowSpark(ChestOf(body));
  Hurt(body);
}

}  // namespace tt
