#include "cards/supplies.h"

#include "battle/env_controller.h"
#include "cards/reach.h"
#include "engine/describe.h"
#include "squad/arc_attack.h"
#include "units/harm.h"
#include "units/hp.h"
#include "units/move_object.h"

namespace tt {

TT_DESCRIBE(Supply) { TT_FIELD(_isUpCardobj); }

void Supply::Activate(const CardValues& card) {
  Base::Activate(card);
  const std::vector<HP*> friends =
      FriendsWithin(AreaCentre(node()), _InductionScope, _isUpCardobj ? Layer::CardObj : Layer::FriendlyBody);
  for (HP* unit : friends) Serve(*unit);
  if (Node* wave = ShowEffect(_spark, node().Position())) wave->SetLocalScale(Vec3(_InductionScope));
  if (!friends.empty()) PlaySound();
  Return();
}

TT_DESCRIBE(DefenseDrink) {}

void DefenseDrink::Serve(HP& unit) { unit.DefenseStrengthen(_WeaponDamage, _SpecialValue); }

TT_DESCRIBE(EnergyDrink) {}

void EnergyDrink::Serve(HP& unit) {
  unit.AddRatioHP(_SpecialValue);
  if (auto* attack = unit.node().Get<ArcAttack>()) attack->Strengthen(_SpecialValue);
  if (auto* mover = unit.node().Get<MoveObject>()) mover->Strengthen(_SpecialValue);
}

TT_DESCRIBE(HPMedicine) { TT_FIELD(Effect); }

void HPMedicine::Serve(HP& unit) {
  if (unit.node().GetName() == MyConst::Defense) return;
  unit.ChangeHP(_WeaponDamage, MyConst::AttackType::Normal);
  EnvController::_Instance->ShowEffectOn(Effect, unit.node());
}

TT_DESCRIBE(LuoyangSpade) {}

void LuoyangSpade::Activate(const CardValues& /*card*/) {
  constexpr float kDepth = 0.2f;
  constexpr float kLength = 1.5f;
  constexpr int kBlow = 5000;
  if (const auto hit = CastRay(node().Position() + kDown * kDepth, kUp, kLength, Layer::CardObj)) {
    Hurt(*hit->node, kBlow);
    PlaySound();
  }
  Return();
}

}  // namespace tt
