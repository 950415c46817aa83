/*
 * Answers questions about a card from the card table and the save, and keeps the save's mark for
 * unseen upgrades.
 */
#include "ui/card_progress.h"

#include "core/card_data.h"
#include "core/file_manager.h"

namespace tt {

std::string SquarePicture(int id) {
  return CardData::IsArcId(id) ? MyConst::SquareArc + CardData::EnglishName(id) : CardData::PicturePath(id);
}

bool HasUnseenUpgrade(int id) { return FileManager::LoadXML_Normal(MyConst::SaveKey(MyConst::CardHaveUp, id)) != "0"; }

void SetUnseenUpgrade(int id, bool unseen) {
  FileManager::WriteInXML_Normal(MyConst::SaveKey(MyConst::CardHaveUp, id), unseen ? 1 : 0);
}

bool IsCost(int id, int column) { return column == MyConst::CardData_Consume && !CardData::IsMonsterId(id); }

int EarnedCardGrade() {
  constexpr int kLevelsPerGrade = kLevelCount / kTopRating;
  // Rounds up: if a grade spanned 5 levels, level 5 would give (5 + 4) / 5 = 1 and level 6 would
  // give 2.
  return (FileManager::LoadInt_Normal(MyConst::AlreadyLevel, kLevelCount) + kLevelsPerGrade - 1) / kLevelsPerGrade;
}

}  // namespace tt
