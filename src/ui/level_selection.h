#pragma once

#include <vector>

#include "ui/map_chooser.h"

namespace tt {

class Button;

/// The first panel of the game scene, on which the player picks one of the levels that are open.
class SelectLevelPanel final : public MapChooser {
  TT_BEHAVIOUR(SelectLevelPanel, MapChooser);

 public:
  SelectLevelPanel() : MapChooser(false) {}

  void NextButton();
  void MapMedalsButton();
  void QuitButton();

 private:
  void OnCreate() override;
  void EnterSelectLevelPanel();
  void UpdatePresentLevel(int levelCount) override;
  [[nodiscard]] int HighestOpen() const override;
  [[nodiscard]] int HighestWon() const override { return _alreadyLevel; }
  void ShowBriefing(int level) const;

  Button* _medalLevelButton = nullptr;
  /// Says when the medals open, until they do.
  Node* _medalHint = nullptr;
  Label* _progress = nullptr;
  // Of the level that is shown.
  Label* _waves = nullptr;
  Label* _family = nullptr;
  std::vector<Image*> _monsters;
  Node* _wonMark = nullptr;

  int _alreadyLevel = 0;
};

/// A neighbouring level on the level selection.
class MiniMap final : public NeighbourMap {
  TT_BEHAVIOUR(MiniMap, NeighbourMap);

  [[nodiscard]] MapChooser& Panel() const override { return *_sLP; }

  SelectLevelPanel* _sLP = nullptr;
};

}  // namespace tt
