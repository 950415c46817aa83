/*
 * Runs a monster that hops, rests, and shoots or leaps at a target. Decide holds everything back
 * while the weapon acts or the rest lasts, and otherwise leaves the choice to the base class,
 * which leads to Engage or to a hop. Hops and leaps are coroutines handed to StartStep, and each
 * starts _MoveTime as it begins. That countdown ticks only in Decide, so the rest is served after
 * the step and not during it.
 */
#include "monsters/gold_toad.h"

#include "battle/env_controller.h"
#include "core/layer_mask_manager.h"
#include "core/sound_controller.h"
#include "engine/animator.h"
#include "engine/describe.h"
#include "monsters/brain_weapon.h"
#include "units/harm.h"
#include "units/my_reward.h"
#include "units/sides.h"

namespace tt {
namespace {

using Leg = MoveObject::Leg;

constexpr float kShuffle = 0.2f;
constexpr Leg kJumpWalk[] = {{2, 0, 5}};
constexpr Leg kJumpUpStair[] = {{kShuffle, 0, 5}, {2, 2, 9}, {1.8f, 0, 3}};
constexpr Leg kJumpDownStair[] = {{1.8f, 0, 4}, {2, -2, 9}, {kShuffle, 0, 5}};

/// A point of the leap: the share of the way, and the height above the start.
struct ArcPoint {
  float share;
  float height;
};
constexpr ArcPoint kLeapArc[] = {{0.25f, 5}, {0.5f, 7}, {0.9f, 5}};
constexpr float kLeapSpeed = 10;

constexpr float kRestTime = 0.5f;
constexpr float kBlastRadius = 2;
constexpr float kPickupRadius = 1.5f;
constexpr int kLandingChannel = 4;

bool CanLandOn(const std::optional<Hit>& ground) {
  return ground && !IsRamp(RoadOf(*ground->node)) && !ground->node->HasTag(MyConst::TagForbid) &&
         ground->node->GetLayer() != Layer::CardObj;
}

}  // namespace

TT_DESCRIBE(GoldToadAI) {
  TT_FIELD(_spark);
  TT_FIELD(_soundClip);
}

void GoldToadAI::OnCreate() {
  Base::OnCreate();
  _GoldToadShot = node().Get<BrainWeapon>();
}

void GoldToadAI::Activate(const CardValues& card) {
  Base::Activate(card);
  LoadDamage(card, MyConst::CardData_Damage_2, _weaponDamage);
}

// An unspawn may cut a leap short, so the rest and the jumping look are cleared before the pooled
// body is used again.
void GoldToadAI::OnUnspawn() {
  Base::OnUnspawn();
  _MoveTime.Clear();
  ShowJumping(false);
}

void GoldToadAI::Decide() {
  if (_GoldToadShot != nullptr && _GoldToadShot->Acting()) return;
  if (!_MoveTime.Running()) return Base::Decide();
  _MoveTime.Tick();
}

void GoldToadAI::RouteBlocked() {
  if (IsFriendly(node())) Base::RouteBlocked();
}

void GoldToadAI::Engage() {
  const Vec3 here = node().Position();
  if (SightOf(here + kUp, *_targetObject, BodiesAndCoverOf(OpposingTag(node())))) {
    FacingTheTarget();
    PauseMove();
    if (_GoldToadShot != nullptr) _GoldToadShot->Fire(*_targetObject);
  } else if (CastRay(here + 2.5f * kUp, kDown, 0.7f, LayerMaskManager::_F_ActMask)) {
    // Something lies between 1.8 and 2.5 above it, so it steps away at random before it tries to
    // leap.
    Roam();
  } else if (const std::optional<Vec3> landing = LandingBy(_targetLastPos)) {
    FacingTheTarget();
    StartStep(Blockbuster(*landing));
  } else {
    ChaseTarget();
  }
}

std::optional<Vec3> GoldToadAI::LandingBy(Vec3 target) const {
  const Vec3 cell = MyConst::StipulateObjectPos(target);
  if (const auto ground = CastRay(cell + 4.f * kUp, kDown, 5, _moveTargetMask); CanLandOn(ground)) {
    return MyConst::StipulateObjectPos(ground->point);
  }
  for (const Vec3 side : {kForward, kRight, kBack, kLeft}) {
    const Vec3 beside = cell + Board::kCell * side;
    // The ray ends 0.1 below the cell's height, so ground well below is not found. The first side
    // that passes wins, in the order listed.
    const std::optional<Hit> ground = CastRay(beside + 2.1f * kUp, kDown, 2.2f, _moveTargetMask);
    if (CanLandOn(ground) && MyConst::JudgmentHeight(ground->point, cell)) return beside;
  }
  return std::nullopt;
}

// The target is taken by value because the coroutine outlives the local in Engage that it came
// from.
Routine GoldToadAI::Blockbuster(Vec3 TargetPos) {
  _MoveTime.Start(kRestTime);
  ShowJumping(true);
  const Vec3 start = node().Position();
  for (const ArcPoint& point : kLeapArc) {
    // Heights count from the start, not the target. For a target 8 away, the points are 2 along
    // and 5 up, 4 along and 7 up, and 7.2 along and 5 up; the last glide alone makes up a
    // difference of floor.
    const Vec3 next = start + point.share * Level(TargetPos - start) + point.height * kUp;
    co_await Glide(next - node().Position(), kLeapSpeed);
  }
  ShowJumping(false);
  co_await Glide(TargetPos - node().Position(), kLeapSpeed);
  Land();
  // This wait is part of the step, so the rest in _MoveTime still follows it.
  co_await Wait(kRestTime);
}

void GoldToadAI::Land() {
  const Vec3 here = node().Position();
  EnvController::_Instance->ShowEffect(_spark, here);
  ChannelSound{kLandingChannel, _soundClip}.Play();
  StrikeAllWithin(OpposingTag(node()), here, kBlastRadius, [this](Node& body) { Hurt(body, _weaponDamage); });
  if (!IsFriendly(node())) return;
  for (Node* body : BodiesInSphere(here, kPickupRadius, Layer::Reward, Triggers::Include)) {
    if (auto* reward = body->Get<MyReward>()) reward->Pickup();
  }
}

void GoldToadAI::Move() { StartStep(Hop(kJumpWalk)); }
void GoldToadAI::UpStair() { StartStep(Hop(kJumpUpStair)); }
void GoldToadAI::DownStair() { StartStep(Hop(kJumpDownStair)); }

Routine GoldToadAI::Hop(std::span<const Leg> legs) {
  _MoveTime.Start(kRestTime);
  for (const Leg& leg : legs) {
    // The comparison is strict, so a leg of exactly kShuffle sets off no spring.
    if (leg.forward > kShuffle && _MoveAinm != nullptr) _MoveAinm->SetTrigger(MyConst::Run);
    co_await FollowLegs({&leg, 1});
  }
}

}  // namespace tt
