#pragma once

#include "core/reusable_object.h"

namespace tt {

/// Something that a monster drops, and that whoever walks over it takes.
class MyReward : public ReusableObject {
  TT_BEHAVIOUR(MyReward, ReusableObject);

 public:
  /// Pays it out, and returns it to the pool.
  virtual void Pickup() = 0;

  void OnSpawn() override { InitializeReward(); }

 protected:
  /// Runs before whoever drops it has put it in its place.
  virtual void InitializeReward() = 0;
};

}  // namespace tt
