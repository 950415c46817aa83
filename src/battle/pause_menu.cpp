/*
 * Switches between the pause menu and a question page, of which at most one is shown. Each way out
 * goes through Ask(), which stores what to do and opens the question; Confirm() then does it, and
 * Decline() returns to the menu.
 */
#include "battle/pause_menu.h"

#include "battle/env_controller.h"
#include "core/sound_controller.h"
#include "core/word_show.h"
#include "engine/describe.h"
#include "engine/world.h"

namespace tt {

TT_DESCRIBE(PauseMenu) {
  TT_REQUIRED(_menu);
  TT_REQUIRED(_confirmation);
  TT_REQUIRED(_question);
  TT_HANDLER(Open);
  TT_HANDLER(Resume);
  TT_HANDLER(AskRestart);
  TT_HANDLER(AskBack);
  TT_HANDLER(AskQuit);
  TT_HANDLER(Confirm);
  TT_HANDLER(Decline);
}

void PauseMenu::Open() {
  UISound::_Instance->Sound_Enter();
  EnvController::_Instance->BackButton();
  Show(_menu);
}

void PauseMenu::Resume() {
  UISound::_Instance->Sound_Back();
  Show(nullptr);
  EnvController::_Instance->CanCelBackButton();
}

void PauseMenu::AskRestart() {
  Ask(WordNumber::_3, [] { EnvController::_Instance->ContinueRestarButton(); });
}

void PauseMenu::AskBack() {
  Ask(WordNumber::_4, [] { EnvController::_Instance->ContinueBackButton(); });
}

void PauseMenu::AskQuit() {
  Ask(WordNumber::_5, [] { TheWorld().Quit(); });
}

void PauseMenu::Confirm() {
  // Needs an Ask() before it, since `_deed` is null until then. Both pages are closed first,
  // because the deed may restart or leave the battle.
  UISound::_Instance->Sound_Enter();
  Show(nullptr);
  _deed();
}

void PauseMenu::Decline() {
  UISound::_Instance->Sound_Back();
  Show(_menu);
}

void PauseMenu::Ask(WordNumber question, Deed deed) {
  UISound::_Instance->Sound_Into();
  _deed = deed;
  Show(_confirmation);
  _question->SetWord(question);
}

// Null matches neither page and so hides both.
void PauseMenu::Show(const Node* page) const {
  _menu->SetActive(page == _menu);
  _confirmation->SetActive(page == _confirmation);
}

}  // namespace tt
