#pragma once

#include "units/unit_behaviour.h"

namespace tt {

/// Wakes the spider's legs, a second body on the floor below it, on the spider's side, and puts them away with it.
class TetragnathidaeVision final : public UnitBehaviour {
  TT_BEHAVIOUR(TetragnathidaeVision, UnitBehaviour);

  void Activate(const CardValues& card) override;
  void OnUnspawn() override;

  Node* ZT = nullptr;
  /// On the player's side the legs count as a placed card.
  bool _IsCardObj = false;
};

}  // namespace tt
