#include "cards/missile_rail.h"

#include "battle/env_controller.h"
#include "engine/world.h"

namespace tt {

Routine MissileRail::Loaded(Pooled kind, Node* muzzle) {
  constexpr float kPause = 0.2f;
  constexpr float kOvershoot = 0.5f;
  Unload();
  Loading = true;
  co_await Wait(kPause);
  _WhatShotMissile = kind.Spawn(muzzle, muzzle->Position());
  if (!_WhatShotMissile) co_return;
  _WhatShotMissile->SetLocalPose({kBack * _depth});
  co_await SlideTo(kForward * kOvershoot);
  co_await SlideTo(kZero);
  Loading = false;
}

Routine MissileRail::SlideTo(Vec3 place) {
  constexpr float kSpeed = 3;
  constexpr float kNearEnough = 0.1f;
  while (_WhatShotMissile && Distance(_WhatShotMissile->LocalPosition(), place) >= kNearEnough) {
    _WhatShotMissile->SetLocalPosition(MoveTowards(_WhatShotMissile->LocalPosition(), place, kSpeed * DeltaTime()));
    co_await NextStep();
  }
  if (_WhatShotMissile) _WhatShotMissile->SetLocalPosition(place);
}

void MissileRail::Fire(const Shot& shot) {
  if (Node* missile = Release()) missile->Get<Bullet>()->Fire(shot);
}

void MissileRail::Unload() { ObjectPool::Unspawn(Release()); }

Node* MissileRail::Release() {
  Loading = false;
  Node* missile = std::exchange(_WhatShotMissile, {}).Get();
  if (missile == nullptr) return nullptr;
  missile->SetParent(EnvController::_Instance->_BulletPool);
  missile->SetLocalScale(kOne);  // A recoil may have been squashing the launcher.
  return missile;
}

}  // namespace tt
