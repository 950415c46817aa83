/*
 * Runs a state machine that takes a pressed card, or a move order for the selected archaeologists,
 * from touch to board. UI events choose what is held and change the state, while `Update` aims by
 * the pointer and acts on its release. A card in `_ghost` can be put back until `SetCardPosFinish`
 * has run; from then on it is committed. Card and move aiming share `_PlacePos`, which is empty
 * while there is no target. `StateBackOrigin` is the shared way back to `Origin`.
 */
#include "battle/game_controller.h"

#include <bit>

#include "battle/battlefield.h"
#include "battle/card_bar.h"
#include "battle/facing_sign.h"
#include "battle/placement_rules.h"
#include "battle/pointers.h"
#include "battle/portrait.h"
#include "core/card_data.h"
#include "core/object_pool.h"
#include "core/sound_controller.h"
#include "engine/camera.h"
#include "engine/describe.h"
#include "engine/log.h"
#include "engine/world.h"

namespace tt {
namespace {

using enum GameController::NewState;

constexpr float kHeldCardTimeScale = 0.1f;

// Slows only a game at full speed, so selecting a card during a pause does not set time going.
void TimeSlow() {
  if (TheWorld().TimeScale() == 1) TheWorld().SetTimeScale(kHeldCardTimeScale);
}

/// Leaves a pause as it is.
void TimeNormal() {
  if (TheWorld().TimeScale() == kHeldCardTimeScale) TheWorld().SetTimeScale(1);
}

void ChangeGrid() {
  if (SoundController* sound = SoundController::_Instance) sound->MakeSoundInto();
}

bool Released() { return TheWorld().input().PointerReleased(); }

/// 0 past the end of a short deck.
int IdAt(const std::vector<int>& ids, std::size_t slot) { return slot < ids.size() ? ids[slot] : 0; }

}  // namespace

TT_DESCRIBE(GameController) {
  TT_REQUIRED(_battlefield);
  TT_REQUIRED(ArcGridScripts);
  TT_REQUIRED(WeaponCardGrid);
  TT_REQUIRED(SkillCards);
  TT_REQUIRED(MonsterCardGrid);
  TT_REQUIRED(_rotateSign);
  TT_REQUIRED(_arcCursor);
  TT_REQUIRED(_Goto);
  TT_REQUIRED(_FingerPoint);
  TT_REQUIRED(_rangeDisplay);
  TT_REQUIRED(_dropobject);
  TT_HANDLER(SetDemoTest);
}

void GameController::OnCreate() {
  // Without the claim nothing is subscribed, so a surplus controller does not answer touches a
  // second time.
  if (!ClaimInstance()) return;
  UIFightCardGrid::OnLPointer.Subscribe(this, &Self::OnPointerCardGrid);
  UIFightCardGrid::OnLBeginDrag.Subscribe(this, &Self::CardOnBeginDrag);
  UIMoveTouch::MoveTouch.Subscribe(this, &Self::MoveTouchEvent);
  UIArcGrid::OnLPointer.Subscribe(this, &Self::ArcGridPointer);
  UIArcGrid::OnBeginDrag_Action.Subscribe(this, &Self::ArcGridOnBeginDrag);
  UIArcGrid::OnEndDrag_Action.Subscribe(this, &Self::ArcGridOnEndDrag);
  UIArcGrid::OnPointerEnter_Actio.Subscribe(this, &Self::ArcGridOnPointerEnter);
  MyConst::ArcStupor.Subscribe(this, &Self::ArcStupor);
  ConnectHud();
}

void GameController::ConnectHud() {
  std::vector<UIFightCardGrid*> buttons{MonsterCardGrid};
  buttons.insert(buttons.end(), WeaponCardGrid.begin(), WeaponCardGrid.end());
  buttons.insert(buttons.end(), SkillCards.begin(), SkillCards.end());
  for (UIFightCardGrid* button : buttons) {
    BackOrigin.Subscribe(button, &UIFightCardGrid::CardBackOrigin);
    SetCardPosOK.Subscribe(button, &UIFightCardGrid::SetCardPosFinish);
  }
  MonsterCardFightEnd.Subscribe(MonsterCardGrid, &UIMonsterCardGrid::CardMonsterEnd);
  for (UIArcGrid* portrait : ArcGridScripts) {
    ArcGridOrigin.Subscribe(portrait, &UIArcGrid::CardBackOrigin);
    ArcGridClick.Subscribe(portrait, &UIArcGrid::ArcCardClick);
  }
}

// The deck must be filled in beforehand, since the buttons take their ids from it here and not
// later.
void GameController::FightStart() {
  _GameState = Origin;
  _isFight = true;
  const auto bind = [this](const std::vector<UICardGrid*>& buttons, const std::vector<int>& ids) {
    // Goes by the buttons and not by the ids, so that slots beyond a short deck are reset to id 0
    // and cost 0 instead of keeping an earlier card.
    for (std::size_t slot = 0; slot < buttons.size(); ++slot) {
      const int id = IdAt(ids, slot);
      buttons[slot]->UpdateCardData(id);
      buttons[slot]->SetCost(id != 0 ? ValuesOf(id).Int(MyConst::CardData_Consume).value_or(0) : 0);
    }
  };
  bind(WeaponCardGrid, UseWeaponCards);
  bind(SkillCards, SkillCardIds);
  MonsterCardGrid->UpdateCardData(MonsterCardId);
  for (std::size_t slot = 0; slot < ArcGridScripts.size(); ++slot) {
    ArcGridScripts[slot]->UpdateCardData(IdAt(UseArcCards, slot));
  }
}

void GameController::GameOver() {
  // Cleared first, so that presses and state changes raised by the clean-up below are ignored.
  // `StateBackOrigin` may still commit a paid card, which is why the seats and ranges are emptied
  // after it.
  _isFight = false;
  StateBackOrigin();
  StopRoutines();
  _orders.ClearSelection();
  _seats.Clear();
  _ArcPlaceArea.clear();
  ArcGridOrigin.Raise();
}

void GameController::Update() {
  // The put-back card is remembered only for as long as the press lasts.
  if (Released()) _putBack.reset();
  if (_GameState == SetArcPos) {
    AimMove();
  } else if (_GameState == SetCardPos) {
    // The branches exclude each other within a frame. The release that drops a card in `AimCard`
    // is therefore not read again as the release that ends its turning.
    AimCard();
  } else if (_GameState == SetCardDir) {
    _rotateSign->SetCardDir();
    if (Released()) SetCardSucceed();
  }
}

void GameController::StateBackOrigin() {
  // A paid card is committed, which empties `_ghost`, so the block below puts back unpaid cards
  // only. If the commit ends the level, the nested call finds `Origin` and an empty hand and does
  // not commit twice.
  if (_GameState == SetCardDir) SetCardSucceed();
  if (_ghost) {
    std::exchange(_ghost, std::nullopt)->PutBack();
    _rangeDisplay->PlaceFinish();
    SightScripts::_Instance->SightClose();
  }
  StopAiming();
  _GameState = Origin;
  TimeNormal();
  BackOrigin.Raise();
}

PlacementRules GameController::Rules() const { return {_ArcPlaceArea, _seats}; }

void GameController::MonsterCardEnd() {
  _monsterCardObj = {};
  MonsterCardFightEnd.Raise();
}

CardValues GameController::ValuesOf(int id) const {
  return _isTest ? CardValues::Rated(id, _battlefield->MonsterRating()) : CardValues::Own(id);
}

// Cards.

void GameController::OnPointerCardGrid(int id) {
  if (!_isFight) return;
  // Worked out before the state changes, because `StateBackOrigin` empties `_ghost`. In
  // `CardReady` there is always a ghost to ask.
  const bool pressedAgain = _GameState == CardReady && _ghost->Id() == id;
  if (_GameState == SetCardDir) {
    SetCardSucceed();
  } else if (_GameState == SetArcPos) {
    StopAiming();
    _GameState = Origin;
  } else if (_GameState != Origin) {
    StateBackOrigin();
  }
  // Lets `CardOnBeginDrag` tell a drag that grows out of this press from a plain second press.
  _putBack = pressedAgain ? std::optional(id) : std::nullopt;
  if (pressedAgain) {
    UISound::_Instance->Sound_Back();
  } else if (InstantiationCardObj(id)) {
    MyConst::SelectionCard.Raise(id);
    _GameState = CardReady;
    TimeSlow();
    UISound::_Instance->Sound_Into();
  }
}

void GameController::CardOnBeginDrag(int id) {
  // Pressing the card in hand puts it back, but a drag that goes on from that press means to carry it after all.
  if (!_ghost && std::exchange(_putBack, std::nullopt) == id) OnPointerCardGrid(id);
  // The id is compared because the drag may start on another button than that of the card in hand.
  if (_ghost && _ghost->Id() == id) ChangeState(CardReady, SetCardPos);
}

bool GameController::InstantiationCardObj(int id) {
  Node* object = SpawnCard(id);
  auto* card = object != nullptr ? object->Get<PlaceableCard>() : nullptr;
  // A node without a `PlaceableCard` goes back to the pool, and the caller stays in `Origin` with
  // an empty hand.
  if (card == nullptr) {
    LogError("没有卡牌信息: {}", id);
    ObjectPool::Unspawn(object);
    return false;
  }
  const bool monster = CardData::IsMonsterId(id);
  object->SetParent(monster ? _battlefield->_FriendlyMonster : _battlefield->_FriendlyForces);
  _ghost.emplace(*card, id, _dropobject);
  if (card->_isShowRangeDisplay != 0) {
    const int reach = monster ? MyConst::CardDtat_InductionScope : MyConst::CardData_Range;
    _rangeDisplay->SetRangeDisplay(ValuesOf(id).Float(reach).value_or(0), *object);
  }
  return true;
}

void GameController::AimCard() {
  PlaceableCard& card = _ghost->Card();
  // A pointer off the board clears the target, but a hit without a valid spot keeps the last one,
  // so a release there still drops the card on it.
  if (const auto hit = PlacementRules::Aim(card, PointerRay()); !hit) {
    LoseAim();
  } else if (const auto spot = Rules().SpotFor(card, *hit); spot && spot != _PlacePos) {
    _PlacePos = spot;
    if (card._cardPlaceType != MyConst::CardPlaceType::Arbitrarily) ChangeGrid();
  }
  // Moved before the release is handled, because `FacingSign::Begin` puts the arrows at the card's
  // position.
  card.node().SetPosition(_PlacePos.value_or(kParkingPoint));

  if (!Released()) return;
  if (_PlacePos) {
    DropCard(*_PlacePos);
  } else {
    StateBackOrigin();
  }
}

// `spot` is a copy on purpose: `StopAiming` clears `_PlacePos` while this runs.
void GameController::DropCard(Vec3 spot) {
  PlaceableCard& card = _ghost->Card();
  const Signs facings = Rules().Facings(card, spot);
  int sign = FacingSign::kTowardPlayer;
  if (card._cardPlaceType == MyConst::CardPlaceType::AgainstWall) {
    // A wall card with no wall to face is refused while it is still unpaid.
    if (facings.none()) {
      UISound::_Instance->Sound_Back();
      StateBackOrigin();
      return;
    }
    // The lowest allowed sign is the start: with right (1) and left (3) allowed, the bits are 1010
    // and the result is 1.
    sign = std::countr_zero(facings.to_ulong());
  }
  if (facings.any()) _rotateSign->Begin(card.node(), facings, sign);
  SetCardPosFinish();
  _GameState = SetCardDir;
  // With fewer than two facings there is nothing to choose, so the card is committed at once. The
  // state is set before this, or it would overwrite the `Origin` that `SetCardSucceed` leaves.
  if (facings.count() < 2) SetCardSucceed();
}

void GameController::SetCardPosFinish() {
  StopAiming();
  _ghost->Card().SetCardPosFinish();
  SightScripts::_Instance->SightClose();
  _rangeDisplay->PlaceFinish();
  SetCardPosOK.Raise();
}

// Needs a card in hand, as `_ghost` is taken without a check.
void GameController::SetCardSucceed() {
  // The hand is emptied first: what the card does at once may end the level.
  const GhostCard ghost = *std::exchange(_ghost, std::nullopt);
  _GameState = Origin;
  _rotateSign->Park();
  TimeNormal();
  if (CardData::IsMonsterId(ghost.Id())) {
    // Recorded and enlisted before the commit, so that `MonsterCardObj` already answers while the
    // card takes effect.
    _monsterCardObj = &ghost.Card().node();
    _battlefield->Enlist(*_monsterCardObj, MyConst::TagFriendlyForces);
  }
  ghost.Commit();
}

// Archaeologists.

void GameController::ArcGridPointer(int id) {
  UISound::_Instance->Sound_Into();
  // A card being carried or a drag across the portraits is not interrupted by a press.
  if (!_isFight || _GameState == SetCardPos || _GameState == SelectionArcs) return;
  if (_GameState == SetCardDir) {
    SetCardSucceed();
    _GameState = SetArcPos;
  } else if (_GameState != Origin) {
    StateBackOrigin();
  }
  SetArcSelected(id);
}

void GameController::SetArcSelected(int id) {
  _orders.ClearSelection();
  ArcGridClick.Raise(id);
  AddToSelection(id);
}

void GameController::ArcGridOnPointerEnter(int id) {
  if (_GameState != SelectionArcs || !AddToSelection(id)) return;
  UISound::_Instance->Sound_Into();
  MyConst::AddArcGrid.Raise(id);
}

void GameController::ArcStupor(int id, Node* archaeologist) {
  _orders.Deselect(*archaeologist);
  // Both states imply a ghost, so `_ghost` may be read below. A skill card already paid for stays
  // in play when its archaeologist is stunned.
  const bool unpaid = _GameState == CardReady || _GameState == SetCardPos;
  if (unpaid && _ghost->Id() == CardData::ArcIdToSkillId(id)) StateBackOrigin();
}

bool GameController::AddToSelection(int id) {
  const std::vector<Node*>& squad = _battlefield->_AllArcInScenes;
  for (std::size_t slot = 0; slot < squad.size(); ++slot) {
    // Squad and deck are matched by position, so `_AllArcInScenes` must keep the order of
    // `UseArcCards`.
    if (IdAt(UseArcCards, slot) == id) return _orders.Select(*squad[slot]);
  }
  return false;
}

void GameController::AimMove() {
  if (const auto hit = PlacementRules::AimMove(PointerRay()); !hit) {
    LoseAim();
  } else if (const auto cell = PlacementRules::MoveTarget(*hit); cell && cell != _PlacePos) {
    _PlacePos = cell;
    UISound::_Instance->Sound_Into2();
  }
  ShowCursor();

  if (!Released()) return;
  if (_PlacePos) {
    UISound::_Instance->Sound_Into();
    if (!Selected().empty()) _Goto->Show(*_PlacePos);
    StartRoutine(_orders.IsPathfinding(*_PlacePos));
  }
  // Comes last because it clears `_PlacePos`. The selection survives it, so the same
  // archaeologists can be sent on again.
  StateBackOrigin();
}

// Aiming, for both.

void GameController::MoveTouchEvent() {
  // With a card in hand the state is not `Origin`, so the card goes before the selection. At most
  // one of the two calls takes effect.
  if (!Selected().empty()) ChangeState(Origin, SetArcPos);
  ChangeState(CardReady, SetCardPos);
}

void GameController::ChangeState(NewState from, NewState to) {
  // An event that arrives in another state, or outside a fight, changes nothing.
  if (_isFight && _GameState == from) _GameState = to;
}

Ray GameController::PointerRay() {
  return Camera::Main()->ScreenPointToRay(_FingerPoint->FollowTarget(TheWorld().input().Pointer()));
}

void GameController::LoseAim() {
  // The exchange leaves the target empty, so the sound comes once on leaving the board and not on
  // every frame off it.
  if (std::exchange(_PlacePos, std::nullopt)) UISound::_Instance->Sound_Back();
}

void GameController::StopAiming() {
  // Cleared before `ShowCursor`, which then parks the cursor.
  _PlacePos.reset();
  _FingerPoint->Hide();
  ShowCursor();
}

void GameController::ShowCursor() {
  _arcCursor->Get<MoveCursor>()->SetPos(_PlacePos.value_or(kParkingPoint), _PlacePos.has_value());
}

}  // namespace tt
