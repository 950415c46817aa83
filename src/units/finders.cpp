/*
 * Picks targets for monsters and turrets. `Activate` loads the reach from the card and, for
 * monsters, sets the masks from the side that the node has then. At a look, the `Sees` overrides
 * decide which bodies in reach count, by floor, by a sight ray or by both. `PharaohVision` hands
 * on a whole list, while `VisionCardWeapon` holds one target until `Keeps` fails.
 */
#include "units/finders.h"

#include "core/layer_mask_manager.h"
#include "engine/describe.h"
#include "units/attack.h"
#include "units/bearing.h"
#include "units/move_object.h"
#include "units/sides.h"

namespace tt {
namespace {

constexpr float kMonsterPeriod = 0.5f;
constexpr float kTurretPeriod = 0.4f;
constexpr float kPharaohAimHeight = 1.3f;
/// How far beyond its range a turret follows the target that it has.
constexpr float kTurretSlack = 1.5f;

/// The column that holds a card's reach.
int ReachColumn(const CardValues& card) {
  return CardData::IsMonsterId(card.Id()) ? MyConst::CardDtat_InductionScope : MyConst::CardData_Range;
}

// A card with id 0 leaves the reach alone. If the card lacks the value, the present reach stays
// but loses its fraction: 7.5 becomes 7.
void LoadWholeReach(const CardValues& card, float& reach) {
  if (card.Id() != 0) reach = static_cast<float>(card.Int(ReachColumn(card)).value_or(static_cast<int>(reach)));
}

}  // namespace

TT_DESCRIBE(MonsterVision) {
  TT_FIELD(_HighLowLayer);
  TT_FIELD(_CanSeeTurret);
}

MonsterVision::MonsterVision() : Vision(kMonsterPeriod) {}

void MonsterVision::Activate(const CardValues& card) {
  Base::Activate(card);
  LoadWholeReach(card, _inductionScope);
  // `_CanSeeTurret` must be set before this runs, as `GoldToadVision` does in its constructor.
  const bool blindToCards = IsEnemy(node()) && !_CanSeeTurret;
  _BodyMask = blindToCards ? LayerMaskManager::_FriendlyBodyMask : BodiesOf(OpposingTag(node()));
  _TargetMask = blindToCards ? LayerMaskManager::_V_E_Mask : BodiesAndCoverOf(OpposingTag(node()));
}

bool MonsterVision::Sees(const Node& body) const {
  return !_HighLowLayer || SameFloor(node().Position(), body.Position());
}

TT_DESCRIBE(VisionMonster_Zs) { TT_FIELD(Deviation); }

void VisionMonster_Zs::Activate(const CardValues& card) {
  Base::Activate(card);
  // This finder alone keeps the fraction.
  if (card.Id() != 0) card.Load(ReachColumn(card), _inductionScope);
}

bool VisionMonster_Zs::Sees(const Node& body) const {
  // The ray starts at the eye as carried by the unit's pose, so it turns with the unit.
  return Base::Sees(body) && SightOf(node().WorldPose().Apply(Deviation), body, _TargetMask);
}

TT_DESCRIBE(VisionMonster_Zs2) {}

TT_DESCRIBE(PharaohVision) {}

void PharaohVision::OnUnspawn() {
  Base::OnUnspawn();
  _AllObject.clear();
}

void PharaohVision::SelectTarget() {
  const std::vector<Node*> seen = Seen(BodiesInReach());
  // The first empty look after a sighting must go through: it clears the chase target and empties
  // the attack's list.
  if (seen.empty() && _AllObject.empty()) return;
  _AllObject.assign(seen.begin(), seen.end());
  if (_moveObjectScript != nullptr) _moveObjectScript->SetChaseTargetPos(seen.empty() ? nullptr : seen.front());
  if (_attackWeaponScript != nullptr) _attackWeaponScript->SetTagetObjects(_AllObject);
}

bool PharaohVision::Sees(const Node& body) const {
  return Base::Sees(body) && SightOf(ChestOf(node()), body, _TargetMask, kPharaohAimHeight);
}

TT_DESCRIBE(GoldToadVision) {}

GoldToadVision::GoldToadVision() {
  _HighLowLayer = false;
  _CanSeeTurret = true;
  _triggers = Triggers::Include;
}

void GoldToadVision::Activate(const CardValues& card) {
  Base::Activate(card);
  // This has to follow the base call, which assigns `_BodyMask` afresh.
  if (IsFriendly(node())) _BodyMask = _BodyMask | Layer::Reward;
}

TT_DESCRIBE(VisionCardWeapon) {}

VisionCardWeapon::VisionCardWeapon() : Vision(kTurretPeriod) {
  _BodyMask = LayerMaskManager::_F_ActMask;
  _TargetMask = LayerMaskManager::_V_Mask;
}

void VisionCardWeapon::Activate(const CardValues& card) {
  Base::Activate(card);
  LoadWholeReach(card, _inductionScope);
  SelectEnemy();
}

void VisionCardWeapon::SelectEnemy() {
  const std::vector<Node*> seen = Seen(LatestFirst());
  const auto inFront = [this](const Node* body) { return Bearing(node(), body->Position()).front; };
  // `max_element` returns the first of equals, so the order of `LatestFirst` settles a tie.
  if (!seen.empty()) DeliveryData(*std::ranges::max_element(seen, {}, inFront));
}

void VisionCardWeapon::SelectTarget() {
  if (Delivered() == nullptr || !Keeps(*Delivered())) DeliveryData(NearestSeen(LatestFirst()));
}

std::vector<Node*> VisionCardWeapon::LatestFirst() const {
  std::vector<Node*> bodies = BodiesInReach();
  std::ranges::reverse(bodies);
  return bodies;
}

bool VisionCardWeapon::Sees(const Node& body) const { return SightOf(ChestOf(node()), body, _TargetMask).has_value(); }

// The slack stops a target at the edge of reach from being dropped and found again: with a reach
// of 6 it is held until it is 7.5 away.
bool VisionCardWeapon::Keeps(const Node& target) const {
  return IsEnemy(target) && Distance(target.Position(), node().Position()) < _inductionScope + kTurretSlack &&
         Sees(target);
}

}  // namespace tt
