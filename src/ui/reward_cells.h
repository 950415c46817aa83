#pragma once

#include <optional>
#include <vector>

#include "battle/reward_card_data.h"
#include "engine/node.h"

namespace tt {

class Image;
class Label;

/// The roll of one reward card: a new value for each of its stats, of which the better ones are kept.
class RewardDataGrid {
 public:
  explicit RewardDataGrid(RewardCardData card);

  [[nodiscard]] bool HasUpgrade() const { return !_upgrades.empty(); }
  /// Writes the values that still beat the card's into the save, and unlocks the card. Doing so twice changes nothing.
  void SeveData() const;

 private:
  struct Stat {
    int column;
    float value;
  };

  [[nodiscard]] bool Improves(Stat stat) const;

  int _cardid;
  std::vector<Stat> _upgrades;
};

/// Shows and rolls one card of the level run's reward list: the one whose index is the number in its node's name. An
/// empty cell is hidden.
class UIRewardGrid : public Behaviour {
  TT_BEHAVIOUR(UIRewardGrid, Behaviour);

 public:
  /// 0 while it is empty.
  [[nodiscard]] int CardId() const { return _ItemCardId; }

 protected:
  UIRewardGrid(Event<>& fill, Event<>& write) : _fill(fill), _write(write) {}

 private:
  void OnCreate() override;
  void GetCardData();
  void File();

  Image* _cardImage = nullptr;
  Label* _Name = nullptr;
  Node* _Up = nullptr;
  /// Marks a card that the player did not own.
  Node* _new = nullptr;

  Event<>& _fill;
  Event<>& _write;
  int _ItemCardId = 0;
  std::optional<RewardDataGrid> rewardDataGrid;
};

/// A card that was captured in the level.
class UIRewardGrid_LevelOver final : public UIRewardGrid {
  TT_BEHAVIOUR(UIRewardGrid_LevelOver, UIRewardGrid);

 public:
  UIRewardGrid_LevelOver();
};

/// A card of the draw.
class UIRewardGrid_LuckDraw final : public UIRewardGrid {
  TT_BEHAVIOUR(UIRewardGrid_LuckDraw, UIRewardGrid);

 public:
  UIRewardGrid_LuckDraw();
};

/// A card of the daily reward.
class UIRewardGrid_Day final : public UIRewardGrid {
  TT_BEHAVIOUR(UIRewardGrid_Day, UIRewardGrid);

 public:
  UIRewardGrid_Day();
};

}  // namespace tt
