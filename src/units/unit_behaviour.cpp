/*
 * Registers the activation messages, rates a card for random activation, and loads damage.
 */
#include "units/unit_behaviour.h"

#include "battle/env_controller.h"
#include "core/my_const.h"
#include "engine/describe.h"
#include "units/sides.h"

namespace tt {

TT_DESCRIBE(UnitBehaviour) {
  TT_HANDLER(ActionBegin);
  TT_HANDLER(ActActionBegin_Random);
  TT_HANDLER(ActionBegin_Boss);
}

void UnitBehaviour::ActActionBegin_Random(int id) {
  Activate(CardValues::Rated(id, EnvController::_Instance->MonsterRating()));
}

void UnitBehaviour::LoadDamage(const CardValues& card, int column, int& damage) const {
  card.Load(column, damage);
  // Both conditions must hold: a friendly unit with a rated card keeps the full damage of its
  // column.
  if (card.IsRated() && IsEnemy(node())) damage = MyConst::DamageRatio(damage);
}

}  // namespace tt
