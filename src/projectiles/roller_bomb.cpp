/*
 * Moves a bomb from cell to cell and sets it off when it crosses a unit, has no way on, or loses
 * hit points. Each flight step checks the ground just covered before the mover may start another
 * roll. All three ends meet in UnspawnExp, which also passes the explosion on to other bombs in
 * its radius.
 */
#include "projectiles/roller_bomb.h"

#include <limits>

#include "engine/describe.h"

namespace tt {

TT_DESCRIBE(RollerBombMove) {}

void RollerBombMove::Begin(float speed) {
  BeginMoving(speed);
  SetRun(true);
}

bool RollerBombMove::RollOn() {
  const Vec3 ahead = node().Forward();
  const Vec3 right = node().Right();
  return Moving() || SequenceSelectDir({ahead}) || TakeAnyOf({-right, right}, -ahead);
}

TT_DESCRIBE(RollerBomb) { TT_REQUIRED(_move); }

RollerBomb::RollerBomb() : Bullet(std::numeric_limits<float>::max(), 4) {}

void RollerBomb::FireStart() {
  _shot.targetTag = MyConst::TagEnemy;
  _exploding = false;
  _move->Begin(Speed());
}

void RollerBomb::Fly() {
  const Vec3 position = node().Position();
  // The line starts where the previous check ended, so that no unit between two steps is skipped.
  if (CastLine(std::exchange(LastPos, position) + kUp, position + kUp, kUnits) || !_move->RollOn()) UnspawnExp();
}

void RollerBomb::UnspawnExp() {
  constexpr float kBlastRadius = 2;
  // The flag is set before the chain spreads; two bombs in reach of each other would otherwise
  // call back and forth without end.
  if (std::exchange(_exploding, true)) return;
  const Vec3 centre = node().Position() + kUp;
  Blast(centre, kBlastRadius);
  for (const Node* body : BodiesInSphere(centre, kBlastRadius, kUnits)) {
    if (auto* other = body->Get<RollerBomb>()) other->UnspawnExp();
  }
  Burst(node().Position());
}

TT_DESCRIBE(RollerBombHP) {}

void RollerBombHP::ChangeHP(int change, MyConst::AttackType) {
  if (auto* bomb = change < 0 ? node().Get<RollerBomb>() : nullptr) bomb->UnspawnExp();
}

}  // namespace tt
