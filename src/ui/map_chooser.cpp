/*
 * Steps through numbered maps and draws the current one with its neighbours. A press on a
 * neighbour becomes a call to SelectLevelButton, which limits the step and hands the result to the
 * virtual UpdatePresentLevel. From there the strip gives each thumbnail its level and standing.
 * Derived panels supply the limits, and extend UpdatePresentLevel with what else depends on the
 * choice.
 */
#include "ui/map_chooser.h"

#include <fmt/core.h>

#include "core/card_data.h"
#include "engine/describe.h"
#include "engine/widgets/visuals.h"
#include "ui/panel_manager.h"

namespace tt {
namespace {

/// A locked level's map shows faintly through the card, in grey.
constexpr float kLockedAlpha = 0.25f;

// Levels reuse the maps in turn: level kMapCount has the last map, and the next level map 1 again.
// Taking 1 off before the remainder and adding it after keeps the result from being 0.
int MapOf(int level) { return (level - 1) % kMapCount + 1; }

std::string TwoDigits(int level) { return fmt::format("{:02}", level); }

std::string MapPicture(int level) { return MyConst::UI_MapImage + std::to_string(MapOf(level)); }

}  // namespace

TT_DESCRIBE(MapThumbnail) {
  TT_REQUIRED(_face);
  TT_REQUIRED(_picture);
  TT_REQUIRED(_number);
  TT_REQUIRED(_wonMark);
  TT_REQUIRED(_lock);
}

void MapThumbnail::Show(int level, bool current, LevelStanding standing) const {
  _face->SetActive(level != 0);
  if (level == 0) return;
  // The current map is drawn unlocked whatever its standing.
  const bool locked = standing == LevelStanding::Locked && !current;
  _picture->SetPicture(MapPicture(level));
  _picture->SetColor({1, 1, 1, locked ? kLockedAlpha : 1});
  _picture->SetGrey(locked);
  _number->SetText(TwoDigits(level));
  _wonMark->SetActive(standing == LevelStanding::Won);
  _lock->SetActive(locked);
}

TT_DESCRIBE(MapScrollView) { TT_REQUIRED(Maps); }

void MapScrollView::UpdateMaps(int LevelCount, bool IsMedal, int highestWon, int highestOpen) {
  // The first thumbnail lies half a strip before the current level. With five thumbnails and level
  // 7, the strip starts at 7 - 4 / 2 = 5 and ends at 9.
  int level = LevelCount - static_cast<int>(Maps.size() - 1) / 2;
  for (const MapThumbnail* thumbnail : Maps) {
    // Near either end some places have no level. They get 0 and go blank, but still count, so that
    // the current one stays in the middle.
    const bool exists = level >= 1 && level <= (IsMedal ? kMapCount : kLevelCount);
    const LevelStanding standing = level <= highestWon    ? LevelStanding::Won
                                   : level <= highestOpen ? LevelStanding::Open
                                                          : LevelStanding::Locked;
    thumbnail->Show(exists ? level : 0, level == LevelCount, standing);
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
  // With level 3 the highest open, a step of 1 from 3 asks for 4 and gets 3, with the sound of a
  // refusal. HighestOpen must be at least 1 for the clamp to hold.
  const int level = std::clamp(wanted, 1, HighestOpen());
  level == wanted ? Sounds().Sound_Into() : Sounds().Sound_Back();
  UpdatePresentLevel(level);
}

void MapChooser::UpdatePresentLevel(int levelCount) {
  _presentLevel = levelCount;
  _levelImage->SetPicture(MapPicture(levelCount));
  _levelCount->SetText(TwoDigits(levelCount));
  _MapName->SetText(CardData::CardData_MapName(MapOf(levelCount)));
  // Asks the derived panel for its limits, so its progress must be up to date before this runs.
  _mapScrollView->UpdateMaps(levelCount, _isMedal, HighestWon(), HighestOpen());
}

TT_DESCRIBE(NeighbourMap) { TT_REQUIRED(count); }

void NeighbourMap::PointerDown(const PointerEvent&) {
  if (count != 0) Panel().SelectLevelButton(count);
}

}  // namespace tt
