/*
 * Runs the buttons of the card bar, from press to payment. A press raises OnLPointer with the card
 * id; the SelectionCard event then marks the button that holds this card, and SetCardPosFinish has
 * the marked button pay. The derived buttons decide through Ready, Cover and Pay whether a card
 * costs energy, can be lost with its owner, or needs a rest.
 */
#include "battle/card_bar.h"

#include "battle/battlefield.h"
#include "battle/energy_value.h"
#include "battle/pointers.h"
#include "core/card_data.h"
#include "core/my_const.h"
#include "engine/describe.h"
#include "engine/widgets/visuals.h"
#include "engine/world.h"

namespace tt {

TT_DESCRIBE(UIFightCardGrid) {
  TT_REQUIRED(_cardImage);
  TT_REQUIRED(_occlusionImage);
  TT_REQUIRED(_useocclusion);
  TT_REQUIRED(_sightPicture);
}

void UIFightCardGrid::OnCreate() { MyConst::SelectionCard.Subscribe(this, &Self::SelectionCard); }

void UIFightCardGrid::UpdateCardData(int cardId) {
  _cardId = cardId;
  _isSelected = false;
  _cardImage->SetEnabled(cardId != 0);
  if (cardId != 0) _cardImage->SetPicture(CardData::PicturePath(cardId));
}

void UIFightCardGrid::Animate() {
  _occlusionImage->SetFill(Cover());
  _useocclusion->SetEnabled(_cardId != 0 && !Ready());
}

void UIFightCardGrid::PointerDown(const PointerEvent& event) {
  if (CanUse() && IsSoleTouch(event)) OnLPointer.Raise(_cardId);
}

void UIFightCardGrid::DragBegan(const PointerEvent& event) {
  if (IsSoleTouch(event)) OnLBeginDrag.Raise(_cardId);
}

void UIFightCardGrid::SelectionCard(int id) {
  // The event reaches all the buttons, so clearing the mark first moves the selection away from
  // the one that had it.
  _isSelected = false;
  if (id == _cardId) BeSelected();
}

void UIFightCardGrid::BeSelected() {
  _isSelected = true;
  SightScripts::_Instance->SetSight(node(), _sightPicture);
}

void UIFightCardGrid::SetCardPosFinish() {
  // The exchange clears the mark as it is read, so a second call does not charge again and
  // unmarked buttons pay nothing.
  if (std::exchange(_isSelected, false)) Pay();
}

TT_DESCRIBE(UICardGrid) { TT_REQUIRED(_consumeText); }

void UICardGrid::OnCreate() {
  Base::OnCreate();
  Battlefield::PreparationStageFinish.Subscribe(this, &Self::PreparationStageFinish);
}

void UICardGrid::UpdateCardData(int cardId) {
  Base::UpdateCardData(cardId);
  // A new battle opens with the preparation stage, so the lower price holds until
  // PreparationStageFinish.
  _PreparationStage = true;
}

void UICardGrid::SetCost(int energy) {
  _CardEnergy = energy;
  _consumeText->SetNumber(energy);
}

float UICardGrid::Price() const {
  return static_cast<float>(_PreparationStage ? EnergyValue::WhilePreparing(_CardEnergy) : _CardEnergy);
}

bool UICardGrid::Ready() const { return EnergyValue::_Instance->Energy() >= Price(); }

// Covers the missing share of the price: with 30 energy for a price of 40, 10 of 40 is missing, a
// quarter.
float UICardGrid::Cover() const { return Fraction(Price() - EnergyValue::_Instance->Energy(), Price()); }

// The full cost is passed on because ChangeUseEnergy does the halving itself. Both round towards
// zero: a cost of 25 shows as 12, and -25 spends 12.
void UICardGrid::Pay() { EnergyValue::_Instance->ChangeUseEnergy(-_CardEnergy); }

TT_DESCRIBE(UISkillGrid) { TT_REQUIRED(DisableImage); }

void UISkillGrid::OnCreate() {
  Base::OnCreate();
  MyConst::ArcStupor.Subscribe(this, &Self::ArcStupor);
}

void UISkillGrid::ArcStupor(int id, Node* /*archaeologist*/) {
  // The event carries the archaeologist's id, not the skill's, so it is converted before the
  // comparison. The button stays disabled until UpdateCardData binds a card again.
  if (CardId() == CardData::ArcIdToSkillId(id)) SetIsEnable(false);
}

void UISkillGrid::UpdateCardData(int cardId) {
  Base::UpdateCardData(cardId);
  SetIsEnable(true);
}

void UISkillGrid::SetIsEnable(bool enable) {
  _isEnable = enable;
  DisableImage->SetActive(!enable);
}

TT_DESCRIBE(UIMonsterCardGrid) {}

void UIMonsterCardGrid::UpdateCardData(int cardId) {
  Base::UpdateCardData(cardId);
  _inPlay = false;
  _CoolTime = 0;
}

void UIMonsterCardGrid::CardMonsterEnd() {
  // The rest begins only if a monster was out; a call at another time must not put a ready button
  // to rest.
  if (std::exchange(_inPlay, false)) _CoolTime = kCardCoolTime;
}

void UIMonsterCardGrid::Update() { _CoolTime = MoveTowards(_CoolTime, 0, DeltaTime()); }

}  // namespace tt
