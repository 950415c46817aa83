#include "cards/healing_devices.h"

#include "battle/env_controller.h"
#include "cards/reach.h"
#include "core/layer_mask_manager.h"
#include "engine/describe.h"
#include "engine/view.h"
#include "units/bearing.h"
#include "units/hp.h"

namespace tt {
namespace {

constexpr float kColdTime = 10;

}  // namespace

TT_DESCRIBE(HealingDevice) { TT_FIELD(Effect); }

void HealingDevice::Activate(const CardValues& card) {
  Base::Activate(card);
  _NewColdTime.Start(kColdTime);
}

void HealingDevice::OnUnspawn() {
  Base::OnUnspawn();
  _NewColdTime.Clear();
}

void HealingDevice::Update() {
  if (!_NewColdTime.Tick()) return;
  _NewColdTime.Start(kColdTime);
  Pulse();
}

void HealingDevice::Heal(HP& patient) const {
  patient.ChangeHP(_WeaponDamage, MyConst::AttackType::Normal);
  EnvController::_Instance->ShowEffectOn(Effect, patient.node());
}

std::vector<HP*> HealingDevice::PatientsWithin(Vec3 centre, float radius) const {
  std::vector<HP*> patients = FriendsWithin(centre, radius, LayerMaskManager::_E_ActMask);
  std::erase(patients, node().Get<HP>());
  return patients;
}

TT_DESCRIBE(ProtectionCover) {}

void ProtectionCover::Pulse() {
  constexpr float kInnerRadius = 0.5f;
  const std::vector<HP*> patients = PatientsWithin(ChestOf(node()), kInnerRadius);
  for (HP* patient : patients) Heal(*patient);
  if (!patients.empty()) PlaySound();
}

TT_DESCRIBE(UpHPDevice) {
  TT_REQUIRED(_RangeObj);
  TT_HANDLER(AnimEvent_Act);
}

void UpHPDevice::Activate(const CardValues& card) {
  Base::Activate(card);
  _NewColdTime.Clear();
  _RangeObj->_size = Vec2(2 * _InductionScope);
  SetBool(MyConst::Act, true);
}

void UpHPDevice::AnimEvent_Act() {
  constexpr float kFirstDelay = 2;
  if (_NewColdTime.Running()) return;  // A clip that loops sends its event again.
  _RangeObj->SetEnabled(true);
  _NewColdTime.Start(kFirstDelay);
}

void UpHPDevice::OnUnspawn() {
  Base::OnUnspawn();
  _RangeObj->SetEnabled(false);
}

void UpHPDevice::Pulse() {
  constexpr float kPulseHeight = 2.4f;
  ShowEffect(_spark, ChestOf(node(), kPulseHeight));
  std::vector<HP*> patients = PatientsWithin(AreaCentre(node()), _InductionScope);
  std::erase_if(patients, [](const HP* patient) { return !patient->Damaged(); });
  for (HP* patient : patients) Heal(*patient);
  if (!patients.empty()) PlaySound();
}

TT_DESCRIBE(WallUpHPDevice) { TT_REQUIRED(_muzzle); }

void WallUpHPDevice::Update() {
  if (_canFire) Base::Update();
}

void WallUpHPDevice::Pulse() {
  const Ray beam{_muzzle->Position(), _muzzle->Forward()};
  const std::optional<Hit> wall = CastRay(beam.origin, beam.direction, _InductionScope, LayerMaskManager::_Env_1);
  const float length = wall ? wall->distance : _InductionScope;
  PlaySound();
  Trigger(MyConst::Shot);
  StretchBeam(ShowEffect(_spark, beam.origin, _muzzle->Rotation()), length);
  for (const Hit& hit : CastRayAll(beam.origin, beam.direction, length, LayerMaskManager::_E_ActMask)) {
    if (HP* patient = hit.node->Get<HP>()) Heal(*patient);
  }
}

}  // namespace tt
