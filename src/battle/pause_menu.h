#pragma once

#include "core/word_manager.h"
#include "engine/node.h"

namespace tt {

class WordShow;

/// The battle's pause menu: the volumes, and three ways out that each ask first.
class PauseMenu final : public Behaviour {
  TT_BEHAVIOUR(PauseMenu, Behaviour);

 public:
  void Open();
  void Resume();
  void AskRestart();
  void AskBack();
  void AskQuit();
  void Confirm();
  void Decline();

 private:
  using Deed = void (*)();

  void Ask(WordNumber question, Deed deed);
  void Show(const Node* page) const;

  Node* _menu = nullptr;
  Node* _confirmation = nullptr;
  WordShow* _question = nullptr;

  Deed _deed = nullptr;  // What the open question is about.
};

}  // namespace tt
