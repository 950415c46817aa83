#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace tt {

class Button;
class DetailsData;
class Image;
class Label;
class UIGrid;
class UIUseCardGrid;
class Widget;

/// The picture of a card that follows the finger.
class UIItem final : public Behaviour {
  TT_BEHAVIOUR(UIItem, Behaviour);

 public:
  void drafting(int id) const;

 private:
  Image* _image = nullptr;
};

/// The deck screen, on which cards are dragged from the inventory to the battle slots.
class UIKnapsackManager final : public Behaviour {
  TT_BEHAVIOUR(UIKnapsackManager, Behaviour);

 public:
  void StartGameButton();
  void BackButton();
  void LuckDrawButton();
  /// The monsters and the weapons share the inventory's shelf.
  void ShowMonsters(bool monsters);

  [[nodiscard]] bool Dragging() const { return _DragUIGrid != nullptr; }
  /// The first of the slots that a battle needs that is still empty; null when the deck is complete.
  [[nodiscard]] UIUseCardGrid* FirstGap() const;

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void EnterCardPanel();
  void LoadSlot(UIUseCardGrid& slot, const std::string& key);
  /// False, with the sound of a refusal, during a drag.
  bool Leave();

  void UIGrid_OnLeftBeginDrag(int CardId, UIGrid* uiGrid);
  void UIGrid_OnleftEndDrag(Node* target);
  void UIGridOnRightUpClick(int id);
  void UseGridEnter(UIUseCardGrid* UseCardGrid);
  void UseGridExit();
  void UseGridDestroyItem();
  void EndDrag();
  /// Null shows neither picture.
  void ShowDragged(UIItem* picture);

  [[nodiscard]] std::vector<UIUseCardGrid*> NeededSlots() const;
  [[nodiscard]] bool Fits(const UIUseCardGrid& slot, int id) const;
  void ComputeUseGrid() const;

  // The dragged card as it looks in the inventory, and over a slot that takes it.
  UIItem* _dragItem = nullptr;
  UIItem* _dragUseItem = nullptr;
  Widget* _frame = nullptr;
  DetailsData* _DetailsPanel = nullptr;
  std::vector<UIUseCardGrid*> UseGrids;
  std::vector<UIUseCardGrid*> ArcUseGrids;
  std::vector<UIUseCardGrid*> SkillUseGrids;
  UIUseCardGrid* MonsterGrid = nullptr;
  Button* _startGameButton = nullptr;
  Button* _rewardbutton = nullptr;
  Label* GemNumberText = nullptr;
  Node* _weaponShelf = nullptr;
  Node* _monsterShelf = nullptr;

  UIGrid* _DragUIGrid = nullptr;
  UIItem* _dragObject = nullptr;
};

/// Shows a newcomer what the deck screen wants: a hand carries a free card to the first empty slot, and once the deck
/// is complete the start button glows.
class DeckGuide final : public Behaviour {
  TT_BEHAVIOUR(DeckGuide, Behaviour);

  void Animate() override;
  /// One that is in view, if there is any.
  [[nodiscard]] const UIGrid* FreeCardFor(const UIUseCardGrid& slot) const;

  UIKnapsackManager* _deck = nullptr;
  Widget* _hand = nullptr;
  Node* _advice = nullptr;
  Node* _startGlow = nullptr;
  float _time = 0;
};

}  // namespace tt
