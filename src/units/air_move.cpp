/*
 * Moves a flying unit by probing the air ahead, stepping on any road that is not blocked, and
 * gliding up one floor on activation when it is down.
 */
#include "units/air_move.h"

#include "engine/describe.h"
#include "engine/paths.h"

namespace tt {

TT_DESCRIBE(AirMove) {}

void AirMove::Activate(const CardValues& card) {
  Base::Activate(card);
  if (_isDown) MoveUp();
}

Road AirMove::DirectionCheck(Vec3 direction) const {
  return Probe(0.8f * kUp, direction, Board::kCell) ? Road::Blocked : OpenIfOnBoard(direction);
}

void AirMove::MoveChack(Road road) {
  if (road != Road::Blocked) Move();
}

void AirMove::MoveUp() { StartStep(Glide((Board::kUpperY - Board::kLowerY) * kUp)); }

}  // namespace tt
