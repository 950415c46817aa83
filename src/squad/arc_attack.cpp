#include "squad/arc_attack.h"

#include "battle/env_controller.h"
#include "engine/animator.h"
#include "engine/describe.h"
#include "units/bearing.h"

namespace tt {
namespace {

const Pooled kPowerUp{"PowerUp"};
const Name kAim{"Aim"};

}  // namespace

TT_DESCRIBE(ArcAttack) { TT_FIELD(_soundClip); }

ArcAttack::ArcAttack(const Tuning& tuning) : _tuning(tuning), _powerUp(kPowerUp) {}

void ArcAttack::OnCreate() { _animator = node().Get<Animator>(); }

void ArcAttack::Activate(const CardValues& card) {
  Base::Activate(card);
  card.Load(MyConst::CardData_Damage, _weaponDamage);
}

void ArcAttack::OnUnspawn() {
  Base::OnUnspawn();
  Lower();
  _fireCoolTime.Clear();
  _secondCoolTime.Clear();
  _strongTime.Clear();
  _powerUp.Detach();
}

void ArcAttack::Strengthen(int seconds) {
  if (seconds <= 0) return;
  ImmediateThawing();
  if (!_canFire) return;
  _strongTime.Start(static_cast<float>(seconds));
  _powerUp.Attach(node());
}

void ArcAttack::Update() {
  if (!_canFire) return Lower();
  _fireCoolTime.Tick();
  _secondCoolTime.Tick();
  if (_strongTime.Tick()) _powerUp.Detach();
  _targetObject ? AimAndFire(*_targetObject) : Lower();
}

void ArcAttack::Lower() {
  _aimedAt = {};
  _animator->SetBool(kAim, false);
}

bool ArcAttack::TakeAim(Node& target, float bodyShare) {
  _animator->SetBool(kAim, true);
  _animator->LookAt(ChestOf(target), bodyShare);
  _animator->Aim(Hand::Right, ChestOf(target));
  return std::exchange(_aimedAt, &target) == &target;
}

float ArcAttack::Alignment(const Node& target) const {
  return Dot(node().Forward(), Normalized(target.Position() - node().Position()));
}

bool ArcAttack::TakeShot(Countdown& cooldown) const {
  if (cooldown.Running()) return false;
  cooldown.Start(Period());
  return true;
}

void ArcAttack::ShowShot(const Pooled& flash, Vec3 position, Quat rotation) const {
  flash.Spawn(EnvController::_Instance->_SmokeSparkPool, position, rotation);
  PlayShotSound();
}

void ArcAttack::ShowHit(const Pooled& spark, Vec3 position) {
  spark.Spawn(EnvController::_Instance->_SmokeSparkPool, position);
}

int ArcAttack::Strengthened(int damage) const {
  return _strongTime.Running() ? static_cast<int>(static_cast<float>(damage) * _tuning.strongDamage) : damage;
}

}  // namespace tt
