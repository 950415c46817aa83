/*
 * Shows how a level ended and leads on from there. LevelOver fills in the result and turns the
 * node on; after that the panel waits for one of its three buttons. Each button first runs
 * RetureLevelOver, which closes the finished level and saves, and then opens its own next screen
 * or starts another battle. Quitting the game with the panel still live takes a shorter way,
 * through the handler set up in OnCreate.
 */
#include "ui/level_over_panel.h"

#include "battle/env_controller.h"
#include "core/file_manager.h"
#include "core/my_const.h"
#include "core/object_pool.h"
#include "engine/describe.h"
#include "engine/widgets/visuals.h"
#include "engine/world.h"
#include "ui/panel_manager.h"

namespace tt {
namespace {

/// So few cards have the room to be shown larger.
constexpr std::size_t kFewCards = 5;
constexpr float kFewCardsScale = 1.5f;

}  // namespace

TT_DESCRIBE(UILevelOverPanel) {
  TT_REQUIRED(_LevelOverText);
  TT_REQUIRED(_EndSettlement);
  TT_REQUIRED(CardRewardsPanel);
  TT_REQUIRED(Ettect);
  TT_REQUIRED(_cards);
  TT_REQUIRED(_noCards);
  TT_HANDLER(NextButton);
  TT_HANDLER(AgainButton);
  TT_HANDLER(ShopButton);
}

void UILevelOverPanel::OnCreate() {
  TheWorld().Quitting.Subscribe(this, [this] {
    if (!Live()) return;
    // Raised ahead of the save, so that what its subscribers record can still reach the file.
    EnvController::RewardFile_LevelOver.Raise();
    FileManager::XmlSave();
  });
}

// An empty text means defeat. Otherwise the part before the first slash is the title and the rest
// the settlement: "Won/120" has its slash at 3, which gives "Won" and "120".
void UILevelOverPanel::LevelOver(const std::string& text) {
  const bool won = !text.empty();
  const std::size_t slash = text.find('/');
  _LevelOverText->SetText(text.substr(0, slash));
  _EndSettlement->SetText(won ? text.substr(slash + 1) : "");
  CardRewardsPanel->SetActive(won);
  Ettect->SetActive(!won);
  ArrangeCards();
  node().SetActive(true);
}

void UILevelOverPanel::ArrangeCards() const {
  const std::size_t count = EnvController::_Instance->RewardCardDatas.size();
  _noCards->SetActive(count == 0);
  // Five cards are still enlarged by half, while six go back to normal size.
  _cards->SetLocalScale(Vec3(count <= kFewCards ? kFewCardsScale : 1));
}

// Must run before the next screen or battle starts: UnspawnAll clears the pools, and would also
// take what a new battle had already spawned.
void UILevelOverPanel::RetureLevelOver() {
  Sounds().Sound_Enter();
  EnvController::_Instance->UINextButton();
  node().SetActive(false);
  ObjectPool::UnspawnAll();
  MyConst::QuitLevelOverPanel.Raise();
  FileManager::XmlSave();
}

void UILevelOverPanel::NextButton() {
  RetureLevelOver();
  Panels().SetSelectLevelPanel(true);
  SoundController::_Instance->SetMusicState(SoundController::MusicState::Idle);
}

void UILevelOverPanel::AgainButton() {
  RetureLevelOver();
  StartBattle();
}

void UILevelOverPanel::ShopButton() {
  RetureLevelOver();
  Panels().SetLuckDrawPanel(true);
  SoundController::_Instance->SetMusicState(SoundController::MusicState::Idle);
}

}  // namespace tt
