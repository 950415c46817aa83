/*
 * Picks one hint at a time from what the player has done so far, and hides the others. ReadyFight
 * restarts the sequence, and the end of the preparation stops it.
 */
#include "battle/control_hints.h"

#include "battle/env_controller.h"
#include "battle/game_controller.h"
#include "engine/describe.h"

namespace tt {

using State = GameController::NewState;

TT_DESCRIBE(ControlHints) {
  TT_REQUIRED(_placeHint);
  TT_REQUIRED(_faceHint);
  TT_REQUIRED(_moveHint);
  TT_REQUIRED(_fightHint);
}

void ControlHints::OnCreate() {
  Battlefield::ReadyFight.Subscribe(this, &Self::ReadyFight);
  Battlefield::PreparationStageFinish.Subscribe(this, [this] { _wanted = false; });
  GameController::_Instance->SetCardPosOK.Subscribe(this, [this] { _placed = true; });
}

void ControlHints::ReadyFight() {
  _wanted = EnvController::_Instance->IsFirstLevel();
  _placed = _moved = false;
}

void ControlHints::Update() {
  // Latched, since the state passes while the hint must remember that a move was made.
  _moved |= GameController::_Instance->GameState() == State::SetArcPos;
  const Node* due = DueHint();
  for (Node* hint : {_placeHint, _faceHint, _moveHint, _fightHint}) hint->SetActive(hint == due);
}

Node* ControlHints::DueHint() const {
  if (!_wanted) return nullptr;
  // Facing comes before the rest: this state lies inside the placing of a card, whatever was done
  // earlier. Otherwise the order is place, move, fight.
  if (GameController::_Instance->GameState() == State::SetCardDir) return _faceHint;
  return !_placed ? _placeHint : !_moved ? _moveHint : _fightHint;
}

}  // namespace tt
