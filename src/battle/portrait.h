#pragma once

#include "engine/node.h"
#include "engine/widgets/pointer.h"

namespace tt {

class Bar;
class Image;

/// An archaeologist's portrait: it shows how its owner fares, and a press or a drag across it selects them.
class UIArcGrid final : public Behaviour, public PressListener, public DragListener, public HoverListener {
  TT_BEHAVIOUR(UIArcGrid, Behaviour);

 public:
  /// The arguments are card ids.
  static inline Event<int> OnLPointer;
  static inline Event<> OnBeginDrag_Action;
  static inline Event<> OnEndDrag_Action;
  static inline Event<int> OnPointerEnter_Actio;

  void UpdateCardData(int id);
  void CardBackOrigin();
  /// The archaeologist `id` is now the only one selected.
  void ArcCardClick(int id) { SetSelected(id == _ArcID); }

  void PointerDown(const PointerEvent& event) override;
  void DragBegan(const PointerEvent&) override { OnBeginDrag_Action.Raise(); }
  void DragEnded(const PointerEvent&) override { OnEndDrag_Action.Raise(); }
  void PointerEnter(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void Update() override;
  void ReadyFight();
  void SetHPValue(int id, float fraction, float coldTime);
  void AddArcGrid(int id);
  void SetSelected(bool selected);
  void SetCanUse(bool canUse);

  Image* _ArcImage = nullptr;
  Node* _XImage = nullptr;
  Node* _occlusionImage = nullptr;  // Blinks.
  Node* _selocclusion = nullptr;
  Bar* ArcHP = nullptr;

  int _ArcID = 0;
  bool _CanUse = true;
  float _ColdTime = 0;  // Seconds for which its owner still cannot be hurt.
};

}  // namespace tt
