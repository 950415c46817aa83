/*
 * Runs the close attacks, some of them with a shot for those farther off. Fight decides whether a
 * blow is worth starting, often by a Seek or Probe along a line. Some classes then strike at once,
 * while others only start the swing and probe again in AnimEvent_Act, when the blow lands. Where
 * more follows a strike, Gone is tested first, since the striker may not outlast its own blow.
 */
#include "monster_attacks/melee_attacks.h"

#include "core/layer_mask_manager.h"
#include "engine/describe.h"
#include "units/bearing.h"
#include "units/harm.h"

namespace tt {
namespace {

const Name kLeftBlow{"LAct"};
const Name kRightBlow{"RAct"};
const Name kRearBlow{"Act2"};

/// How far along its line a fighter looks for someone to throw at.
constexpr float kThrowReach = 8;

}  // namespace

TT_DESCRIBE(SpartacusAct) { TT_HANDLER(AnimEvent_Act); }

void SpartacusAct::Fight() {
  if (!SeekAhead(_set1)) return;
  Swing(_IsRAct ? kRightBlow : kLeftBlow);
  _IsRAct = !_IsRAct;
}

// Probes anew as the blow lands, so whoever has left the line since Fight is spared.
void SpartacusAct::AnimEvent_Act() {
  if (const auto hit = FoeAhead()) StrikeAndTell(*hit, _set1.WeaponDamage);
}

TT_DESCRIBE(RetiariusAct) {
  TT_REQUIRED(_Net);
  TT_HANDLER(AnimEvent_Act);
  TT_HANDLER(AnimEvent_Shot);
  TT_HANDLER(AnimEvent_NetDisappear);
}

void RetiariusAct::Fight() {
  const std::optional<Hit> hit = Probe(node().Forward(), kThrowReach, LayerMaskManager::_ShoutMask, kSightHeight);
  if (!hit) return;
  // Whoever stands within arm's reach is never netted, even while the close weapon cools down.
  if (Within(kArmsReach, *hit->node)) {
    if (_set1.Use()) Swing();
  } else if (_set2.Use()) {
    Trigger(MyConst::Shot);
  }
}

void RetiariusAct::AnimEvent_Act() {
  if (const auto hit = Probe(node().Forward(), kArmsReach, LayerMaskManager::_ShoutMask))
    Strike(*hit, _set1.WeaponDamage);
}

void RetiariusAct::OnUnspawn() {
  Base::OnUnspawn();
  _Net->SetActive(true);
}

TT_DESCRIBE(MinotaurEXP) {
  TT_FIELD(_actDistance);
  TT_HANDLER(AnimEvent_Act);
}

void MinotaurEXP::Fight() {
  if (Seek(_set1, node().Forward(), _actDistance, FoesAndCover(), kFarRetry)) Swing();
}

TT_DESCRIBE(GuanYuAct) { TT_HANDLER(AnimEvent_Act); }

void GuanYuAct::Fight() {
  constexpr float kBladeReach = 10;
  if (Seek(_set1, node().Forward(), kBladeReach, FoesAndCover(), kFarRetry)) Swing();
}

void GuanYuAct::AnimEvent_Act() {
  if (const auto hit = Probe(node().Forward(), kArmsReach, FoesAndCover())) Strike(*hit, _set1.WeaponDamage);
  if (Gone()) return;
  Shot blade = ShotOf(_set1);
  // The flying blade carries half the damage of the blow: 30 up close sends out 15.
  blade.damage /= 2;
  ShootAhead(1, blade);
}

TT_DESCRIBE(PredatorAct) {}

void PredatorAct::Fight() {
  constexpr float kBoltSpeed = 10;
  const auto hit = Seek(_set1, node().Forward(), kThrowReach, LayerMaskManager::_ShoutMask, kFarRetry, kSightHeight);
  if (!hit) return;
  if (Within(kArmsReach, *hit->node)) {
    Swing();
    return Strike(*hit, _set1.WeaponDamage);
  }
  Shoot(ChestOf(node()) - 0.4f * node().Right(), node().Rotation(),
        {.damage = _set1.WeaponDamage / 2, .targetTag = _TargetTag, .speed = kBoltSpeed});
}

TT_DESCRIBE(AlienAct) {}

// The rear pincers are a second copy of the front ones.
void AlienAct::Activate(const CardValues& card) {
  // Must come first, so that the copies below take the values of this card.
  Base::Activate(card);
  _set2.WeaponDamage = _set1.WeaponDamage;
  _set2.WeaponFiringRate = _set1.WeaponFiringRate;
}

void AlienAct::Fight() {
  // The rear is tried only when the front pinches no one, so one Fight gives one pinch at most.
  // Each pair has its own cooldown.
  if (!Pinch(_set1, node().Forward(), MyConst::Act)) Pinch(_set2, -node().Forward(), kRearBlow);
}

bool AlienAct::Pinch(WeaponSet& pincers, Vec3 direction, Name trigger) {
  const std::optional<Hit> hit = Seek(pincers, direction, kArmsReach, Foes(), kNearRetry);
  if (!hit) return false;
  Swing(trigger);
  Strike(*hit, pincers.WeaponDamage);
  return true;
}

TT_DESCRIBE(TetragnathidaeAct) {}

void TetragnathidaeAct::Fight() {
  constexpr float kBiteDepth = 2.5f;
  const std::optional<Hit> hit = Seek(_set1, kDown, kBiteDepth, Foes(), kNearRetry);
  if (!hit) return;
  Swing();
  Strike(*hit, _set1.WeaponDamage);
}

TT_DESCRIBE(AerialFlowerAct) {}

void AerialFlowerAct::Fight() {
  if (!_targetObject) return;
  if (_set1.Ready()) Lash();
  if (Gone() || !_set2.Use()) return;
  Trigger(MyConst::Shot);
  Shoot(ChestOf(node()), kUnturned, ShotOf(_set2));
}

void AerialFlowerAct::Lash() {
  // A short wait in case all four sides are empty; the first hit replaces it by the full cooldown.
  _set1._fireCoolTime.Start(kNearRetry);
  // These are fixed directions, not the flower's own, so its turning does not move them. Each side
  // can strike once, which makes up to four blows in one lash.
  for (const Vec3 side : {kForward, kBack, kLeft, kRight}) {
    const std::optional<Hit> hit = Probe(side, kArmsReach, Foes());
    if (!hit || Gone()) continue;
    _set1.CoolDown();
    Swing();
    Strike(*hit, _set1.WeaponDamage);
  }
}

TT_DESCRIBE(FissionFlowerAct) {
  TT_REQUIRED(_firespark);
  TT_FIELD(_actDistance);
  TT_FIELD(_ActTime);
}

void FissionFlowerAct::Update() {
  // Comes before Base::Update, so a flame that Fight lights is shown from the next update. Without
  // _canFire the flame is hidden, but its time is not cleared.
  ShowFlame(_canFire && _ActColdTime.Running());
  Base::Update();
}

void FissionFlowerAct::Fight() {
  _ActColdTime.Tick();
  const std::optional<Hit> hit = SeekAhead(_set1, _actDistance);
  if (!hit) return;
  // Each hit restarts the burning time, so hits that come faster than _ActTime keep the flame lit
  // without a gap.
  _ActColdTime.Start(_ActTime);
  PlaySound();
  Hurt(*hit->node, _set1.WeaponDamage, MyConst::AttackType::Flame);
}

void FissionFlowerAct::ShowFlame(bool shown) const {
  // Update asks on each call, so an unchanged flame stops here and the animator hears only of
  // changes.
  if (shown == _firespark->ActiveSelf()) return;
  _firespark->SetActive(shown);
  SetBool(MyConst::Act, shown);
}

void FissionFlowerAct::OnUnspawn() {
  Base::OnUnspawn();
  _ActColdTime.Clear();
  ShowFlame(false);
}

TT_DESCRIBE(SwordsmanAct) {
  TT_REQUIRED(_iceWind);
  TT_HANDLER(AnimEvent_Act);
  TT_HANDLER(AnimEvent_Shot);
}

void SwordsmanAct::Fight() {
  constexpr float kThrowCone = 0.3f;
  if (!_targetObject) return;
  if (Faces(node(), kThrowCone) && _set2.Use()) return Trigger(MyConst::Shot);
  // Ready goes first to spare the probes of WorthASlash while the blade cools, and Use goes last
  // so that only a worthwhile slash is spent.
  if (_set1.Ready() && WorthASlash() && _set1.Use()) Swing();
}

bool SwordsmanAct::WorthASlash() const {
  constexpr float kSlashCone = 0.9f;
  constexpr float kGustReach = 5;
  // A target ahead must be nearly straight in front and nearer than 5; failing that, anyone within
  // 5 on either side will do, as the slash covers the sides too.
  if (Faces(node(), kSlashCone) && Distance(node().Position(), _targetObject->Position()) < kGustReach) return true;
  return Probe(-node().Right(), kGustReach, FoesAndCover(), kSightHeight) ||
         Probe(node().Right(), kGustReach, FoesAndCover(), kSightHeight);
}

void SwordsmanAct::AnimEvent_Act() {
  constexpr float kSlashReach = 3;
  constexpr float kGustSpeed = 3;
  for (const Vec3 side : {node().Forward(), node().Right(), -node().Right()}) {
    if (const auto hit = Probe(side, kSlashReach, Foes())) Strike(*hit, _set1.WeaponDamage);
    if (Gone()) return;
    // Each side sends a gust whether or not its probe struck anyone, starting 1 out from the chest
    // and carrying the full damage.
    Bullet::Launch(_iceWind, ChestOf(node()) + side, LookRotation(side),
                   {.damage = _set1.WeaponDamage, .targetTag = _TargetTag, .speed = kGustSpeed});
  }
}

}  // namespace tt
