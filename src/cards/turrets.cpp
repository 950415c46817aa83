#include "cards/turrets.h"

#include "engine/describe.h"
#include "engine/world.h"
#include "units/bearing.h"

namespace tt {

TT_DESCRIBE(Turret) { TT_REQUIRED(_rotateTurret); }

void Turret::OnUnspawn() {
  Base::OnUnspawn();
  _rotateTurret->SetLocalRotation(kUnturned);
}

void Turret::Update() {
  constexpr float kTolerance = 5;  // Degrees.
  if (!_canFire) return;
  _fireCoolTime.Tick();
  if (!_targetObject) return;
  const Quat current = _rotateTurret->Rotation();
  const Quat wanted = LookRotation(ChestOf(*_targetObject) - _rotateTurret->Position());
  _rotateTurret->SetRotation(RotateTowards(current, wanted, static_cast<float>(_WeaponRotateSpeed) * DeltaTime()));
  if (!_fireCoolTime.Running() && IsLoaded() && Aligned(current, wanted, kTolerance, kTolerance)) Discharge();
}

TT_DESCRIBE(CardWeapon_5) {}

TT_DESCRIBE(CardWeapon_7) {}

TT_DESCRIBE(CardWeapon_8) {}

void CardWeapon_8::Fire() {
  constexpr float kLongestShot = 100;
  ShowShot();
  if (const auto hit = CastFromMuzzle(kLongestShot, LayerSet::All())) FireTracer(*hit);
}

TT_DESCRIBE(CardWeapon_9) {}

TT_DESCRIBE(CardWeapon_10) {}

}  // namespace tt
