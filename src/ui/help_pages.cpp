/*
 * Shows the help book one page at a time; the counter, picture and text are set together from a
 * single page number, which starts at 1 on each opening.
 */
#include "ui/help_pages.h"

#include "engine/describe.h"
#include "engine/widgets/visuals.h"

namespace tt {

TT_DESCRIBE(Helpscript) {
  TT_REQUIRED(_textPage);
  TT_REQUIRED(_explain);
  TT_REQUIRED(_helpImage);
  TT_REQUIRED(_HelpText);
  TT_HANDLER(EnterHelpPanel);
  TT_HANDLER(ChangePageCount);
}

void Helpscript::EnterHelpPanel() {
  ShowPage(1);
  Open();
}

void Helpscript::ChangePageCount(int count) {
  const int page = _PageCount + count;
  // The book does not wrap: a step of -1 from page 1 gives 0, which is refused.
  if (page < 1 || page > std::ssize(_HelpText)) return Sounds().Sound_Back();
  ShowPage(page);
  Sounds().Sound_Into();
}

void Helpscript::ShowPage(int page) {
  _PageCount = page;
  _textPage->SetText(fmt::format("{:02}/{}", page, _HelpText.size()));
  _helpImage->SetPicture(fmt::format("Textures/Help/{}/{:02}", WordManager::IsEnglish() ? "english" : "chinese", page));
  _explain->SetText(_HelpText[page - 1].Text());
}

}  // namespace tt
