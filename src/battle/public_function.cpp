#include "battle/public_function.h"

#include "battle/env_controller.h"
#include "core/object_pool.h"
#include "core/sound_controller.h"
#include "engine/widgets/widget.h"

namespace tt::PublicFunction {

void Unreachable(Vec3 position) {
  constexpr float kMarkHeight = 5;
  if (Node* mark = ObjectPool::Spawn("ExclamationMark")) {
    mark->SetParent(EnvController::_Instance->_UIPool);
    mark->Get<Widget>()->PinToWorld(position + kMarkHeight * kUp);
  }
  if (SoundController* sound = SoundController::_Instance) sound->MakeSound_Id_13();
}

}  // namespace tt::PublicFunction
