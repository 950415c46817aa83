#pragma once

#include "engine/node.h"

namespace tt {

class Slider;

/// The energy that placing a card costs. It refills over time, and pickups add to it.
class EnergyValue final : public Behaviour, public SceneSingleton<EnergyValue> {
  TT_BEHAVIOUR(EnergyValue, Behaviour);

 public:
  static constexpr float kFull = 100;

  [[nodiscard]] float Energy() const { return _energy; }
  /// What a change of `count` comes to: half of it during the preparation stage.
  [[nodiscard]] int Scaled(int count) const { return _PreparationStage ? count / 2 : count; }
  /// A negative `count` spends.
  void ChangeUseEnergy(int count);
  /// Also fills the energy. During the preparation stage it does not refill.
  void PreparationStageChange(bool preparing);
  void FullEnergy();
  void EffectShow();

 private:
  void OnCreate() override;
  void Update() override;
  void Change(float amount);
  void Show(float energy);
  Routine ShowEffectLater();

  Slider* _sliderEnergy = nullptr;
  Node* _effectAnim = nullptr;  // Plays whenever it is switched on.
  float speed = 3;              // A second.

  float _energy = 0;
  bool _PreparationStage = false;
};

}  // namespace tt
