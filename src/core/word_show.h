#pragma once

#include "core/word_manager.h"
#include "engine/behaviour.h"

namespace tt {

class Label;

/// Puts an interface text on a label, in the current edition.
///
///   WordShow: {_wordNumber: _23}
///   WordShow: {_phrase: battle.pause, _textSize_E: 20}
class WordShow final : public Behaviour {
  TT_BEHAVIOUR(WordShow, Behaviour);

 public:
  void SetWord(WordNumber wordNumber) { Show(WordManager::GetWord(wordNumber)); }

 private:
  void OnCreate() override;
  void Show(std::string text);

  Label* _text = nullptr;  // The label of its own node, unless the template names another.
  WordNumber _wordNumber = WordNumber::_1;
  Phrase _phrase;  // Shown in place of the numbered word.
  // The font size in each edition; 0 keeps the label's.
  int _textSize_C = 0;
  int _textSize_E = 0;
};

}  // namespace tt
