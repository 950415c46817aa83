/*
 * Spawns a pooled mark five units above a world position, pins it there and plays a sound.
 */
#include "battle/public_function.h"

#include "battle/env_controller.h"
#include "core/object_pool.h"
#include "core/sound_controller.h"
#include "engine/widgets/widget.h"

namespace tt::PublicFunction {
namespace {

const Pooled kMark{"ExclamationMark"};
constexpr float kMarkHeight = 5;

}  // namespace

void Unreachable(Vec3 position) {
  const Vec3 overhead = position + kMarkHeight * kUp;
  // The two effects are independent: the sound plays even when no mark was spawned, and the mark
  // shows without a sound controller.
  if (auto* mark = kMark.Spawn<Widget>(EnvController::_Instance->_UIPool, overhead)) mark->PinToWorld(overhead);
  if (SoundController* sound = SoundController::_Instance) sound->MakeSound_Id_13();
}

}  // namespace tt::PublicFunction
