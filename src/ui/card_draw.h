#pragma once

#include "engine/node.h"

namespace tt {

class Button;
class Label;

/// The card draw, at which gold buys a box of ten reward cards.
class UILuckDraw final : public Behaviour {
  TT_BEHAVIOUR(UILuckDraw, Behaviour);

 public:
  static constexpr int kPrice = 1000;

  void ButtonLuckDraw_High();
  void BackButton();
  void AdPanerButton();

 private:
  void OnCreate() override;
  void Update() override;
  void LuckDrawShow();
  void ShowGold() const;
  void ShowAwardPanel(bool shown) const;
  Routine Effect();
  /// Makes the cards of a draw that is paid for, if there is one.
  void EffectFinsh();
  void Leave();

  Label* _goldCount = nullptr;
  Button* _LuckDraw_High = nullptr;
  Node* _AwardPanel = nullptr;
  /// The closed box, and the one that bursts open.
  Node* _box = nullptr;
  Node* _spark = nullptr;
  bool IsEffectTime = false;
};

}  // namespace tt
