/*
 * Carries out attacks that a brain sets off and one that steers its walker. Through Fire, the toad
 * shoots its tongue as a routine, the hunter throws his boomerang and the ninja drops a mine where
 * he stands. StoneLionAct alternates between biting in Fight and rolling in Roll; Enter switches
 * the state and restarts its timer and its weapon's cooldown together.
 */
#include "monster_attacks/brain_bound_attacks.h"

#include "engine/describe.h"
#include "engine/paths.h"
#include "monsters/walkers.h"
#include "units/bearing.h"

namespace tt {
namespace {

const Name kRolling{"RollBoll"};

bool IsGuard(const Node& body) { return body.GetName() == MyConst::Defense; }

}  // namespace

TT_DESCRIBE(GoldToadShot) {
  TT_REQUIRED(_tongue);
  TT_REQUIRED(_apex);
}

void GoldToadShot::Fire(Node& target) {
  // The cooldown starts only once the tongue is back in, so until then it is Acting that refuses
  // another shot.
  if (!_canFire || !_set1.Ready() || Acting()) return;
  _tongue->LookAt(ChestOf(target));
  StartRoutine(TongueShot(Distance(_tongue->Position(), ChestOf(target)) + Board::kCell));
}

Routine GoldToadShot::TongueShot(float dis) {
  constexpr float kRestLength = 2;
  constexpr float kOvershoot = 1.15f;
  const float speed = _set1.WeaponBulletSpeed.value_or(1);
  ShowTongue(true);
  PlaySound();
  // A dis of 4 gives a scale of 4 / 2 * 1.15 = 2.3, which is a tongue 4.6 long. It goes out twice
  // as fast as it comes back.
  co_await Stretch(dis / kRestLength * kOvershoot, 2 * speed);
  co_await Stretch(0, speed);
  ShowTongue(false);
  _set1.CoolDown();
}

Routine GoldToadShot::Stretch(float stretch, float speed) {
  while (_tongue->LocalScale().z != stretch) {
    // Taken before the stretch, so that the line cast below covers the tip's whole way in this
    // step and jumps over no one.
    const Vec3 tip = _apex->Position();
    _tongue->SetLocalScale({1, 1, MoveTowards(_tongue->LocalScale().z, stretch, speed * DeltaTime())});
    const std::optional<Hit> hit = CastLine(tip, _apex->Position(), Foes());
    if (hit && IsTarget(*hit->node) && !IsGuard(*hit->node)) {
      Strike(*hit, _set1.WeaponDamage);
    } else if (hit) {
      ShowEffect(_spark, hit->point);
    }
    co_await NextStep();
  }
}

void GoldToadShot::ShowTongue(bool out) const {
  _tongue->SetLocalScale({1, 1, 0});
  _tongue->SetActive(out);
  SetBool(MyConst::Act, out);
}

// A tongue left out would keep Acting true, and Fire would refuse from then on.
void GoldToadShot::OnUnspawn() {
  Base::OnUnspawn();
  ShowTongue(false);
}

TT_DESCRIBE(BoomerangMayanShot) {}

void BoomerangMayanShot::Fight() {
  const std::optional<Hit> hit = SeekAhead(_set1);
  if (!hit) return;
  Swing(MyConst::Shot);
  Strike(*hit, _set1.WeaponDamage);
}

void BoomerangMayanShot::Fire(Node& target) {
  if (!_set2.Use()) return;
  Shot boomerang = ShotOf(_set2);
  boomerang.target = &target;
  Trigger(MyConst::Shot2);
  ShootAhead(Board::kCell, boomerang);
}

TT_DESCRIBE(NinjaLandmine) {}

void NinjaLandmine::Fire(Node& /*target*/) {
  if (!Weapon().Use()) return;
  Shoot(node().Position(), FromYaw(90 * static_cast<float>(LooksRandom().Int(0, 4))), ShotOf(Weapon()));
}

TT_DESCRIBE(StoneLionAct) {
  TT_REQUIRED(_moveScript);
  TT_FIELD(_NormalStateColdTime);
  TT_FIELD(_RollBollStateColdTime);
  TT_HANDLER(AnimEvent_Act);
}

// No frost stops a rolling stone, so the roll does not go through the gate.
void StoneLionAct::Update() { _stoneLionState == StoneLionState::RollBoll ? Roll() : Base::Update(); }

void StoneLionAct::Fight() {
  _stateTime.Tick();
  if (!_stateTime.Running() && _targetObject) return Enter(StoneLionState::RollBoll);
  if (SeekAhead(_set1)) Swing();
}

void StoneLionAct::AnimEvent_Act() {
  if (const auto hit = FoeAhead()) StrikeAndTell(*hit, _set1.WeaponDamage);
}

void StoneLionAct::Roll() {
  _stateTime.Tick();
  if (!_stateTime.Running()) _moveScript->EndRoll();
  if (!_moveScript->Rolling()) return Enter(StoneLionState::Normal);
  // Base::Update does not run during a roll, so this cooldown has to be ticked here.
  _set2._fireCoolTime.Tick();
  if (_set2.Ready()) RunOver();
}

void StoneLionAct::RunOver() {
  const std::vector<Hit> hits = CastRayAll(ChestOf(node()), node().Forward(), kArmsReach, Foes());
  // Guards count as hits here, though the loop spares them, so they too bring on the full firing
  // rate.
  _set2._fireCoolTime.Start(hits.empty() ? kNearRetry : _set2.WeaponFiringRate);
  for (const Hit& hit : hits) {
    // An earlier strike in this loop may have removed the lion itself or the next victim.
    if (!Gone() && hit.node->Active() && !IsGuard(*hit.node)) StrikeAndTell(hit, _set2.WeaponDamage);
  }
}

void StoneLionAct::Enter(StoneLionState state) {
  const bool rolling = state == StoneLionState::RollBoll;
  _stoneLionState = state;
  _stateTime.Start(rolling ? _RollBollStateColdTime : _NormalStateColdTime);
  (rolling ? _set2 : _set1).CoolDown();
  SetBool(kRolling, rolling);
  if (!rolling) return;
  _moveScript->StartRoll();
  PlaySound();
}

void StoneLionAct::OnUnspawn() {
  Base::OnUnspawn();
  _stoneLionState = StoneLionState::Normal;
  _stateTime.Clear();
}

}  // namespace tt
