/*
 * Takes a card from placing to removal. While it is being placed, its bodies and effects are off.
 * Finishing the position closes cells to the path finder, and finishing the card sends the message
 * that starts its behaviours. Disappear reverses this: it unspawns the node, which leaves the
 * monster lists and returns the seat, and then reopens the cells. The seat, the lists and the
 * closed cells are shared with the controllers and the paths, so whatever is taken here must be
 * given back.
 */
#include "units/card_object.h"

#include "battle/env_controller.h"
#include "battle/game_controller.h"
#include "core/sound_controller.h"
#include "engine/animator.h"
#include "engine/describe.h"
#include "engine/paths.h"
#include "engine/physics.h"
#include "units/sides.h"
#include "units/unit_look.h"

namespace tt {
namespace {

using PlaceType = MyConst::CardPlaceType;

const Pooled kPlacedPuff{"Tower_put"};
const Pooled kRemovedPuff{"Destroy"};
const Name kPlaced{"Placed"};

constexpr Vec3 kFloorAbove{0, Board::kUpperY - Board::kLowerY, 0};
constexpr float kRestingYaw = 180;

void CloseCell(Vec3 cell, bool closed) { TheWorld().paths().TagCells(cell, kOne, closed ? 1 : 0); }

// The ray runs from 2.2 down to 1.2 above the cell, so only something in that span counts as a
// slab.
bool HasSlabAbove(Vec3 cell) { return CastRay(cell + 2.2f * kUp, kDown, 1, Layer::Env).has_value(); }

bool HasCardOn(Vec3 cell) { return CastRay(cell + 2.3f * kUp, kDown, 1, Layer::CardObj).has_value(); }

}  // namespace

TT_DESCRIBE(CardObject) {
  TT_FIELD(_collision);
  TT_FIELD(_effect);
  TT_FIELD(_turretPunishment);
  TT_HANDLER(ActionBegin);
  TT_HANDLER(ActActionBegin_Random);
  TT_HANDLER(OnUnspawn);
}

void CardObject::OnCreate() {
  // Bodies named in the description are used as they are. Otherwise the tree is searched, and
  // bodies that start disabled are left out, so that SwitchBodies never turns them on.
  if (!_collision.empty()) return;
  _collision = node().GetAllInTree<Body>();
  std::erase_if(_collision, [](const Body* body) { return !body->Enabled(); });
}

void CardObject::SetPosBegin(int cardId) {
  _cardId = cardId;
  SwitchBodies(false);
  SwitchEffects(false);
}

void CardObject::SetPosCancel() {
  SwitchBodies(true);
  SwitchEffects(true);
}

void CardObject::SetCardPosFinish() {
  const Vec3 position = node().Position();
  SwitchBodies(true);
  // A wall card is passed over here and seated in SetCardFinish, where its facing is added to the
  // seat.
  if (_IsSeatPos && _cardPlaceType != PlaceType::AgainstWall) TakeSeat(MyConst::StipulateObjectPos(position));
  if (_isObstruct) CloseCell(position, true);
  if (_cardPlaceType == PlaceType::Overhead && HasSlabAbove(position)) CloseCell(position + kFloorAbove, true);
  if (_turretPunishment > 0) EnvController::_Instance->TurretPunishment(_turretPunishment);
}

void CardObject::SetCardFinish() {
  const Vec3 position = node().Position();
  const Name ordinary = GameController::_Instance->IsTest() ? MyConst::ActActionBegin_Random : MyConst::ActionBegin;
  // A monster card gets the boss message even in a test; test mode changes the message only for
  // other cards.
  node().Send(CardData::IsMonsterId(_cardId) ? MyConst::ActionBegin_Boss : ordinary, _cardId);
  if (_cardPlaceType != PlaceType::Arbitrarily && _cardPlaceType != PlaceType::Eliminate) {
    EnvController::_Instance->ShowEffect(kPlacedPuff, position);
    if (SoundController::_Instance != nullptr) SoundController::_Instance->Delivery();
    if (auto* animator = node().GetInTree<Animator>()) animator->SetTrigger(kPlaced);
  }
  // A wall card's seat is the face of the wall, so that the cell's other faces stay free.
  if (_IsSeatPos && _cardPlaceType == PlaceType::AgainstWall) {
    TakeSeat(MyConst::StipulateObjectPos(position) + NearestAxis(node().Forward()));
  }
  // Effects were off since SetPosBegin and, unlike the bodies, come back only now that the card
  // has been started.
  SwitchEffects(true);
}

void CardObject::ActionBegin(int id) {
  _cardId = id;
  if (!CardData::IsMonsterId(id)) return;
  // Leaving first keeps a card that is started twice from being listed twice.
  LeaveLists();
  if (IsEnemy(node())) EnvController::_Instance->LiveMonster_E.push_back(&node());
  if (IsFriendly(node())) EnvController::_Instance->LiveMonster_F.push_back(&node());
}

void CardObject::Disappear() {
  // Without this, a second call on a node that is already off would lower the enemy count again.
  if (!node().ActiveSelf()) return;
  if (CardData::IsMonsterId(_cardId) && IsEnemy(node())) EnvController::_Instance->EnemyChange(-1);
  if (GameController::_Instance->MonsterCardObj() == &node()) GameController::_Instance->MonsterCardEnd();
  if (const auto* look = node().Get<UnitLook>()) look->LeaveRemains();
  ObjectPool::Unspawn(node());
  // Follows the unspawn so that HasCardOn looks for other cards and not for this one's own body.
  // It and the puff below still read the node's position, so unspawning must leave that unchanged.
  FreeCells();
  EnvController::_Instance->ShowEffect(kRemovedPuff, node().Position());
}

void CardObject::OnUnspawn() {
  // Undoes the turn it had in play, so that the next card from the pool starts at the resting yaw.
  node().SetRotation(FromYaw(kRestingYaw));
  LeaveLists();
  // The seat is cleared as it is read, so it is given back once, and a card that never took one
  // gives back nothing.
  if (const auto seat = std::exchange(_SeatPos, std::nullopt)) GameController::_Instance->CardSeatPosReduce(*seat);
}

void CardObject::SwitchBodies(bool on) const {
  for (Body* body : _collision) body->SetEnabled(on);
}

void CardObject::SwitchEffects(bool on) const {
  for (Node* effect : _effect) effect->SetActive(on);
}

// The exact seat is remembered, because OnUnspawn must hand back the same value even if the card
// has turned or moved since.
void CardObject::TakeSeat(Vec3 seat) {
  _SeatPos = seat;
  GameController::_Instance->CardSeatPosAdd(seat);
}

void CardObject::LeaveLists() {
  std::erase(EnvController::_Instance->LiveMonster_E, &node());
  std::erase(EnvController::_Instance->LiveMonster_F, &node());
}

// A cell stays closed while another card stands on it: the one under a cover, or the one on the slab over a tower.
void CardObject::FreeCells() const {
  const Vec3 cell = node().Position();
  if (_isObstruct && !HasCardOn(cell)) CloseCell(cell, false);
  // Mirrors the closing in SetCardPosFinish. The two slab tests must stay alike, or a cell closed
  // there might not be reopened here.
  if (_cardPlaceType == PlaceType::Overhead && HasSlabAbove(cell) && !HasCardOn(cell + kFloorAbove)) {
    CloseCell(cell + kFloorAbove, false);
  }
}

TT_DESCRIBE(CardObjHP) {}

void CardObjHP::ChangeHP(int change, MyConst::AttackType /*type*/) {
  // The card is removed only when TakeChange returns true. Fall then goes through Disappear, so
  // that lists, seat and cells are released as well.
  if (TakeChange(change)) Fall();
}

void CardObjHP::Fall() {
  // A node without a CardObject has nothing to remove it here, and stays.
  if (auto* card = node().Get<CardObject>()) card->Disappear();
}

}  // namespace tt
