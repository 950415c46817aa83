/*
 * Holds attacks that do more than strike or shoot one foe: raising the slain, sending bullets
 * back, hitting a whole list of targets, and healing. They run from the base's `Fight` and its two
 * cooldowns, except that caught bullets and clip events come in from outside. `EnvController`
 * keeps the lists of living monsters, which the raiser counts and the healer draws from. As a blow
 * can remove the victim, the attacker or entries of a list, what is needed afterwards is saved
 * first.
 */
#include "monster_attacks/special_attacks.h"

#include <algorithm>
#include <limits>

#include "battle/env_controller.h"
#include "core/layer_mask_manager.h"
#include "core/sound_controller.h"
#include "engine/describe.h"
#include "engine/paths.h"
#include "monster_attacks/monster_hp.h"
#include "units/bearing.h"
#include "units/harm.h"
#include "units/sides.h"

namespace tt {
namespace {

/// The card of a body that can rise again, or else 0. A seedling bears its parent's card, and must not rise as that.
int RisingCard(const Node& body) {
  const auto* hitPoints = body.Get<MonsterHP>();
  return hitPoints != nullptr && body.Get<FissionFlowerChildHP>() == nullptr ? hitPoints->ID() : 0;
}

/// Level ground in the cell of `point`, or else in one next to it.
std::optional<Vec3> LevelGroundNear(Vec3 point) {
  // The point's own cell comes first, so a neighbour is taken only when that one has no ground or
  // the wrong kind.
  for (const Vec3 side : {kZero, kForward, kRight, kBack, kLeft}) {
    const Vec3 cell = MyConst::StipulateObjectPos(point) + side * Board::kCell;
    // Starts 3 above the cell and goes 5.5 down, so it finds ground from 3 above to 2.5 below the
    // point's level.
    const std::optional<Hit> ground = CastRay(cell + 3.f * kUp, kDown, 5.5f, LayerMaskManager::_Env_2);
    if (!ground) continue;
    const Name tag = ground->node->Tag();
    if (tag != MyConst::TagForbid && tag != MyConst::TagSlide && tag != MyConst::TagStair) {
      return MyConst::StipulateObjectPos(ground->point);
    }
  }
  return std::nullopt;
}

}  // namespace

TT_DESCRIBE(StiffCorpsAct) {}

// An enemy corpse has half of its card's damage, where others have a fifth.
void StiffCorpsAct::Activate(const CardValues& card) {
  // Has to come first, since it loads the damage that is scaled below: a rated 100 ends as 50
  // instead of 20.
  Base::Activate(card);
  if (card.IsRated() && IsEnemy(node())) AttackRecovery(MyConst::AttMagnification, 2);
}

void StiffCorpsAct::Fight() {
  const std::optional<Hit> hit = Seek(_set1, node().Forward(), kArmsReach, Foes(), kFarRetry);
  if (!hit) return;
  // The reference goes empty when the body leaves, which is how the death shows below. Card and
  // position must be read before the blow, while there is still a body to ask.
  const NodeRef victim = hit->node;
  const int cardId = RisingCard(*victim);
  const Vec3 position = victim->Position();
  Swing();
  StrikeAndTell(*hit, _set1.WeaponDamage);
  if (!Gone() && !victim && cardId != 0) Raise(cardId, position);
}

void StiffCorpsAct::Raise(int cardId, Vec3 fellAt) const {
  constexpr std::size_t kMostFriendsToRaise = 3;
  EnvController& env = *EnvController::_Instance;
  // With three friends on the list one more may rise, and with four none. Enemies have no such
  // limit.
  if (IsFriendly(node()) && env.LiveMonster_F.size() > kMostFriendsToRaise) return;
  const std::optional<Vec3> ground = LevelGroundNear(fellAt);
  // Ground is sought first, so that without any no body is spawned that would have to be put away
  // again.
  Node* risen = ground ? SpawnCard(cardId) : nullptr;
  if (risen == nullptr) return;
  risen->SetPosition(*ground);
  // The side has to be settled before the two steps below: the enemy count depends on it, and so
  // do the hit points that `MonsterHP` works out on activation.
  env.Enlist(*risen, node().Tag());
  if (IsEnemy(*risen)) env.EnemyChange(1);
  risen->Send(MyConst::ActActionBegin_Random, cardId);
}

TT_DESCRIBE(SamuraiAct) {
  TT_REQUIRED(_dCollider);
  TT_HANDLER(AnimEvent_Act);
}

void SamuraiAct::Activate(const CardValues& card) {
  Base::Activate(card);
  // Copied at each activation, because a pooled body may come back on the other side.
  _dCollider->SetTag(node().Tag());
  _dCollider->SetActive(true);
}

void SamuraiAct::OnUnspawn() {
  Base::OnUnspawn();
  _dCollider->SetActive(false);
}

void SamuraiAct::Fight() {
  if (SeekAhead(_set1)) Swing();
}

void SamuraiAct::AnimEvent_Act() {
  if (const auto hit = FoeAhead()) StrikeAndTell(*hit, _set1.WeaponDamage);
}

void SamuraiAct::TakeBullet(int BulletDamage) {
  constexpr float kReboundSpeed = 25;
  constexpr float kMostStray = 0.2f;
  constexpr int kMostHit = -std::numeric_limits<int>::max();  // The least int has no positive to send back.
  // This call does not come through `Update`, so it has to look at the gate itself.
  if (!_canFire) return;
  // Restarts the wait without asking whether the weapon is ready: each bullet is answered, and the
  // next swing of `Fight` is put off by a full period.
  _set1.CoolDown();
  Trigger(MyConst::Act);
  const float stray = Random().Float(-kMostStray, kMostStray);
  Shoot(ChestOf(node()) + node().Forward(), LookRotation(node().Forward() + Vec3(stray, stray, 0)),
        {.damage = std::abs(std::max(BulletDamage, kMostHit)), .targetTag = _TargetTag, .speed = kReboundSpeed});
}

TT_DESCRIBE(SamuraiDHP) { TT_REQUIRED(_act); }

TT_DESCRIBE(CrowdAttack) { TT_REQUIRED(_muzzle); }

void CrowdAttack::OnUnspawn() {
  Base::OnUnspawn();
  // Keeps a reused monster from fighting the targets of its last life.
  _targetObjects.clear();
}

bool CrowdAttack::SeesAnyone() const {
  // A list with entries may still hold only references to bodies that are gone.
  return std::ranges::any_of(_targetObjects, [](const NodeRef& target) { return target.Get() != nullptr; });
}

TT_DESCRIBE(PharaohAct) { TT_FIELD(_hitSpark); }

void PharaohAct::SetTagetObjects(const std::vector<NodeRef>& targets) {
  Base::SetTagetObjects(targets);
  SetBool(MyConst::Act, !targets.empty());
}

void PharaohAct::Fight() {
  constexpr int kSlowGrade = 2;
  // The order counts: `Use` starts the cooldown, so it must not run while there is nobody to hit.
  if (!SeesAnyone() || !_set1.Use()) return;
  PlaySound();
  EnvController::_Instance->ShowEffectOn(_flash, *_muzzle);
  // Walks a copy, because a blow may send this monster to the pool, and `OnUnspawn` then clears
  // the list in the middle of the loop.
  for (const NodeRef& victim : std::vector(_targetObjects)) {
    // An earlier blow in this round may have removed a later victim or the attacker, so both are
    // asked each time.
    if (!victim || Gone()) continue;
    ShowEffect(_spark, victim->Position());
    ShowEffect(_hitSpark, ChestOf(*victim));
    // Slowing comes before the damage, after which the victim may be gone.
    Slow(*victim, kSlowGrade);
    Hurt(*victim, _set1.WeaponDamage);
  }
}

TT_DESCRIBE(StingerVineShot) { TT_REQUIRED(_bullet1); }

void StingerVineShot::Fight() {
  if (!SeesAnyone() || !_set1.Use()) return;
  Trigger(MyConst::Shot);
  // The burr falls only along with a volley. With rates of 2 and 5 seconds it is ready again at 5,
  // but leaves with the volley at 6.
  if (_set2.Use()) StrewBurr();
  const Vec3 middle = _muzzle->Position();
  for (const NodeRef& target : std::vector(_targetObjects)) {
    if (!target) continue;
    const Vec3 line = Normalized(ChestOf(*target) - middle);
    // The line has length 1, so each shot starts one unit from the muzzle toward its own target.
    Shoot(middle + line, LookRotation(line), ShotOf(_set1));
  }
}

void StingerVineShot::StrewBurr() const {
  constexpr float kFarthest = 3;
  Shot burr = ShotOf(_set2);
  // Replaces the foe's position with a random spot in a square round the plant, up to 3 away along
  // each axis.
  burr.targetPos = node().Position();
  burr.targetPos.x += Random().Float(-kFarthest, kFarthest);
  burr.targetPos.z += Random().Float(-kFarthest, kFarthest);
  Bullet::Launch(_bullet1, node().Position() + 1.5f * kUp, kUnturned, burr);
}

TT_DESCRIBE(AnubisShot) {
  TT_REQUIRED(_muzzle);
  TT_FIELD(_HpUp);
  TT_FIELD(_healClip);
}

void AnubisShot::Activate(const CardValues& card) {
  constexpr float kFirstPulse = 1;
  Base::Activate(card);
  // Without this the second weapon would be ready in the first frame and heal at once. Later
  // pulses follow the card's rate.
  _set2._fireCoolTime.Start(kFirstPulse);
}

void AnubisShot::Fight() {
  constexpr float kCone = 0.3f;
  // Healing has its own cooldown and needs no target, so it comes before the check that may end
  // the step.
  if (_set2.Use()) RaiseHp();
  if (!_set1.Ready() || !Faces(*_muzzle, kCone)) return;
  _set1.CoolDown();
  Trigger(MyConst::Shot2);
  ShootAtTarget(_muzzle->Position(), ShotOf(_set1));
}

void AnubisShot::RaiseHp() const {
  constexpr int kHealChannel = 9;
  for (Node* patient : Patients()) {
    auto* hitPoints = patient->Get<HP>();
    if (hitPoints == nullptr) continue;
    // The second weapon's damage figure serves as the healing, and goes in as a positive change.
    hitPoints->ChangeHP(_set2.WeaponDamage, MyConst::AttackType::Normal);
    EnvController::_Instance->ShowEffectOn(_HpUp, *patient);
  }
  ChannelSound{kHealChannel, _healClip}.Play();
  Trigger(MyConst::Shot);
}

// The player's priest heals the whole side; an enemy heals himself and a few others.
std::vector<Node*> AnubisShot::Patients() const {
  constexpr std::size_t kMostOthers = 3;
  const EnvController& env = *EnvController::_Instance;
  if (IsFriendly(node())) {
    std::vector<Node*> side = env.LiveMonster_F;
    side.insert(side.end(), env._SoberArchaeologists.begin(), env._SoberArchaeologists.end());
    return side;
  }
  std::vector<Node*> patients{&node()};
  std::vector<Node*> others = env.LiveMonster_E;
  std::erase(others, &node());
  // He is in the list already, so the loop stops at four patients, himself and three others, or
  // sooner when nobody is left. Striking each one drawn from `others` keeps anyone from being
  // healed twice.
  while (!others.empty() && patients.size() <= kMostOthers) {
    Node* drawn = Random().Pick(others);
    patients.push_back(drawn);
    std::erase(others, drawn);
  }
  return patients;
}

}  // namespace tt
