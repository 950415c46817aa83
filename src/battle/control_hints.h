#pragma once

#include "engine/node.h"

namespace tt {

/// While the first level is being prepared, names the next gesture that the player has not yet made.
class ControlHints final : public Behaviour {
  TT_BEHAVIOUR(ControlHints, Behaviour);

 private:
  void OnCreate() override;
  void Update() override;
  void ReadyFight();
  [[nodiscard]] Node* DueHint() const;

  Node* _placeHint = nullptr;
  Node* _faceHint = nullptr;
  Node* _moveHint = nullptr;
  Node* _fightHint = nullptr;

  bool _wanted = false;
  bool _placed = false;
  bool _moved = false;
};

}  // namespace tt
