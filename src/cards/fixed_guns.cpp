#include "cards/fixed_guns.h"

#include "core/layer_mask_manager.h"
#include "engine/describe.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "units/bearing.h"
#include "units/sides.h"

namespace tt {

TT_DESCRIBE(CardWeapon_1) {}

bool CardWeapon_1::Probe() { return IsTarget(CastAhead(_InductionScope, LayerMaskManager::_ShoutMask)); }

TT_DESCRIBE(CardWeapon_11) {}

bool CardWeapon_11::Probe() { return IsTarget(CastAhead(_InductionScope, LayerMaskManager::_V_Mask)); }

TT_DESCRIBE(CardWeapon_4) {}

void CardWeapon_4::Activate(const CardValues& card) {
  constexpr float kFirstDelay = 0.2f;
  Base::Activate(card);
  _fireCoolTime.Start(kFirstDelay);
}

bool CardWeapon_4::Probe() {
  constexpr float kProbeHeight = 0.8f;
  constexpr float kNextCellEdge = 1.2f;
  constexpr float kFloorReach = 1.3f;
  const Vec3 forward = node().Forward();
  return !CastRay(ChestOf(node(), kProbeHeight), forward, Board::kCell, LayerMaskManager::_EnvCheck) &&
         CastRay(ChestOf(node()) + forward * kNextCellEdge, kDown, kFloorReach, {Layer::Env, Layer::Plane});
}

void CardWeapon_4::Fire() {
  Bullet::Launch(_bullet, node().Position(), node().Rotation(), MakeShot());
  ShowShot();
}

TT_DESCRIBE(Weapon_6) {
  describe.Field("_inductionScope", &Self::_InductionScope);
  describe.Field("_weaponBulletSpeed", &Self::_WeaponBulletSpeed);
}

Weapon_6::Weapon_6() : ProbingCardGun(kDamage | kRate | kSpeed | kRange, kSilent, 0) { _rail = MissileRail(1); }

bool Weapon_6::Probe() {
  const LayerSet opponents = IsEnemy(node()) ? LayerSet{Layer::FriendlyBody, Layer::HollowEnv} : Layer::EnemyBody;
  const std::optional<Hit> hit = CastAhead(_InductionScope, opponents | LayerMaskManager::_Env_1);
  _targetObject = IsTarget(hit) ? hit->node : nullptr;
  return IsTarget(hit);
}

TT_DESCRIBE(Weapon_13) { describe.Field("_inductionScope", &Self::_InductionScope); }

void Weapon_13::Activate(const CardValues& card) {
  if (!card.IsRated()) LogDebug("开始行动");
  Base::Activate(card);
}

bool Weapon_13::Probe() {
  _inLine = CastAhead(_InductionScope, LayerSet::All());
  return IsTarget(_inLine);
}

void Weapon_13::Fire() {
  ShowShot();
  FireTracer(*_inLine);
}

TT_DESCRIBE(ReboundGun) {}

void ReboundGun::Activate(const CardValues& card) {
  constexpr float kFirstDelay = 0.5f;
  Base::Activate(card);
  _fireCoolTime.Start(kFirstDelay);
}

void ReboundGun::OnUnspawn() {
  Base::OnUnspawn();
  _NewContTime.Clear();
  _NewCheckTime.Clear();
}

void ReboundGun::Update() {
  constexpr float kContinuedTime = 3;
  constexpr float kCheckTime = 0.2f;
  if (!_canFire) return;
  _fireCoolTime.Tick();
  _NewContTime.Tick();
  _NewCheckTime.Tick();
  if (_NewContTime.Running() && !_fireCoolTime.Running()) Discharge();
  if (_NewCheckTime.Running()) return;
  _NewCheckTime.Start(kCheckTime);
  if (SeesEnemy()) _NewContTime.Start(kContinuedTime);
}

bool ReboundGun::SeesEnemy() const {
  constexpr int kLegs = 3;
  Ray sight = LineOfFire();
  for (int leg = 0; leg < kLegs; ++leg) {
    const auto hit =
        CastRay(sight.origin, sight.direction, _InductionScope, LayerMaskManager::_F_ActMask_2 | Layer::BGEnv);
    if (!hit || IsTarget(hit)) return hit.has_value();
    sight = {hit->point, glm::reflect(sight.direction, Normalized(Level(hit->normal)))};
  }
  return false;
}

}  // namespace tt
