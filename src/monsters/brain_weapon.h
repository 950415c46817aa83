#pragma once

namespace tt {

class Node;

/// An attack that the monster's brain sets off: the boomerang, the toad's tongue, the ninja's mines. The brain finds
/// it on its own node and decides when; the weapon keeps its cooldown.
class BrainWeapon {
 public:
  /// Does nothing while the weapon is not ready.
  virtual void Fire(Node& target) = 0;
  /// Whether it is still at work, so that the monster has to keep still.
  [[nodiscard]] virtual bool Acting() const { return false; }

 protected:
  ~BrainWeapon() = default;
};

}  // namespace tt
