/*
 * Drives three guns that strike at once along a line instead of sending out a bullet. In each,
 * Probe tells whether an enemy is in reach and Fire deals the slowing and the damage. The two
 * beams look along the muzzle and hit whatever enemies stand on the line, while the tower gathers
 * its targets in Probe and uses that list in Fire. Its lightning is drawn by a routine that runs
 * on after the damage is done.
 */
#include "cards/beams.h"

#include "battle/env_controller.h"
#include "cards/reach.h"
#include "core/layer_mask_manager.h"
#include "engine/describe.h"
#include "engine/view.h"
#include "engine/world.h"
#include "units/bearing.h"
#include "units/harm.h"

namespace tt {
namespace {

constexpr float kLongestBeam = 50;
constexpr int kLightSlow = 2;
constexpr int kHeavySlow = 3;

/// Adds the points of a jagged line, but for its end. Its middle strays by up to half of `displace`.
void CollectLinPos(Vec3 startPos, Vec3 destPos, float displace, std::vector<Vec3>& points) {
  constexpr float kDetail = 1;
  // Each split halves the displacement until it falls below 1. Starting from 2 it goes through 1
  // to 0.5, which makes four pieces and so four points, whatever the distance.
  if (displace < kDetail) return points.push_back(startPos);
  const auto stray = [displace] { return LooksRandom().Float(-displace / 2, displace / 2); };
  const Vec3 middle = (startPos + destPos) / 2.f + Vec3{stray(), stray(), stray()};
  // The first half must come before the second, as the points are added in drawing order. Each
  // piece adds only its start, so the middle is not doubled and the caller has to add the final
  // end.
  CollectLinPos(startPos, middle, displace / 2, points);
  CollectLinPos(middle, destPos, displace / 2, points);
}

}  // namespace

TT_DESCRIBE(CardWeapon_3) {}

// Scenery is in the mask too, so a wall in front of an enemy is hit first and holds the fire.
bool CardWeapon_3::Probe() { return IsTarget(CastAhead(kLongestBeam, LayerMaskManager::_Env_1 | Layer::EnemyBody)); }

void CardWeapon_3::Fire() {
  // Enemies are left out of this cast: the beam passes through them and only scenery sets its
  // length, or 50 if there is none.
  const std::optional<Hit> wall = CastFromMuzzle(kLongestBeam, LayerMaskManager::_Env_1);
  const float length = wall ? wall->distance : kLongestBeam;
  ShowBeam(length);
  ForEachEnemyAlong(LineOfFire(), length, [this](const Hit& hit) {
    ShowEffect(_hitSpark, hit.point);
    Slow(*hit.node, kHeavySlow);
    Hurt(*hit.node, _WeaponDamage);
  });
}

TT_DESCRIBE(WallAct) {
  TT_FIELD(_attackType);
  TT_FIELD(_canDeceleration);
}

void WallAct::Activate(const CardValues& card) {
  Base::Activate(card);
  // Looked up once, on activation, and kept for the later probes.
  _blocked = CastFromMuzzle(1, LayerMaskManager::_Env_1).has_value();
}

bool WallAct::Probe() { return !_blocked && IsTarget(CastFromMuzzle(_InductionScope, LayerMaskManager::_F_ActMask_2)); }

void WallAct::Fire() {
  ShowBeam(_InductionScope);
  // The sweep has the full range as its length; unlike CardWeapon_3, no wall is measured first.
  ForEachEnemyAlong(LineOfFire(), _InductionScope, [this](const Hit& hit) {
    EnvController::_Instance->ShowEffectOn(_hitSpark, *hit.node);
    if (_canDeceleration) Slow(*hit.node, kLightSlow);
    Hurt(*hit.node, _WeaponDamage, _attackType);
  });
}

TT_DESCRIBE(ElectricTowerAct) {
  TT_REQUIRED(_lineRender);
  TT_REQUIRED(_ZT);
}

void ElectricTowerAct::Activate(const CardValues& card) {
  Base::Activate(card);
  _ZT->SetActive(true);
}

void ElectricTowerAct::OnUnspawn() {
  Base::OnUnspawn();
  _lineRender->SetEnabled(false);
  _ZT->SetActive(false);
}

bool ElectricTowerAct::Probe() {
  const Vec3 muzzle = _muzzle->Position();
  // Built afresh each time, so Fire works on the enemies seen by the latest probe.
  _targetObjects.clear();
  for (Node* body : BodiesInSphere(muzzle, _InductionScope, Layer::EnemyBody)) {
    // One enemy does not shield another.
    if (IsTarget(CastLine(muzzle, ChestOf(*body), LayerMaskManager::_F_ActMask_2))) _targetObjects.emplace_back(body);
  }
  return !_targetObjects.empty();
}

void ElectricTowerAct::Fire() {
  ShowShot();
  std::vector<Vec3> ends;
  for (const NodeRef& target : _targetObjects) {
    // A target may have gone since the probe.
    if (!target) continue;
    // The point is noted before the damage, so the bolt is still drawn to an enemy that this shot
    // removes.
    ends.push_back(ChestOf(*target));
    ShowEffect(_hitSpark, ends.back());
    Hurt(*target, _WeaponDamage);
    // The damage may have removed the target, so the reference is tested again.
    if (target) Slow(*target, kHeavySlow);
  }
  // An earlier discharge still flickering would otherwise switch the line off in the middle of the
  // new one.
  _bolts.Stop();
  _bolts = StartRoutine(ShowBolts(std::move(ends)));
}

// The ends are taken by value because the routine outlives the call that starts it. Ten flickers
// of 0.05 seconds last about half a second.
Routine ElectricTowerAct::ShowBolts(std::vector<Vec3> ends) {
  constexpr int kFlickers = 10;
  constexpr float kFlickerTime = 0.05f;
  constexpr float kDisplacement = 2;
  _lineRender->SetEnabled(true);
  for (int flicker = 0; flicker < kFlickers; ++flicker) {
    std::vector<Vec3> points;
    for (const Vec3 end : ends) {
      // All bolts go into one list, each beginning again at the muzzle. With its end, a bolt has
      // five points, so three enemies make 15.
      CollectLinPos(_muzzle->Position(), end, kDisplacement, points);
      points.push_back(end);
    }
    _lineRender->SetPoints(std::move(points));
    co_await Wait(kFlickerTime);
  }
  _lineRender->SetEnabled(false);
}

}  // namespace tt
