#pragma once

#include "ui/map_chooser.h"

namespace tt {

class Button;
class Widget;

/// One medal of the medal map. Its id is the number in its node's name.
class MedalScript final : public Behaviour, public PressListener {
  TT_BEHAVIOUR(MedalScript, Behaviour);

 public:
  /// A press: the medal's node and id.
  static inline Event<Node*, int> OnLeftDown;

 private:
  void OnCreate() override;
  void PointerDown(const PointerEvent&) override { OnLeftDown.Raise(&node(), MadelID); }
  void StatisticsMadel(int MapID);
  void MedalIsLock(bool IsLook) const;

  Image* _BG = nullptr;
  Image* _sprite = nullptr;
  Node* _NewImage = nullptr;
  /// Shines round a medal that is won.
  Node* _goldRim = nullptr;
  /// The dull face of one that is not, against which its grey picture can be made out.
  Node* _blank = nullptr;
  int MadelID = 0;
};

/// The panel on which the player picks a map, and a medal to fight for on it.
class MapMedalPanel final : public MapChooser {
  TT_BEHAVIOUR(MapMedalPanel, MapChooser);

 public:
  /// The map that is now shown.
  static inline Event<int> _StatisticsMedal;

  MapMedalPanel() : MapChooser(true) {}

  void BackButton();
  void NextButton();

 private:
  void OnCreate() override;
  void EnterMapMedals();
  void UpdatePresentLevel(int levelCount) override;
  [[nodiscard]] int HighestOpen() const override;
  void OnPointerDown(Node* pos, int medalId);
  /// 0 chooses none.
  void Choose(int medalId);

  Label* _MedalText = nullptr;
  /// Asks for a medal while none is chosen.
  Node* _prompt = nullptr;
  Widget* _selectObj = nullptr;
  Button* _nextButton = nullptr;
  Label* _AllMapMedals = nullptr;
  int SelectMedalId = 0;
};

/// A neighbouring map on the medal map.
class MiniMapMedal final : public NeighbourMap {
  TT_BEHAVIOUR(MiniMapMedal, NeighbourMap);

  [[nodiscard]] MapChooser& Panel() const override { return *_mMP; }

  MapMedalPanel* _mMP = nullptr;
};

}  // namespace tt
