/*
 * Handles charges that stay where they are laid. A mine looks for a unit above it at intervals and
 * not in every step, and ends with a burst once it has struck.
 */
#include "projectiles/mines.h"

#include "battle/game_controller.h"
#include "engine/describe.h"

namespace tt {

TT_DESCRIBE(Landmine) {}

void Landmine::FireStart() { _ChackTime.Start(0.1f, 0.3f); }

void Landmine::Fly() {
  if (!_ChackTime.Due()) return;
  const auto above = CastRay(node().Position(), kUp, 1, kUnits);
  if (above && IsTarget(*above->node)) Trigger(*above->node);
}

void Landmine::Trigger(Node& body) {
  Strike(body);
  Burst(node().Position());
}

TT_DESCRIBE(Landmine2) {}

void Landmine2::FireStart() {
  Base::FireStart();
  _seat = MyConst::StipulateObjectPos(_StartPos);
  GameController::_Instance->CardSeatPosAdd(*_seat);
}

void Landmine2::OnUnspawn() {
  Base::OnUnspawn();
  // The seat is emptied as it is given back, so each one taken is released once. A mine that was
  // never fired holds none.
  if (_seat) GameController::_Instance->CardSeatPosReduce(*std::exchange(_seat, std::nullopt));
}

void Landmine2::Exp() {
  constexpr float kBlastRadius = 1;
  Blast(_StartPos + kUp, kBlastRadius, kUnits);
  Burst(_StartPos + kUp);
}

TT_DESCRIBE(DelayExp) {}

void DelayExp::Exp() {
  constexpr float kBlastRadius = 0.7f;
  Blast(_StartPos, kBlastRadius);
  Burst(_StartPos);
}

}  // namespace tt
