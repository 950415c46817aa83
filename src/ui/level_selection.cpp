/*
 * Lets the player choose a level, and describes it before the battle. Entering the panel reads the
 * progress and the last level from the save, then passes that level to UpdatePresentLevel, which
 * stepping through the maps also uses. That one method keeps the map strip, EnvController and the
 * briefing on the same level. From here the way leads to the cards, to the medal map or out of the
 * game.
 */
#include "ui/level_selection.h"

#include "battle/env_controller.h"
#include "core/card_data.h"
#include "core/file_manager.h"
#include "core/word_manager.h"
#include "engine/describe.h"
#include "engine/widgets/controls.h"
#include "engine/world.h"
#include "ui/panel_manager.h"

namespace tt {
namespace {

const Phrase kWaves{"screens.waves"};

}  // namespace

TT_DESCRIBE(SelectLevelPanel) {
  TT_REQUIRED(_medalLevelButton);
  TT_REQUIRED(_medalHint);
  TT_REQUIRED(_progress);
  TT_REQUIRED(_waves);
  TT_REQUIRED(_family);
  TT_REQUIRED(_monsters);
  TT_REQUIRED(_wonMark);
  TT_HANDLER(NextButton);
  TT_HANDLER(MapMedalsButton);
  TT_HANDLER(QuitButton);
}

void SelectLevelPanel::OnCreate() {
  MyConst::UI_EnterSelectLevelPanel.Subscribe(this, &Self::EnterSelectLevelPanel);
  EnterSelectLevelPanel();
}

void SelectLevelPanel::EnterSelectLevelPanel() {
  // Has to be loaded before UpdatePresentLevel, since HighestOpen and HighestWon both answer from
  // it.
  _alreadyLevel = FileManager::LoadInt_Normal(MyConst::AlreadyLevel, kLevelCount);
  _medalLevelButton->SetClickable(_alreadyLevel >= kMapCount);
  _medalHint->SetActive(_alreadyLevel < kMapCount);
  _progress->SetText(fmt::format("{} / {}", _alreadyLevel, kLevelCount));
  // The clamp turns a stored 0 into level 1, and keeps a number that is too large at the last
  // level.
  UpdatePresentLevel(std::clamp(FileManager::LoadInt_Normal(MyConst::LastLevel), 1, kLevelCount));
}

void SelectLevelPanel::UpdatePresentLevel(int levelCount) {
  Base::UpdatePresentLevel(levelCount);
  EnvController::_Instance->SetPresentLevel(levelCount);
  ShowBriefing(levelCount);
}

// One level beyond the last one won: after 3 wins, level 4 is open. Once all are won, the limit
// keeps it from pointing past the end.
int SelectLevelPanel::HighestOpen() const { return std::min(_alreadyLevel + 1, kLevelCount); }

void SelectLevelPanel::ShowBriefing(int level) const {
  // Themes repeat in order. Level 1 has theme 1, level kThemeCount has the last, and the level
  // after that has theme 1 again.
  const int theme = (level - 1) % kThemeCount + 1;
  _waves->SetText(kWaves.With(LevelPlan::For({.level = level}).waves));
  _family->SetText(CardData::FamilyName(theme));
  const std::vector<MixEntry> mix = CardData::MonsterMix(theme);
  // The shorter list sets the end, so neither the mix nor the pictures are read out of range.
  for (std::size_t i = 0; i < std::min(mix.size(), _monsters.size()); ++i) {
    _monsters[i]->SetPicture(CardData::PicturePath(mix[i].id));
  }
  _wonMark->SetActive(level <= _alreadyLevel);
}

void SelectLevelPanel::NextButton() {
  Sounds().Sound_Enter();
  EnvController::_Instance->SetPresentLevel(PresentLevel());
  // Clears a medal that MapMedalPanel may have set earlier; otherwise this battle would still
  // count as a medal level.
  EnvController::_Instance->SetMedalLevel(false, 0, 0);
  FileManager::WriteInXML_Normal(MyConst::LastLevel, PresentLevel());
  Panels().SetSelectLevelPanel(false);
  Panels().SetCardPanel(true);
}

void SelectLevelPanel::MapMedalsButton() {
  Sounds().Sound_Enter();
  FileManager::WriteInXML_Normal(MyConst::LastLevel, PresentLevel());
  // This panel is left on beneath the medal map, whose own NextButton turns both off.
  Panels().SetMapMedalPanel(true);
}

// Quitting writes the save.
void SelectLevelPanel::QuitButton() { TheWorld().Quit(); }

TT_DESCRIBE(MiniMap) { TT_REQUIRED(_sLP); }

}  // namespace tt
