/*
 * Glides a scroll view to whole pages. Arrows, wheel and the end of a drag all choose a page by
 * switching on its toggle; the toggle's handler then calls SettleOn, and Update moves the view
 * towards that target. So the toggles and the view agree on the page.
 */
#include "ui/page_scrolls.h"

#include "engine/describe.h"
#include "engine/world.h"
#include "ui/panel_manager.h"

namespace tt {

TT_DESCRIBE(PageScroll) {
  TT_REQUIRED(_scrollRect);
  TT_REQUIRED(toggleArray);
  TT_REQUIRED(_LButton);
  TT_REQUIRED(_RButton);
  TT_HANDLER(TurnPages);
}

void PageScroll::TurnPages(int count) {
  // Counts from the target, not the moving view, so quick turns add up. Of three pages with the
  // target at 0.5, one step gives page 2; another is ignored.
  const int page = PageNearest(_targetHorizontalPosition) + count;
  if (page < 0 || page > LastPage()) return;
  Sounds().Sound_Into2();
  toggleArray[page]->SetOn(true);
}

void PageScroll::SettleOn(float position) {
  _targetHorizontalPosition = position;
  _LButton->SetClickable(position > 0);
  _RButton->SetClickable(position < 1);
}

void PageScroll::Update() {
  // While dragged, the view follows the pointer and is not pulled back.
  if (_isDraging) return;
  const float notches = TheWorld().input().Wheel().y;
  if (_hovered && notches != 0) TurnPages(notches < 0 ? 1 : -1);
  const float position = _scrollRect->Position().x;
  // At a rate of 10 and 60 frames a second, each frame covers a sixth of the remaining way. The
  // clamp stops a long frame from overshooting.
  _scrollRect->SetPosition({std::lerp(position, _targetHorizontalPosition, Clamp01(_rate * DeltaTime())), 0});
}

void PageScroll::DragEnded(const PointerEvent&) {
  _isDraging = false;
  // If that toggle is already on, the unchanged target still draws the view back.
  toggleArray[PageNearest(_scrollRect->Position().x)]->SetOn(true);
}

// Half way between two pages counts as the earlier.
int PageScroll::PageNearest(float position) const {
  // With three pages, 0.25 gives ceil(0.5 - 0.5) = 0, and 0.3 gives ceil(0.1) = 1.
  return static_cast<int>(std::ceil(position * static_cast<float>(LastPage()) - 0.5f));
}

TT_DESCRIBE(UIScroll) {
  TT_HANDLER(MoveToPage1);
  TT_HANDLER(MoveToPage2);
}

void UIScroll::MoveToPage1(bool isOn) {
  // Being switched off is ignored, as the page switched on sets the target.
  if (isOn) SettleOn(0);
}

void UIScroll::MoveToPage2(bool isOn) {
  if (isOn) SettleOn(1);
}

TT_DESCRIBE(UIMonsterScroll) { TT_HANDLER(MoveToPage); }

}  // namespace tt
