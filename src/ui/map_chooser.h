#pragma once

#include <vector>

#include "engine/widgets/pointer.h"

namespace tt {

class Image;
class Label;

/// Where a level stands for the player: won already, open to be played, or still locked.
enum class LevelStanding : std::uint8_t { Won, Open, Locked };

/// One place of a strip of maps: the map and its number, or nothing beyond either end. A won level shows bright and
/// starred, an open one bright, and a locked one faded to grey under a padlock.
class MapThumbnail final : public Behaviour {
  TT_BEHAVIOUR(MapThumbnail, Behaviour);

 public:
  /// 0 shows none.
  void Show(int level, bool current, LevelStanding standing) const;

 private:
  Node* _face = nullptr;
  Image* _picture = nullptr;
  Label* _number = nullptr;
  Node* _wonMark = nullptr;
  Node* _lock = nullptr;
};

/// A strip of map thumbnails, with the current one in the middle.
class MapScrollView final : public Behaviour {
  TT_BEHAVIOUR(MapScrollView, Behaviour);

 public:
  /// Levels up to `highestWon` are won, and those above `highestOpen` locked.
  void UpdateMaps(int LevelCount, bool IsMedal, int highestWon, int highestOpen);

 private:
  std::vector<MapThumbnail*> Maps;
};

/// A panel that steps through numbered levels or maps, and shows the map of each.
class MapChooser : public Behaviour {
  TT_BEHAVIOUR(MapChooser, Behaviour);

 public:
  /// Steps by `i`, but no further than what is open.
  virtual void SelectLevelButton(int i);
  [[nodiscard]] int PresentLevel() const { return _presentLevel; }

 protected:
  explicit MapChooser(bool isMedal) : _isMedal(isMedal) {}

  virtual void UpdatePresentLevel(int levelCount);
  [[nodiscard]] virtual int HighestOpen() const = 0;
  [[nodiscard]] virtual int HighestWon() const { return 0; }

 private:
  Image* _levelImage = nullptr;
  Label* _levelCount = nullptr;
  Label* _MapName = nullptr;
  MapScrollView* _mapScrollView = nullptr;
  bool _isMedal;
  int _presentLevel = 1;
};

/// A thumbnail beside the current one, which steps its panel to it.
class NeighbourMap : public Behaviour, public PressListener {
  TT_BEHAVIOUR(NeighbourMap, Behaviour);

 protected:
  NeighbourMap() = default;
  [[nodiscard]] virtual MapChooser& Panel() const = 0;

 private:
  void PointerDown(const PointerEvent&) override;

  /// The step; 0 makes it inert.
  int count = 0;
};

}  // namespace tt
