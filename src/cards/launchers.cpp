#include "cards/launchers.h"

#include "engine/describe.h"
#include "engine/world.h"

namespace tt {
namespace {

constexpr float kSlack = 1.5f;

}  // namespace

TT_DESCRIBE(Launcher) {}

bool Launcher::Probe() {
  SelectTarget();
  return static_cast<bool>(_targetObject);
}

void Launcher::SelectTarget() {
  const Vec3 here = node().Position();
  if (_targetObject && _targetObject->HasTag(_TargetTag) && Distance(_targetObject->Position(), here) < Leash()) return;
  const std::vector<Node*> inRange = BodiesInSphere(here, _InductionScope, Layer::EnemyBody);
  _targetObject = inRange.empty() ? nullptr : inRange.front();
}

TT_DESCRIBE(CardWeapon_2) {}

float CardWeapon_2::Leash() const { return std::sqrt(_InductionScope * _InductionScope + kSlack); }

void CardWeapon_2::Fire() {
  constexpr float kScatter = 0.3f;
  Shot shot = MakeShot();
  shot.targetPos = _targetObject->Position();
  shot.targetPos.x += Random().Float(-kScatter, kScatter);
  shot.targetPos.z += Random().Float(-kScatter, kScatter);
  Bullet::Launch(_bullet, _muzzle->Position(), kUnturned, shot);
  ShowShot();
}

TT_DESCRIBE(CardWeapon_12) {}

float CardWeapon_12::Leash() const { return _InductionScope + kSlack; }

}  // namespace tt
