/*
 * Keeps one portrait in step with the battle for the card id given by UpdateCardData. Static
 * events bring health and selection changes to all portraits, so the handlers compare ids first,
 * while presses and hovers go out as events that carry the id.
 */
#include "battle/portrait.h"

#include "battle/battlefield.h"
#include "battle/pointers.h"
#include "core/card_data.h"
#include "core/my_const.h"
#include "engine/describe.h"
#include "engine/widgets/controls.h"
#include "engine/world.h"

namespace tt {

TT_DESCRIBE(UIArcGrid) {
  TT_REQUIRED(_ArcImage);
  TT_REQUIRED(_XImage);
  TT_REQUIRED(_occlusionImage);
  TT_REQUIRED(_selocclusion);
  TT_REQUIRED(ArcHP);
}

void UIArcGrid::OnCreate() {
  Battlefield::ReadyFight.Subscribe(this, &Self::ReadyFight);
  MyConst::ArcHPChangeHP.Subscribe(this, &Self::SetHPValue);
  MyConst::AddArcGrid.Subscribe(this, &Self::AddArcGrid);
}

void UIArcGrid::ReadyFight() {
  CardBackOrigin();
  SetCanUse(true);
  ArcHP->SetValue(1);
}

void UIArcGrid::UpdateCardData(int id) {
  _ArcID = id;
  _ArcImage->SetPicture(MyConst::UseArc + CardData::EnglishName(id));
}

void UIArcGrid::CardBackOrigin() {
  SetSelected(false);
  _ColdTime = 0;
}

void UIArcGrid::Update() {
  constexpr double kBlinkPeriod = 0.3;
  _ColdTime = MoveTowards(_ColdTime, 0, DeltaTime());
  // The mark is off for the first 0.15 seconds of each 0.3 and on for the rest. World time drives
  // it, so portraits blink together.
  _occlusionImage->SetActive(_ColdTime > 0 && std::fmod(TheWorld().Time(), kBlinkPeriod) > kBlinkPeriod / 2);
}

void UIArcGrid::PointerDown(const PointerEvent& event) {
  if (_CanUse && IsSoleTouch(event)) OnLPointer.Raise(_ArcID);
}

void UIArcGrid::PointerEnter(const PointerEvent&) {
  if (_CanUse) OnPointerEnter_Actio.Raise(_ArcID);
}

void UIArcGrid::SetHPValue(int id, float fraction, float coldTime) {
  if (id != _ArcID) return;
  // Nothing but ReadyFight makes the portrait usable again; a later positive fraction only moves
  // the bar.
  if (fraction <= 0) {
    CardBackOrigin();
    SetCanUse(false);
  } else if (fraction < ArcHP->GetValue()) {
    // The bar still holds the old value here, which is how a loss is told from a gain. A gain
    // leaves the countdown alone.
    _ColdTime = coldTime;
  }
  ArcHP->SetValue(fraction);
}

// Adds to the selection: another id changes nothing here, whereas ArcCardClick would deselect.
void UIArcGrid::AddArcGrid(int id) {
  if (id == _ArcID) SetSelected(true);
}

void UIArcGrid::SetSelected(bool selected) { _selocclusion->SetActive(selected); }

void UIArcGrid::SetCanUse(bool canUse) {
  _CanUse = canUse;
  _XImage->SetActive(!canUse);
  _ArcImage->SetGrey(!canUse);
}

}  // namespace tt
