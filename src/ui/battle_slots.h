#pragma once

#include <string>

#include "engine/widgets/pointer.h"

namespace tt {

class Image;

/// One place of the deck, whose tag says which kind of card it takes. A tap empties it.
class UIUseCardGrid : public Behaviour, public PressListener, public HoverListener {
  TT_BEHAVIOUR(UIUseCardGrid, Behaviour);

 public:
  static inline Event<UIUseCardGrid*> OnEnter;
  static inline Event<> OnExit;
  /// A tap has emptied a slot.
  static inline Event<> DestroyItem;

  /// 0 while it is empty.
  [[nodiscard]] int CardId() const { return cardID; }
  [[nodiscard]] bool Accepts(int id) const;
  virtual void UpdateCard(int id);
  /// Greys the card that a drop would replace.
  void DragEnter() const { SetGrey(_CanDsetroy); }

 protected:
  [[nodiscard]] virtual std::string PictureOf(int id) const;
  [[nodiscard]] virtual bool TapEmpties() const;

 private:
  void PointerEnter(const PointerEvent& event) override;
  void PointerExit(const PointerEvent& event) override;
  void PointerClick(const PointerEvent& event) override;
  void SetGrey(bool grey) const;

  Image* _cardImage = nullptr;
  /// The card's backing, whose node holds all that shows only while the slot is filled.
  Image* _BG = nullptr;
  bool _CanDsetroy = true;
  int cardID = 0;
};

/// An archaeologist's place in the deck, which also fills the skill slot beside it.
class UIUseCardArcGrid final : public UIUseCardGrid {
  TT_BEHAVIOUR(UIUseCardArcGrid, UIUseCardGrid);

 public:
  void UpdateCard(int id) override;

 private:
  [[nodiscard]] std::string PictureOf(int id) const override;
  [[nodiscard]] bool TapEmpties() const override { return true; }

  UIUseCardGrid* _SkillsCard = nullptr;
};

}  // namespace tt
