#pragma once

#include <vector>

#include "engine/widgets/pointer.h"

namespace tt {

class Image;
class Label;

/// One card of the inventory, which can be dragged to the deck or tapped for its details. Its id is the number in its
/// node's name.
class UIGrid : public Behaviour, public PressListener, public DragListener {
  TT_BEHAVIOUR(UIGrid, Behaviour);

 public:
  static inline Event<int, UIGrid*> OnLeftBeginDrag;
  /// The node under the pointer, if there is one.
  static inline Event<Node*> OnleftEndDrag;
  /// A tap, with the card's id.
  static inline Event<int> OnRightUpClick;

  [[nodiscard]] int CardId() const { return id; }
  /// Unlocked, and not in the deck.
  [[nodiscard]] bool IsFree() const { return CardEnable && !_isEquipped; }
  void Draging(bool Is) { SetTranslucent(Is || _isEquipped); }

 protected:
  /// The cards whose stats the cell answers for, its own first.
  [[nodiscard]] virtual std::vector<int> Cards() const { return {id}; }
  virtual void Unlock();
  virtual void SetTranslucent(bool translucent);

 private:
  void OnCreate() override;
  void OnEnable() override { UpdateCardData(); }
  void PointerClick(const PointerEvent& event) override;
  void DragBegan(const PointerEvent& event) override;
  void DragEnded(const PointerEvent& event) override;

  void UpdateCardData();
  void UpdateUpMark() const;
  [[nodiscard]] bool CheckIsGoldCard() const;
  void Equipment(int CardId, bool IsE);

  Image* Item = nullptr;
  Image* _BGImage = nullptr;
  Label* _name = nullptr;
  Node* _UpImage = nullptr;
  Node* _goldCard = nullptr;
  /// The lock, over the shadow of what the card will be.
  Node* _lookImage = nullptr;
  Image* _silhouette = nullptr;

  int id = 0;
  bool CardEnable = false;
  bool _isEquipped = false;
  bool IsGoldCard = false;
};

/// An archaeologist of the inventory, shown with its skill.
class UIARCCardGrid final : public UIGrid {
  TT_BEHAVIOUR(UIARCCardGrid, UIGrid);

  [[nodiscard]] std::vector<int> Cards() const override;
  void Unlock() override;
  void SetTranslucent(bool translucent) override;

  Image* _skillImage = nullptr;
  Label* _SkillName = nullptr;
};

}  // namespace tt
