#pragma once

#include "monsters/land_monster.h"

namespace tt {

class Attack;

/// Wanders, runs from whatever it sees, and drops a seedling every so often.
class FissionFlowerAI final : public LandMonster {
  TT_BEHAVIOUR(FissionFlowerAI, LandMonster);

  void Activate(const CardValues& card) override;
  void Update() override;
  void OnUnspawn() override;
  void Fission();

  float _FissionSpeed = 0;  // Seconds between two seedlings.
  Countdown _FissionColdTime;
};

/// The flower's seedling. Nothing can touch it while it sprouts; then it wakes as a monster of its parent's side,
/// which it counts and lists itself until it goes back to the pool.
class FissionFlowerChild final : public ReusableObject {
  TT_BEHAVIOUR(FissionFlowerChild, ReusableObject);

  void OnSpawn() override;
  void OnUnspawn() override;
  Routine Sprout();
  void Wake();

  Node* _seed = nullptr;
  Attack* _attact = nullptr;
  Body* _bodyCollider = nullptr;
  bool _counted = false;
};

}  // namespace tt
