/*
 * Draws the inventory's cells, one card to a cell, and reports clicks and drags on them as events.
 * A cell takes its card's id from its node's name and shows a silhouette until UpdateCardData
 * finds the card unlocked; after that it may carry a mark for an unseen upgrade, and in the end a
 * gold look that replaces the mark. CardEquipment events tell it when to fade. UIARCCardGrid adds
 * the archaeologist's skill, so that both cards count in the same checks.
 */
#include "ui/inventory_cells.h"

#include "core/card_data.h"
#include "core/file_manager.h"
#include "engine/describe.h"
#include "engine/log.h"
#include "engine/widgets/visuals.h"
#include "ui/card_progress.h"
#include "ui/series.h"

namespace tt {
namespace {

constexpr Color kFadedPicture{0.5f, 0.5f, 0.5f, 0.5f};
constexpr Color kFadedBacking{0.5f, 0.5f, 0.5f, 0.7f};
constexpr Color kFaded{1, 1, 1, 0.5f};

}  // namespace

TT_DESCRIBE(UIGrid) {
  TT_REQUIRED(Item);
  TT_REQUIRED(_BGImage);
  TT_REQUIRED(_name);
  TT_REQUIRED(_UpImage);
  TT_REQUIRED(_goldCard);
  TT_REQUIRED(_lookImage);
  TT_REQUIRED(_silhouette);
}

void UIGrid::OnCreate() {
  id = NumberInName(node());
  MyConst::CardEquipment.Subscribe(this, &Self::Equipment);
  _goldCard->SetActive(false);
  _UpImage->SetActive(false);
  if (CardData::Exists(id)) _silhouette->SetPicture(SquarePicture(id));
}

void UIGrid::UpdateCardData() {
  if (!CardData::Exists(id) || !CardData::IsUnlocked(id)) return;
  if (!std::exchange(CardEnable, true)) Unlock();
  if (IsGoldCard) return;

  const std::string goldKey = MyConst::SaveKey(MyConst::IsGoldCard, id);
  // Gold is kept in the save, so a card that has it is not compared with its ranges again.
  IsGoldCard = FileManager::LoadXML_Normal(goldKey) != "0" || CheckIsGoldCard();
  if (!IsGoldCard) return UpdateUpMark();
  FileManager::WriteInXML_Normal(goldKey, 1);
  _goldCard->SetActive(true);
  _UpImage->SetActive(false);
}

void UIGrid::Unlock() {
  Item->SetPicture(CardData::PicturePath(id));
  Item->SetEnabled(true);
  _name->SetText(CardData::DisplayName(id));
  _lookImage->SetActive(false);
}

void UIGrid::UpdateUpMark() const {
  // The key's presence, not its value, tells that a card was shown before: "0" means seen, a
  // missing key means new.
  const auto wasShown = [](int card) {
    return FileManager::HasXML_Normal(MyConst::SaveKey(MyConst::CardHaveUp, card));
  };
  const std::vector<int> cards = Cards();
  if (wasShown(id)) return _UpImage->SetActive(std::ranges::any_of(cards, HasUnseenUpgrade));
  // What the card has when it is first shown is what later upgrades are compared with.
  for (const int card : cards) {
    if (wasShown(card)) continue;
    SetUnseenUpgrade(card, false);
    CardData::SaveLastCardData(card);
  }
}

// Gold needs the top value in each stat of the cell's cards: 12 of 12 with 7 of 8 fails. Columns
// without a value are passed over, a value without a range fails, and a cell that finds no stats
// at all is not gold.
bool UIGrid::CheckIsGoldCard() const {
  bool hasStats = false;
  for (const int card : Cards()) {
    for (int column = CardData::kFirstStatColumn; column <= CardData::kLastStatColumn; ++column) {
      const std::optional<float> value = CardData::GetFloat(card, column);
      if (!value) continue;
      const std::optional<StatRange> range = CardData::GetRange(card, column);
      if (!range) LogWarning("列表问题{}", card);
      if (!range || *value != range->max) return false;
      hasStats = true;
    }
  }
  return hasStats;
}

void UIGrid::Equipment(int CardId, bool IsE) {
  if (CardId != id) return;
  _isEquipped = IsE;
  SetTranslucent(IsE);
}

void UIGrid::SetTranslucent(bool translucent) {
  Item->SetColor(translucent ? kFadedPicture : Color{});
  _BGImage->SetColor(translucent ? kFadedBacking : Color{});
  _name->SetColor(translucent ? kFaded : Color{});
}

void UIGrid::PointerClick(const PointerEvent&) {
  if (!CardEnable) return;
  // Hides the picture of the mark only; the saved mark is cleared by CardSheet::Show.
  _UpImage->SetActive(false);
  OnRightUpClick.Raise(id);
}

void UIGrid::DragBegan(const PointerEvent& event) {
  if (IsFree() && event.clickCount == 1) OnLeftBeginDrag.Raise(id, this);
}

void UIGrid::DragEnded(const PointerEvent& event) {
  if (IsFree()) OnleftEndDrag.Raise(event.over);
}

TT_DESCRIBE(UIARCCardGrid) {
  TT_REQUIRED(_skillImage);
  TT_REQUIRED(_SkillName);
}

std::vector<int> UIARCCardGrid::Cards() const { return {CardId(), CardData::ArcIdToSkillId(CardId())}; }

void UIARCCardGrid::Unlock() {
  Base::Unlock();
  const int skill = CardData::ArcIdToSkillId(CardId());
  _skillImage->SetPicture(CardData::PicturePath(skill));
  _skillImage->SetEnabled(true);
  _SkillName->SetText(CardData::DisplayName(skill));
}

void UIARCCardGrid::SetTranslucent(bool translucent) {
  Base::SetTranslucent(translucent);
  _skillImage->SetColor(translucent ? kFaded : Color{});
  // The name is black, so just its alpha changes, between 1 and 0.5.
  _SkillName->SetColor({0, 0, 0, translucent ? kFaded.a : 1});
}

}  // namespace tt
