/*
 * Shows and hides the scene's panels and windows, and sets a battle going. Menu panels share one
 * helper, which activates the node and then raises that panel's entry event. Windows instead
 * switch their own node and play a sound, and the save notice opens such a window when progress is
 * lost.
 */
#include "ui/panel_manager.h"

#include "battle/env_controller.h"
#include "battle/game_controller.h"
#include "core/file_manager.h"
#include "core/my_const.h"
#include "engine/describe.h"

namespace tt {
namespace {

// Only showing raises the event, and it does so after the panel is active. Hiding is silent, so
// listeners get no call when a panel closes.
void Switch(Node& panel, bool set, const Event<>& entered) {
  panel.SetActive(set);
  if (set) entered.Raise();
}

}  // namespace

TT_DESCRIBE(UIPanelManager) {
  TT_REQUIRED(UIPanels);
  TT_REQUIRED(_selectLevelPanel);
  TT_REQUIRED(_mapMedalPanel);
  TT_REQUIRED(_cardPanel);
  TT_REQUIRED(_luckDrawPanel);
  TT_REQUIRED(_ADPanel);
  TT_REQUIRED(_FightingPanel);
}

void UIPanelManager::Start() {
  for (Node* panel : UIPanels) panel->SetActive(true);
  for (Node* panel : UIPanels) panel->SetActive(false);
  // Must follow both passes, because the second one would hide this panel again.
  SetSelectLevelPanel(true);
}

void UIPanelManager::SetSelectLevelPanel(bool set) {
  Switch(*_selectLevelPanel, set, MyConst::UI_EnterSelectLevelPanel);
}

void UIPanelManager::SetMapMedalPanel(bool set) { Switch(*_mapMedalPanel, set, MyConst::UI_EnterMapMedalPanel); }

void UIPanelManager::SetCardPanel(bool set) { Switch(*_cardPanel, set, MyConst::UI_EnterCardPanel); }

void UIPanelManager::SetLuckDrawPanel(bool set) { Switch(*_luckDrawPanel, set, MyConst::UI_EnterLuckDraw); }

void UIPanelManager::SetADPanel(bool set) { Switch(*_ADPanel, set, MyConst::UI_EnterADPanel); }

TT_DESCRIBE(Popup) {
  TT_HANDLER(Open);
  TT_HANDLER(Close);
}

void Popup::Open() {
  Sounds().Sound_Enter();
  node().SetActive(true);
}

void Popup::Close() {
  Sounds().Sound_Back();
  node().SetActive(false);
}

TT_DESCRIBE(SaveNotice) { TT_REQUIRED(_window); }

// The save may have failed before this scene, at start-up, or fail later at any of its writes.
void SaveNotice::OnCreate() {
  FileManager::ProgressLost.Subscribe(this, [this] { _window->Open(); });
  if (!FileManager::ProgressIsKept()) _window->Open();
}

// All three controllers must exist by now, since each is reached through its instance pointer.
void StartBattle() {
  EnvController::_Instance->FightGame();
  GameController::_Instance->FightStart();
  SoundController::_Instance->SetMusicState(SoundController::MusicState::Fight);
}

}  // namespace tt
