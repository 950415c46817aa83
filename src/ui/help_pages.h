#pragma once

#include <vector>

#include "core/word_manager.h"
#include "ui/panel_manager.h"

namespace tt {

class Image;
class Label;

/// The picture book that explains the game.
class Helpscript final : public Popup {
  TT_BEHAVIOUR(Helpscript, Popup);

 public:
  void EnterHelpPanel();
  void ChangePageCount(int count);

 private:
  void ShowPage(int page);

  Label* _textPage = nullptr;
  Label* _explain = nullptr;
  Image* _helpImage = nullptr;
  /// One for each page. The pictures are numbered like them, in a folder for each edition.
  std::vector<Phrase> _HelpText;
  /// Counts from 1.
  int _PageCount = 1;
};

}  // namespace tt
