/*
 * Steers thrown weapons over the board in moves of one cell. In each step `Fly` first looks for
 * contact along the stretch covered since the last one, and picks a new direction only when no
 * move is running. `Locate` tells where the quarry is, `TryGo` tests a way and starts the move,
 * and a routine then shifts the node until the cell is done. When the weapon gives up the chase,
 * `BulletFly` takes over and carries it straight on.
 */
#include "projectiles/grid_walkers.h"

#include <array>

#include "core/sound_controller.h"
#include "engine/describe.h"
#include "engine/paths.h"
#include "engine/world.h"
#include "units/bearing.h"

namespace tt {
namespace {

/// A walker flies at 0 over the lower floor and at 2 over the upper.
constexpr float kBetweenFloors = 1;

}  // namespace

TT_DESCRIBE(GridWalker) {}

// Compares heights 1 above the unit's own position. A unit at height 1 counts as 2, so a walker at
// 0 gets `floors` +1, and a walker at 2 gets 0.
GridWalker::Quarry GridWalker::Locate(const Node& unit) const {
  constexpr float kNear = 2.5f;
  const Vec3 own = node().Position();
  const Vec3 theirs = unit.Position() + kUp;
  const int above = theirs.y > kBetweenFloors && own.y < kBetweenFloors ? 1 : 0;
  const int below = theirs.y < kBetweenFloors && own.y > kBetweenFloors ? 1 : 0;
  return {theirs, Length(Level(theirs - own)) < kNear, above - below};
}

bool GridWalker::BulletDirectionCheck(Vec3 direction) const {
  return !CastRay(node().Position() + kDown * 0.1f, direction, _lookAhead, _FlyCheckMask);
}

void GridWalker::Go(Vec3 direction) {
  node().Face(Level(direction));
  _move = StartRoutine(TrackBulletMove(direction));
}

bool GridWalker::TryGo(Vec3 direction) {
  if (!BulletDirectionCheck(direction)) return false;
  Go(direction);
  return true;
}

// A move still running would go on pulling the node to its cell, so it is stopped first.
void GridWalker::BulletFly() {
  _move.Stop();
  AdvanceForward();
}

Routine GridWalker::TrackBulletMove(Vec3 direction) {
  const Vec3 end = node().Position() + direction * Board::kCell;
  while (true) {
    node().SetPosition(MoveTowards(node().Position(), end, Speed() * DeltaTime()));
    // The exact comparison works because `MoveTowards` ends on `end` itself and does not
    // overshoot.
    if (node().Position() == end) co_return;
    co_await NextStep();
  }
}

TT_DESCRIBE(Boomerang) {}

void Boomerang::FireStart() {
  _NewState = State::Track;
  _ColdTime.Clear();
}

void Boomerang::Enter(State state) {
  _NewState = state;
  LiveFor(state == State::Back ? 5 : 3);
}

// Each phase that runs out leads to the next, from `Track` to `Back` to `Free`, so the longest
// flight is 10 + 5 + 3 = 18 seconds.
void Boomerang::Expire() {
  if (_NewState == State::Free) return Return();
  Enter(_NewState == State::Track ? State::Back : State::Free);
}

void Boomerang::Fly() {
  _ColdTime.Tick();
  if (const auto hit = Crossed(); hit && !Touch(*hit)) return Return();
  // The move routine sets the position without `Advance`, so `LastPos` has to be kept here for the
  // next contact check.
  LastPos = node().Position();
  if (_NewState == State::Free) return BulletFly();
  if (!Moving()) _NewState == State::Track ? Track() : Back();
}

// Scenery ends the flight, and so does the thrower. Other bodies that are no target let it pass,
// but restart the 0.3 seconds in which it cannot hurt. A target met during that time is passed
// without damage and without a change of state.
bool Boomerang::Touch(const Hit& hit) {
  constexpr LayerSet kBodies = kUnits | Layer::CardObj;
  constexpr float kHitColdTime = 0.3f;
  const bool ready = !_ColdTime.Running();
  if (ready) {
    ShowSpark(hit.point);
    PlayHitSound();
  }
  if (!kBodies.Has(hit.node->GetLayer())) return false;
  if (!IsTarget(*hit.node)) {
    _ColdTime.Start(kHitColdTime);
    return _shot.shooter != hit.node;
  }
  if (ready) {
    _ColdTime.Start(kHitColdTime);
    Hurt(*hit.node);
    if (_NewState == State::Track) Enter(State::Back);
  }
  return true;
}

void Boomerang::Track() {
  if (!_shot.target) return Enter(State::Free);
  const Quarry target = Locate(*_shot.target);
  if (target.floors > 0) return Go(kUp);
  if (target.near && target.floors < 0 && TryGo(kDown)) return;
  SequenceSelectDir(target.position);
}

void Boomerang::Back() {
  if (!_shot.shooter) return Enter(State::Free);
  const Quarry thrower = Locate(*_shot.shooter);
  if (thrower.near && thrower.floors == 0) return Return();
  if (thrower.near && TryGo(thrower.floors > 0 ? kUp : kDown)) return;
  // While it is far off it keeps high, where no wall is in its way.
  if (!thrower.near && node().Position().y < kBetweenFloors && TryGo(kUp)) return;
  SequenceSelectDir(thrower.position);
}

void Boomerang::SequenceSelectDir(Vec3 point) {
  const Bearing bearing(node(), point);
  const Vec3 ahead = node().Forward();
  const Vec3 side = bearing.OnRight() ? node().Right() : -node().Right();
  // Every order holds all four ways, best first. With the point 60 degrees to the right it tries
  // right, ahead, back and left; at 120 degrees it tries right, back, ahead and left.
  const auto order = bearing.angle <= 45    ? std::array{ahead, side, -side, -ahead}
                     : bearing.angle < 90   ? std::array{side, ahead, -ahead, -side}
                     : bearing.angle <= 135 ? std::array{side, -ahead, ahead, -side}
                                            : std::array{-ahead, side, -side, ahead};
  for (const Vec3 direction : order) {
    if (TryGo(direction)) return;
  }
  // No new life is set here, so it flies on only for what is left of the present one.
  _NewState = State::Free;
}

TT_DESCRIBE(TrackBullet) {}

void TrackBullet::Fly() {
  constexpr float kBlastRadius = 1;
  if (Crossed()) {
    Blast(node().Position(), kBlastRadius);
    return Burst(node().Position());
  }
  LastPos = node().Position();
  if (Moving()) return;
  if (_shot.target && Track()) return;
  // The target is dropped for good, so once it has no way on it does not resume the seeking.
  _shot.target = {};
  BulletFly();
}

Routine TrackBullet::TrackBulletMove(Vec3 direction) {
  const Quat level = node().Rotation();
  // Only a vertical move has a `y`, so moves along the floor leave the rotation alone. It is
  // restored afterwards because `Track` chooses by the forward axis.
  node().Turn(kRight, -90 * direction.y);
  co_await Base::TrackBulletMove(direction);
  node().SetRotation(level);
}

bool TrackBullet::Track() {
  constexpr float kAFloorHigher = 1.9f;
  const Quarry target = Locate(*_shot.target);
  if (target.position.y - node().Position().y > kAFloorHigher) {
    Go(kUp);
    return true;
  }
  if (target.near && target.floors != 0 && TryGo(target.floors > 0 ? kUp : kDown)) return true;

  const Bearing bearing(node(), target.position);
  const Vec3 ahead = node().Forward();
  const Vec3 side = bearing.OnRight() ? node().Right() : -node().Right();
  // Below 60 degrees it prefers ahead, from there up to 90 the side. From 90 on only the side is
  // left, and if that is blocked the chase is over.
  if (bearing.angle < 60) return TryGo(ahead) || TryGo(side);
  return TryGo(side) || (bearing.angle < 90 && TryGo(ahead));
}

}  // namespace tt
