/*
 * Keeps an attacker's firing gate, target and cold. Each dose of cold adds degrees and sets a
 * shared countdown; reaching the threshold closes the gate, and one routine waits for the
 * countdown and then clears the cold. Unspawning resets this state for the node's next use.
 */
#include "units/attack.h"

#include "battle/env_controller.h"
#include "engine/animator.h"
#include "engine/describe.h"
#include "units/sides.h"

namespace tt {
namespace {

const Pooled kSnowBall{"SnowBall"};

constexpr int kFreezingPoint = 5;
constexpr int kBossFreezingPoint = 20;
constexpr float kThawTime = 5;
/// Seconds that each further degree adds to a freeze.
constexpr float kThawTimePerDegree = 0.1f;
constexpr float kBossThawTimePerDegree = 0.05f;

}  // namespace

TT_DESCRIBE(Attack) {
  TT_FIELD(_canFrozen);
  TT_FIELD(_needSnowball);
  TT_FIELD(_TargetTag);
}

Attack::Attack() : SnowBall(kSnowBall, kUp) {}

void Attack::OnCreate() { anim = node().Get<Animator>(); }

void Attack::Activate(const CardValues& /*card*/) {
  _canFire = true;
  _TargetTag = OpposingTag(node(), _TargetTag);
}

void Attack::ActionBegin_Boss(int /*id*/) { _IsBoss = true; }

void Attack::OnUnspawn() {
  // Must come before the gate is closed, because thawing a frozen unit opens it.
  ImmediateThawing();
  _canFire = _IsBoss = false;
  _targetObject = {};
}

void Attack::Trigger(Name parameter) const {
  if (anim != nullptr) anim->SetTrigger(parameter);
}

void Attack::SetBool(Name parameter, bool on) const {
  if (anim != nullptr) anim->SetBool(parameter, on);
}

Node* Attack::ShowEffect(const Pooled& effect, Vec3 position, std::optional<Quat> rotation) {
  return EnvController::_Instance->ShowEffect(effect, position, rotation);
}

void Attack::Frozen(int degree) {
  if (!_canFrozen || !node().Active()) return;
  // Cold beyond the threshold is lost: an ordinary unit at 4 that takes 3 more stands at 5.
  _frozendegree = std::clamp(_frozendegree + degree, 0, FreezingPoint());
  if (_isfrozen) {
    // Once frozen, a dose only lengthens the freeze: 2 degrees add 0.2 seconds, or 0.1 for a boss.
    // Returning here keeps the full thaw time from starting over.
    _ThawTime.Extend(static_cast<float>(degree) * (_IsBoss ? kBossThawTimePerDegree : kThawTimePerDegree));
    return;
  }
  // Also runs below the threshold, so a light chill wears off too if no more cold comes.
  _ThawTime.Start(kThawTime);
  if (_frozendegree == FreezingPoint()) SetFrozen(true);
  // One waiting routine serves all doses, since they share the countdown.
  if (!_thaw.Running()) _thaw = StartRoutine(Thaw());
}

void Attack::ImmediateThawing() {
  _ThawTime.Clear();
  _frozendegree = 0;
  if (_isfrozen) SetFrozen(false);
}

Routine Attack::Thaw() {
  co_await _ThawTime.Elapse();
  ImmediateThawing();
}

int Attack::FreezingPoint() const { return _IsBoss ? kBossFreezingPoint : kFreezingPoint; }

void Attack::SetFrozen(bool frozen) {
  _isfrozen = frozen;
  _canFire = !frozen;
  // Needs no look at _needSnowball, as detaching does nothing when no ice is worn.
  if (!frozen) return SnowBall.Detach();
  if (_needSnowball) SnowBall.Attach(node());
}

}  // namespace tt
