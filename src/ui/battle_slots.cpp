/*
 * Handles the deck's card slots, which fill, grey and empty as cards are dropped or tapped.
 * UpdateCard is the one way in which a slot's content changes, and 0 empties it. Pointer events
 * tell the rest of the game which slot is under the finger, and are mostly ignored while several
 * touches are down.
 */
#include "ui/battle_slots.h"

#include "core/card_data.h"
#include "engine/describe.h"
#include "engine/widgets/visuals.h"
#include "engine/world.h"

namespace tt {
namespace {

const Name kWeaponSlot{"EquipmentCardGrid"};
const Name kArchaeologistSlot{"CheractCardGrid"};
const Name kMonsterSlot{"MonsterCardGrid"};

bool AtMostOneTouch() { return TheWorld().input().TouchCount() <= 1; }

}  // namespace

TT_DESCRIBE(UIUseCardGrid) {
  TT_REQUIRED(_cardImage);
  TT_REQUIRED(_BG);
  TT_FIELD(_CanDsetroy);
}

// Both the card's kind and the slot's tag must match, so a slot with none of these tags takes
// nothing.
bool UIUseCardGrid::Accepts(int id) const {
  return (CardData::IsWeaponId(id) && node().HasTag(kWeaponSlot)) ||
         (CardData::IsArcId(id) && node().HasTag(kArchaeologistSlot)) ||
         (CardData::IsMonsterId(id) && node().HasTag(kMonsterSlot));
}

void UIUseCardGrid::UpdateCard(int id) {
  cardID = id;
  // Removes the tint that a drag over the slot may have left.
  SetGrey(false);
  _BG->node().SetActive(id != 0);
  if (id != 0) _cardImage->SetPicture(PictureOf(id));
}

std::string UIUseCardGrid::PictureOf(int id) const { return CardData::PicturePath(id); }

bool UIUseCardGrid::TapEmpties() const { return _CanDsetroy && AtMostOneTouch(); }

void UIUseCardGrid::SetGrey(bool grey) const {
  const Color tint = grey ? Color{0.5f, 0.5f, 0.5f} : Color{};
  _BG->SetColor(tint);
  _cardImage->SetColor(tint);
}

void UIUseCardGrid::PointerEnter(const PointerEvent&) {
  if (AtMostOneTouch()) OnEnter.Raise(this);
}

void UIUseCardGrid::PointerExit(const PointerEvent&) {
  if (!AtMostOneTouch()) return;
  SetGrey(false);
  OnExit.Raise();
}

void UIUseCardGrid::PointerClick(const PointerEvent&) {
  if (cardID == 0 || !TapEmpties()) return;
  // Raised while `cardID` still holds the card; DestroyItem follows once the slot is empty, so its
  // handlers see 0.
  MyConst::CardEquipment.Raise(cardID, false);
  UpdateCard(0);
  DestroyItem.Raise();
}

TT_DESCRIBE(UIUseCardArcGrid) { TT_REQUIRED(_SkillsCard); }

void UIUseCardArcGrid::UpdateCard(int id) {
  Base::UpdateCard(id);
  // Emptying this slot empties the skill slot too, and 0 is passed on without being looked up as a
  // card.
  _SkillsCard->UpdateCard(id != 0 ? CardData::ArcIdToSkillId(id) : 0);
}

std::string UIUseCardArcGrid::PictureOf(int id) const { return MyConst::UseArc + CardData::EnglishName(id); }

}  // namespace tt
