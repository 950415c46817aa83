#pragma once

#include "units/move_object.h"

namespace tt {

/// Whatever flies: it keeps to the cells, but asks only whether the air ahead is clear. It takes off when activated.
class AirMove : public MoveObject {
  TT_BEHAVIOUR(AirMove, MoveObject);

 public:
  /// `Open` or `Blocked`.
  [[nodiscard]] Road DirectionCheck(Vec3 direction) const override;
  void MoveChack(Road road) override;

 protected:
  AirMove() = default;

  void Activate(const CardValues& card) override;
  /// Rises by one floor, as a step.
  void MoveUp();
  /// One step at random.
  void RotatingCheckAndMove() { Wander(node().Right()); }
};

}  // namespace tt
