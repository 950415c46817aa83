#pragma once

#include "core/card_data.h"
#include "core/reusable_object.h"

namespace tt {

/// One aspect of a unit, which sleeps from the pool's `OnUnspawn` until an activation message wakes it.
/// Its `OnUnspawn` must bear being run twice, and on a unit that was never activated.
class UnitBehaviour : public ReusableObject {
  TT_BEHAVIOUR(UnitBehaviour, ReusableObject);

 public:
  void ActionBegin(int id) { Activate(CardValues::Own(id)); }
  void ActActionBegin_Random(int id);
  /// A boss gets this first; its hit points then send one of the other two.
  virtual void ActionBegin_Boss(int /*id*/) {}

 protected:
  UnitBehaviour() = default;

  /// What both activation messages do.
  virtual void Activate(const CardValues& /*card*/) {}
  /// Loads a damage column, of which a wave monster has a fifth.
  void LoadDamage(const CardValues& card, int column, int& damage) const;
};

}  // namespace tt
