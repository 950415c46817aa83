#include "ui/map_chooser.h"

#include <fmt/core.h>

#include "core/card_data.h"
#include "engine/describe.h"
#include "engine/widgets/visuals.h"
#include "ui/panel_manager.h"

namespace tt {
namespace {

constexpr float kNeighbourAlpha = 0.2f;

int MapOf(int level) { return (level - 1) % kMapCount + 1; }

std::string TwoDigits(int level) { return fmt::format("{:02}", level); }

std::string MapPicture(int level) { return MyConst::UI_MapImage + std::to_string(MapOf(level)); }

}  // namespace

TT_DESCRIBE(MapThumbnail) {
  TT_REQUIRED(_face);
  TT_REQUIRED(_picture);
  TT_REQUIRED(_number);
}

void MapThumbnail::Show(int level, bool current) const {
  _face->SetActive(level != 0);
  if (level == 0) return;
  _picture->SetPicture(MapPicture(level));
  _picture->SetColor({1, 1, 1, current ? 1 : kNeighbourAlpha});
  _number->SetText(TwoDigits(level));
}

TT_DESCRIBE(MapScrollView) { TT_REQUIRED(Maps); }

void MapScrollView::UpdateMaps(int LevelCount, bool IsMedal) {
  int level = LevelCount - static_cast<int>(Maps.size() - 1) / 2;
  for (const MapThumbnail* thumbnail : Maps) {
    const bool exists = level >= 1 && level <= (IsMedal ? kMapCount : kLevelCount);
    thumbnail->Show(exists ? level : 0, level == LevelCount);
    ++level;
  }
}

TT_DESCRIBE(MapChooser) {
  TT_REQUIRED(_levelImage);
  TT_REQUIRED(_levelCount);
  TT_REQUIRED(_MapName);
  TT_REQUIRED(_mapScrollView);
  TT_HANDLER(SelectLevelButton);
}

void MapChooser::SelectLevelButton(int i) {
  const int wanted = _presentLevel + i;
  const int level = std::clamp(wanted, 1, HighestOpen());
  level == wanted ? Sounds().Sound_Into() : Sounds().Sound_Back();
  UpdatePresentLevel(level);
}

void MapChooser::UpdatePresentLevel(int levelCount) {
  _presentLevel = levelCount;
  _levelImage->SetPicture(MapPicture(levelCount));
  _levelCount->SetText(TwoDigits(levelCount));
  _MapName->SetText(CardData::CardData_MapName(MapOf(levelCount)));
  _mapScrollView->UpdateMaps(levelCount, _isMedal);
}

TT_DESCRIBE(NeighbourMap) { TT_REQUIRED(count); }

void NeighbourMap::PointerDown(const PointerEvent&) {
  if (count != 0) Panel().SelectLevelButton(count);
}

}  // namespace tt
