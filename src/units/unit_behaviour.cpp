#include "units/unit_behaviour.h"

#include "battle/env_controller.h"
#include "engine/describe.h"

namespace tt {

TT_DESCRIBE(UnitBehaviour) {
  TT_HANDLER(ActionBegin);
  TT_HANDLER(ActActionBegin_Random);
  TT_HANDLER(ActionBegin_Boss);
}

void UnitBehaviour::ActActionBegin_Random(int id) {
  Activate(CardValues::Rated(id, EnvController::_Instance->MonsterRating()));
}

}  // namespace tt
