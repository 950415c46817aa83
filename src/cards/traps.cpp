#include "cards/traps.h"

#include "core/layer_mask_manager.h"
#include "engine/describe.h"
#include "engine/paths.h"
#include "engine/view.h"
#include "units/bearing.h"
#include "units/harm.h"
#include "units/sides.h"

namespace tt {
namespace {

/// How far up a trap feels for feet.
constexpr float kActDistance = 1;
/// Of a blow that fills one cell.
constexpr float kCellRadius = 1;

}  // namespace

TT_DESCRIBE(CardWeapon_6) {}

bool CardWeapon_6::Probe() { return IsTarget(CastRay(node().Position(), kUp, kActDistance, LayerSet::All())); }

void CardWeapon_6::Fire() {
  Trigger(MyConst::Act);
  ShowEffect(_spark, node().Position());
  PlaySound();
  StrikeAllWithin(_TargetTag, ChestOf(node()), kCellRadius, [this](Node& enemy) {
    Slow(enemy, _SpecialValue);
    Hurt(enemy, _WeaponDamage, MyConst::AttackType::Capture);
  });
}

TT_DESCRIBE(Weapon_25) {
  TT_REQUIRED(_exp);
  TT_FIELD(_destroyTime);
}

Weapon_25::Weapon_25() : WeaponAttact(kSpecial | kDamage, 4) {
  _canFrozen = false;  // A thaw would arm a spent mine again.
}

void Weapon_25::Update() {
  if (!_canFire) return;
  const Vec3 here = node().Position();
  const std::optional<Hit> above = CastRay(here, kUp, kActDistance, BodiesOf(_TargetTag));
  if (!above || !above->node->HasTag(_TargetTag)) return;
  _canFire = false;
  SetBool(MyConst::Act, true);
  ShowEffect(_spark, here);
  PlaySound();
  ObjectPool::DelayUnspawn(&node(), _destroyTime);
  Bullet::Launch(_exp, here, kUnturned, MakeShot());
}

TT_DESCRIBE(Weapon_16) {
  TT_REQUIRED(_meshRenderer);
  TT_FIELD(_effects);
}

Weapon_16::Weapon_16() : WeaponAttact(kSpecial | kDamage, 9) { _canFrozen = false; }

void Weapon_16::Activate(const CardValues& card) {
  Base::Activate(card);
  StartRoutine(Exploding());
}

void Weapon_16::OnUnspawn() {
  Base::OnUnspawn();
  SetShown(true);
}

Routine Weapon_16::Exploding() {
  constexpr float kFuseTime = 2;
  constexpr float kRingInterval = 0.1f;
  constexpr LayerSet kWalls = LayerMaskManager::_Env_1 | Layer::CardObj;
  co_await Wait(kFuseTime);
  SetShown(false);
  PlaySound();
  const Vec3 centre = ChestOf(node());
  std::vector<NodeRef> struck;
  BlastCell(centre, struck);
  struck.clear();  // Whoever stands half on the bomb's cell is caught by an arm as well.
  co_await Wait(kRingInterval);

  std::vector<Vec3> arms{kForward, kRight, kBack, kLeft};
  for (int ring = 1; ring < _SpecialValue; ++ring) {
    const float reach = Board::kCell * static_cast<float>(ring);
    std::erase_if(arms, [&](Vec3 arm) { return CastRay(centre, arm, reach, kWalls).has_value(); });
    for (const Vec3 arm : arms) BlastCell(centre + arm * reach, struck);
    co_await Wait(kRingInterval);
  }
  Return();
}

void Weapon_16::BlastCell(Vec3 cell, std::vector<NodeRef>& struck) const {
  ShowEffect(_spark, cell);
  StrikeAllWithin(_TargetTag, cell, kCellRadius, [&](Node& enemy) {
    if (std::ranges::count(struck, NodeRef(&enemy)) > 0) return;
    struck.emplace_back(&enemy);
    Hurt(enemy, _WeaponDamage);
  });
}

void Weapon_16::SetShown(bool shown) const {
  _meshRenderer->SetEnabled(shown);
  for (Node* effect : _effects) effect->SetActive(shown);
}

TT_DESCRIBE(FireWallHP) { TT_FIELD(_Effect); }

void FireWallHP::Activate(const CardValues& card) {
  Base::Activate(card);
  LoadDamage(card, MyConst::CardData_SpecialValue, _Damage);
}

void FireWallHP::Fall() {
  Base::Fall();
  Bullet::Launch(_Effect, node().Position(), kUnturned, {.damage = _Damage, .targetTag = MyConst::TagEnemy});
}

}  // namespace tt
