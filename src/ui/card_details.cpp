#include "ui/card_details.h"

#include "core/card_data.h"
#include "core/number_text.h"
#include "core/word_manager.h"
#include "engine/describe.h"
#include "engine/widgets/visuals.h"
#include "ui/card_progress.h"

namespace tt {
namespace {

std::string Tinted(std::string_view colour, std::string_view text) {
  return fmt::format("<color={}>{}</color>", colour, text);
}

bool Grew(int id, int column, float before, float now) {
  if (!IsCost(id, column)) return before < now;
  const bool ofSquad = CardData::IsArcId(id) || CardData::IsSkillId(id);
  return before > now || (before == 0 && !ofSquad);
}

/// Empty for a stat that the card does not have or show.
std::string StatLine(int id, int column, bool upgraded) {
  std::string label = CardData::StatLabel(id, column);
  const std::optional<float> value = CardData::GetFloat(id, column);
  if (label.empty() || !value) return "";

  const bool headsWeapon = column == MyConst::CardData_Damage_1 || column == MyConst::CardData_Damage_2;
  if (CardData::IsMonsterId(id) && headsWeapon) label = Tinted("yellow", label);
  std::string change;
  if (const float before = CardData::LastCardData(id, column); upgraded && Grew(id, column, before, *value)) {
    change = NumberText(before) + Tinted("yellow", " " + WordManager::GetWord(WordNumber::_21) + " ");
  }
  return fmt::format("{} : {}{}\n", label, change, NumberText(*value));
}

}  // namespace

TT_DESCRIBE(CardSheet) {
  TT_REQUIRED(_cardImage);
  TT_REQUIRED(_cardText1);
  TT_REQUIRED(_cardText2);
}

void CardSheet::Show(int id) const {
  const bool upgraded = HasUnseenUpgrade(id);
  std::string text = Tinted("red", CardData::DisplayName(id)) + "\n";
  for (int column = CardData::kFirstStatColumn; column <= CardData::kLastStatColumn; ++column) {
    text += StatLine(id, column, upgraded);
  }
  if (upgraded) {
    SetUnseenUpgrade(id, false);
    CardData::SaveLastCardData(id);
  }
  _cardImage->SetPicture(SquarePicture(id));
  _cardText1->SetText(std::move(text));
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
  _skillSheet->Show(CardData::ArcIdToSkillId(id));
}

}  // namespace tt
