/*
 * Fills the label when the node is first active, with the phrase if one is set and otherwise the
 * numbered word, and sizes the text for the current edition; a later `SetWord` takes the same path
 * through `Show`.
 */
#include "core/word_show.h"

#include "engine/describe.h"
#include "engine/widgets/visuals.h"

namespace tt {

TT_DESCRIBE(WordShow) {
  TT_FIELD(_text);
  TT_FIELD(_wordNumber);
  TT_FIELD(_phrase);
  TT_FIELD(_textSize_C);
  TT_FIELD(_textSize_E);
}

void WordShow::OnCreate() {
  if (_text == nullptr) _text = node().Get<Label>();
  if (_text == nullptr) throw ContentError(node().GetName().Text() + ": a WordShow needs a Label");
  Show(_phrase ? _phrase.Text() : WordManager::GetWord(_wordNumber));
}

void WordShow::Show(std::string text) {
  _text->SetText(std::move(text));
  const int size = WordManager::IsEnglish() ? _textSize_E : _textSize_C;
  if (size != 0) _text->SetSize(static_cast<float>(size));
}

}  // namespace tt
