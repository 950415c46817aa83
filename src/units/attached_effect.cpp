/*
 * Puts a pooled effect on a unit, sized by the unit's look, and holds a reference to it until it
 * is detached.
 */
#include "units/attached_effect.h"

#include "battle/env_controller.h"
#include "units/unit_look.h"

namespace tt {

void AttachedEffect::Attach(Node& wearer) {
  if (_effect) return;
  const auto* look = wearer.Get<UnitLook>();
  const float scale = look != nullptr ? look->Scale() : 1;
  _effect = _kind.Spawn(&wearer, wearer.WorldPose().Apply(_offset * scale), wearer.Rotation());
  if (_effect) _effect->SetLocalScale(Vec3(scale));
}

void AttachedEffect::Detach() {
  // Emptying the reference first lets a later Attach spawn anew.
  Node* effect = std::exchange(_effect, {}).Get();
  if (effect == nullptr) return;
  // Taken off the wearer first, so that the pooled node does not stay its child.
  effect->SetParent(EnvController::_Instance->Effect);
  ObjectPool::Unspawn(effect);
}

}  // namespace tt
