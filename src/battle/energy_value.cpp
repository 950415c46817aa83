/*
 * Keeps the energy and its display in step: changes go through SetEnergy, which updates the bar
 * and the number as well.
 */
#include "battle/energy_value.h"

#include "engine/clip_player.h"
#include "engine/describe.h"
#include "engine/widgets/controls.h"
#include "engine/world.h"

namespace tt {

TT_DESCRIBE(EnergyValue) {
  TT_REQUIRED(_sliderEnergy);
  TT_REQUIRED(_energyText);
  TT_REQUIRED(_effectAnim);
  TT_FIELD(speed);
}

void EnergyValue::OnCreate() { ClaimInstance(); }

void EnergyValue::Update() {
  // At the default speed of 3, an empty store takes about 33 seconds to fill. Once it is full the
  // refill stops, so it does not replay the effect in each step.
  if (!_PreparationStage && energy < kFull) Change(speed * DeltaTime());
}

void EnergyValue::ChangeUseEnergy(int count) {
  Change(static_cast<float>(_PreparationStage ? WhilePreparing(count) : count));
}

void EnergyValue::PreparationStageChange(bool preparing) {
  _PreparationStage = preparing;
  FullEnergy();
  if (preparing) {
    StartRoutine(ShowEffectLater());
  } else {
    EffectShow();
  }
}

void EnergyValue::FullEnergy() { SetEnergy(kFull); }

void EnergyValue::EffectShow() { _effectAnim->Play(); }

void EnergyValue::Change(float amount) {
  // The clamp yields exactly kFull at the top, which makes the equality test below reliable.
  // Spending more than there is leaves 0.
  SetEnergy(std::clamp(energy + amount, 0.f, kFull));
  if (energy == kFull) EffectShow();
}

void EnergyValue::SetEnergy(float value) {
  energy = value;
  _sliderEnergy->SetValue(energy / kFull);
  _energyText->SetNumber(static_cast<int>(energy));
}

Routine EnergyValue::ShowEffectLater() {
  co_await Wait(1);
  EffectShow();
}

}  // namespace tt
