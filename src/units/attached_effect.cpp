#include "units/attached_effect.h"

#include "battle/env_controller.h"

namespace tt {

void AttachedEffect::Attach(Node& wearer) {
  if (!_effect) _effect = _kind.Spawn(&wearer, wearer.WorldPose().Apply(_offset), wearer.Rotation());
}

void AttachedEffect::Detach() {
  Node* effect = std::exchange(_effect, {}).Get();
  if (effect == nullptr) return;
  effect->SetParent(EnvController::_Instance->Effect);
  ObjectPool::Unspawn(effect);
}

}  // namespace tt
