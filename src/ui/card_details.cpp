/*
 * Fills the panel that shows a card up close. DetailsData chooses one sheet for an ordinary card,
 * or a pair for an archaeologist and its skill; a CardSheet hands the card's id and its upgrade
 * mark down to the StatRows in its tree, and each row looks up the column it stands for. The mark
 * lives in the save, so a sheet has to read it before the rows are drawn and clear it afterwards.
 */
#include "ui/card_details.h"

#include "core/card_data.h"
#include "core/number_text.h"
#include "core/word_manager.h"
#include "engine/describe.h"
#include "engine/log.h"
#include "engine/widgets/visuals.h"
#include "ui/card_progress.h"
#include "ui/series.h"

namespace tt {
namespace {

constexpr WordNumber kUpWord = WordNumber::_21;

std::string Tinted(std::string_view colour, std::string_view text) {
  return fmt::format("<color={}>{}</color>", colour, text);
}

// For a cost, a drop is the improvement, so 5 to 4 counts and 4 to 5 does not. An old cost of 0
// also counts, unless the card is an archaeologist or a skill.
bool Grew(int id, int column, float before, float now) {
  if (!IsCost(id, column)) return before < now;
  const bool ofSquad = CardData::IsArcId(id) || CardData::IsSkillId(id);
  return before > now || (before == 0 && !ofSquad);
}

/// The value, after the old one if the stat has grown.
std::string ValueText(int id, int column, float value, bool upgraded) {
  const float before = CardData::LastCardData(id, column);
  if (!upgraded || !Grew(id, column, before, value)) return NumberText(value);
  return NumberText(before) + Tinted("yellow", " " + WordManager::GetWord(kUpWord) + " ") + NumberText(value);
}

}  // namespace

TT_DESCRIBE(StatRow) {
  TT_REQUIRED(_label);
  TT_REQUIRED(_value);
}

void StatRow::Show(int id, bool upgraded) const {
  const int column = NumberInName(node());
  const std::string label = CardData::StatLabel(id, column);
  const std::optional<float> value = CardData::GetFloat(id, column);
  const bool ofMonster = CardData::IsMonsterId(id);
  node().SetActive(value && !label.empty());
  if (!value) return;
  if (label.empty() && ofMonster) LogDebug("卡片数据不完整{}", id);

  const bool headsWeapon = ofMonster && (column == MyConst::CardData_Damage_1 || column == MyConst::CardData_Damage_2);
  _label->SetText((headsWeapon ? Tinted("yellow", label) : label) + " : ");
  _value->SetText(ValueText(id, column, *value, upgraded));
}

TT_DESCRIBE(CardSheet) {
  TT_REQUIRED(_cardImage);
  TT_REQUIRED(_cardText1);
  TT_REQUIRED(_cardText2);
}

void CardSheet::Show(int id) const {
  const bool upgraded = HasUnseenUpgrade(id);
  for (const StatRow* row : node().GetAllInTree<StatRow>()) row->Show(id, upgraded);
  // This comes after the rows, because ValueText compares with the values last saved. Saving first
  // would leave no difference to show.
  if (upgraded) {
    SetUnseenUpgrade(id, false);
    CardData::SaveLastCardData(id);
  }
  _cardImage->SetPicture(SquarePicture(id));
  _cardText1->SetText(Tinted("red", CardData::DisplayName(id)));
  _cardText2->SetText(Tinted("red", CardData::Description(id)));
}

TT_DESCRIBE(DetailsData) {
  TT_REQUIRED(_normalPanel);
  TT_REQUIRED(_arcPanel);
  TT_REQUIRED(_arcSheet);
  TT_REQUIRED(_skillSheet);
  TT_HANDLER(BackButton);
}

void DetailsData::GridPinter(int id) {
  const bool isArchaeologist = CardData::IsArcId(id);
  _arcPanel->SetActive(isArchaeologist);
  _normalPanel->node().SetActive(!isArchaeologist);
  node().SetActive(true);
  if (!isArchaeologist) return _normalPanel->Show(id);
  _arcSheet->Show(id);
  // The skill is a card with its own id and upgrade mark, so its sheet compares and clears on its
  // own.
  _skillSheet->Show(CardData::ArcIdToSkillId(id));
}

}  // namespace tt
