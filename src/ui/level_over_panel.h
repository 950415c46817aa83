#pragma once

#include "battle/screens.h"
#include "engine/node.h"

namespace tt {

class Label;

/// Tells how a level ended: its gold and reward cards, or the defeat. The cards are kept when the player leaves it.
class UILevelOverPanel final : public Behaviour, public LevelOverScreen {
  TT_BEHAVIOUR(UILevelOverPanel, Behaviour);

 public:
  void LevelOver(const std::string& text) override;
  void NextButton();
  void AgainButton();
  void ShopButton();

 private:
  void OnCreate() override;
  void ArrangeCards() const;
  void RetureLevelOver();

  Label* _LevelOverText = nullptr;
  Label* _EndSettlement = nullptr;
  /// All that a victory shows, and all that a defeat does.
  Node* CardRewardsPanel = nullptr;
  Node* Ettect = nullptr;
  /// The reward cells, and what stands in their place when no card was captured.
  Node* _cards = nullptr;
  Node* _noCards = nullptr;
};

}  // namespace tt
