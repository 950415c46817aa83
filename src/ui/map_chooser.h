#pragma once

#include <vector>

#include "engine/widgets/pointer.h"

namespace tt {

class Image;
class Label;

/// A strip of map thumbnails, with the current one in the middle.
class MapScrollView final : public Behaviour {
  TT_BEHAVIOUR(MapScrollView, Behaviour);

 public:
  void UpdateMaps(int LevelCount, bool IsMedal);

 private:
  std::vector<Image*> Maps;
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

 private:
  Image* _levelImage = nullptr;
  Label* _levelCount = nullptr;
  Label* _MapName = nullptr;
  MapScrollView* _mapScrollView = nullptr;
  bool _isMedal;
  int _presentLevel = 1;
};

/// A thumbnail beside the current one, which steps its panel to it.
class MiniMap final : public Behaviour, public PressListener {
  TT_BEHAVIOUR(MiniMap, Behaviour);

  void PointerDown(const PointerEvent&) override { node().GetInParents<MapChooser>()->SelectLevelButton(count); }

  int count = 0;
};

}  // namespace tt
