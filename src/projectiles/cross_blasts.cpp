/*
 * Spreads blasts cell by cell over the board, and brings the projectiles that carry them to the
 * point of bursting. `FireStart` either starts the blast routine at once or prepares a flight that
 * `Fly` continues until there is floor below. A landed bomb calls `Settle` and runs its own
 * routine, which ends by awaiting `ExpCheck`. That one keeps the list of bodies struck so far,
 * shares it with `BlastCell`, and returns the projectile to the pool.
 */
#include "projectiles/cross_blasts.h"

#include <limits>

#include "core/layer_mask_manager.h"
#include "engine/describe.h"
#include "engine/paths.h"
#include "engine/world.h"
#include "units/harm.h"

namespace tt {
namespace {

constexpr float kDropSpeed = 3;
constexpr float kMortarGravity = 50;
constexpr float kPodSize = 0.5f;  // Of its size when it bursts.

}  // namespace

TT_DESCRIBE(CrossBlast) {}

// Once this is called, expiry no longer clears the projectile away, so the routine that follows
// must run through to the `Return` in `ExpCheck`.
void CrossBlast::Settle() { LiveFor(std::numeric_limits<float>::max()); }

// `spread` is taken by value because the routine outlives its caller's temporary and trims the
// arms. Two rings last 0.3 seconds, or 0.6 through the ground, well within a life of 2.
Routine CrossBlast::ExpCheck(Spread spread) {
  constexpr float kFloorReach = 1.1f;
  const float ringInterval = spread.groundWave ? 0.2f : 0.1f;
  std::vector<NodeRef> struck;
  PlaySound();
  BlastCell(spread.centre, spread, struck);
  co_await Wait(ringInterval);

  for (int ring = 1; ring <= spread.rings && !spread.arms.empty(); ++ring) {
    const float reach = Board::kCell * static_cast<float>(ring);
    // Blocked arms go before the ring is struck, so the cell behind a wall stays unhurt. The
    // centre of a ground wave is 1 above the start, so its ray finds floor down to 0.1 below that
    // height.
    std::erase_if(spread.arms, [&](Vec3 arm) {
      if (CastRay(spread.centre, arm, reach, spread.walls)) return true;
      return spread.groundWave && !CastRay(spread.centre + arm * reach, kDown, kFloorReach, LayerMaskManager::_Env_2);
    });
    for (const Vec3 arm : spread.arms) BlastCell(spread.centre + arm * reach, spread, struck);
    if (spread.groundWave) PlaySound();
    co_await Wait(ringInterval);
  }
  Return();
}

void CrossBlast::BlastCell(Vec3 cell, const Spread& spread, std::vector<NodeRef>& struck) {
  constexpr float kCellRadius = 1;
  ShowSpark(spread.groundWave ? cell + kDown : cell);
  for (Node* body : TargetsWithin(cell, kCellRadius)) {
    if (std::ranges::count(struck, NodeRef(body)) > 0) continue;
    struck.emplace_back(body);
    StrikeIfTarget(*body);
  }
}

TT_DESCRIBE(ProjectileBomb) { TT_REQUIRED(_bomb); }

void ProjectileBomb::FireStart() {
  constexpr float kFlightTime = 1;
  _state = State::Shot;
  // Over 1 second this is the offset to the target plus 25 upward. Gravity takes off 50 in that
  // time, so the climb cancels out, after a peak of about 6.25 above the straight line.
  _velocity = (_shot.targetPos - _StartPos) / kFlightTime + kUp * (kMortarGravity * kFlightTime / 2);
}

void ProjectileBomb::Fly() {
  constexpr float kRestingHeight = 0.2f;
  if (_state == State::Shot) return FlyArc();
  if (_state == State::UnMove) return;
  if (!CastRay(node().Position(), kDown, kRestingHeight, kScenery)) return Advance(kDown * (kDropSpeed * DeltaTime()));
  _state = State::UnMove;
  Settle();
  StartRoutine(BurnFuse());
}

void ProjectileBomb::FlyArc() {
  constexpr float kLookAhead = 0.8f;
  constexpr float kWallGap = 0.1f;
  constexpr float kLongestDrop = 3;  // Seconds.
  const Vec3 heading = Normalized(node().Position() - LastPos);
  if (const auto hit = CastRay(LastPos, heading, kLookAhead, kScenery)) {
    _state = State::Fall;
    node().SetPosition(hit->point - heading * kWallGap);
    // At 3 units a second this allows a drop of 9 units. Without floor by then, it expires with no
    // blast.
    return LiveFor(kLongestDrop);
  }
  _velocity.y -= kMortarGravity * DeltaTime();
  Advance(_velocity * DeltaTime());
}

Routine ProjectileBomb::BurnFuse() {
  constexpr float kFuseTime = 1;
  co_await Wait(kFuseTime);
  _bomb->SetActive(false);
  const Spread spread{node().Position() + kUp, kScenery};
  co_await ExpCheck(spread);
}

TT_DESCRIBE(CrossExp) { TT_FIELD(_canFrozen); }

void CrossExp::FireStart() { StartRoutine(ExpCheck({_StartPos + kUp, kScenery | Layer::CardObj})); }

void CrossExp::Strike(Node& body) {
  if (_canFrozen) Freeze(body, _shot.specialValue);
  Hurt(body);
}

TT_DESCRIBE(FallCrossBomb) { TT_REQUIRED(_bomb); }

void FallCrossBomb::FireStart() {
  _landed = false;
  _bomb->SetActive(true);
  _bomb->SetLocalScale(Vec3(kPodSize));
}

void FallCrossBomb::Fly() {
  constexpr float kRestingHeight = 0.3f;
  if (_landed) return;
  _landed = CastRay(node().Position(), kDown, kRestingHeight, {Layer::Env, Layer::Plane}).has_value();
  Advance(kDown * (kDropSpeed * DeltaTime()));
  if (!_landed) return;
  Settle();
  StartRoutine(Swell());
}

Routine FallCrossBomb::Swell() {
  constexpr float kGrowth = 0.2f;
  // Growing from 0.5 to 1 at 0.2 a second takes 2.5 seconds.
  for (float size = kPodSize; size < 1; size += kGrowth * DeltaTime()) {
    _bomb->SetLocalScale(Vec3(size));
    co_await NextStep();
  }
  _bomb->SetActive(false);
  const Spread spread{.centre = node().Position(), .walls = {Layer::Env, Layer::Plane}, .rings = 3};
  co_await ExpCheck(spread);
}

TT_DESCRIBE(PowerGeyser) {}

void PowerGeyser::FireStart() {
  const Vec3 forward = node().Forward();
  // The centre is already one cell ahead, so two rings bring the forward arm three cells out.
  StartRoutine(ExpCheck({.centre = _StartPos + forward * Board::kCell + kUp,
                         .walls = LayerMaskManager::_Env_1 | Layer::BGEnv,
                         .arms = {forward, node().Right(), -node().Right()},
                         .groundWave = true}));
}

}  // namespace tt
