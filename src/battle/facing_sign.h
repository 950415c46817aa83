#pragma once

#include <vector>

#include "battle/placement_rules.h"
#include "engine/node.h"

namespace tt {

class Sprite;

/// The arrows round a card that has just been put down, with which the player turns it.
class FacingSign final : public Behaviour {
  TT_BEHAVIOUR(FacingSign, Behaviour);

 public:
  /// The sign that a card faces until it is turned.
  static constexpr int kTowardPlayer = 2;

  /// Shows the `allowed` arrows round `card`, and turns it to `sign`.
  void Begin(Node& card, Signs allowed, int sign);
  /// Turns the card toward the pointer, where it may face that way.
  void SetCardDir();
  void Park();

 private:
  [[nodiscard]] int SstCardDir_Four(float angle, bool right) const;
  void Turn(int sign);
  void SignInitialization(Signs allowed);
  void SetLRUDColor(int sign);

  std::vector<Sprite*> _URLD;  // By sign.
  Color _chosenColor;
  Color _otherColor;

  Node* _card = nullptr;
  Signs _URDLBool;
  int _URDLSign = 0;
};

}  // namespace tt
