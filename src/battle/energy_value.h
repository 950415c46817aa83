#pragma once

#include "engine/node.h"

namespace tt {

class Bar;
class ClipPlayer;
class Label;

/// The energy that placing a card costs. It refills over time, and pickups add to it.
class EnergyValue final : public Behaviour, public SceneSingleton<EnergyValue> {
  TT_BEHAVIOUR(EnergyValue, Behaviour);

 public:
  static constexpr float kFull = 100;
  /// What a cost or a gain comes to during the preparation stage.
  static constexpr int WhilePreparing(int count) { return count / 2; }

  [[nodiscard]] float Energy() const { return energy; }
  /// A negative `count` spends. During the preparation stage it is halved.
  void ChangeUseEnergy(int count);
  /// Also fills the energy. During the preparation stage it does not refill.
  void PreparationStageChange(bool preparing);
  void FullEnergy();
  void EffectShow();

 private:
  void OnCreate() override;
  void Update() override;
  void Change(float amount);
  void SetEnergy(float value);
  Routine ShowEffectLater();

  Bar* _sliderEnergy = nullptr;
  Label* _energyText = nullptr;
  ClipPlayer* _effectAnim = nullptr;
  float speed = 3;  // Of the refill, each second.

  float energy = 0;
  bool _PreparationStage = false;
};

}  // namespace tt
