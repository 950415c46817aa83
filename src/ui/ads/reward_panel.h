#pragma once

#include "core/object_pool.h"
#include "engine/node.h"

namespace tt {

enum class ADButtonTeyp { Pass, Hour, Day };

/// Pays an advertisement's reward, and shows it.
class ADRewardPanel final : public Behaviour {
  TT_BEHAVIOUR(ADRewardPanel, Behaviour);

 public:
  /// `Value` is the daily reward's monster card.
  void SetADRewardPanel(ADButtonTeyp kind, int Value = 0);
  void BackButton();

 private:
  Routine SoundEffect(ADButtonTeyp kind);

  Node* PassReward = nullptr;
  Node* HourReward = nullptr;
  Node* DayReward = nullptr;
  Binding _goldPaid;
};

/// A fountain of coins, which a camera of its own films far below the board.
class AddCoinsEffect final : public Behaviour {
  TT_BEHAVIOUR(AddCoinsEffect, Behaviour);

 public:
  void EffectStart();

 private:
  void OnEnable() override { Film(false); }
  void Film(bool running) const;
  Routine Play();

  Node* cam = nullptr;
  /// Shows the film.
  Node* T = nullptr;
  Pooled _spark;
};

}  // namespace tt
