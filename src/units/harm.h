#pragma once

// What a blow, a shot or a blast can do to the body that it meets. Each passes over a body that lacks the behaviour
// it works on, or that has gone back to the pool.

#include <functional>

#include "core/my_const.h"
#include "engine/node.h"

namespace tt {

/// Takes `damage`, a positive number, off its hit points, which may send it back to the pool. It never heals.
/// False when the body has no hit points.
bool Hurt(Node& body, int damage, MyConst::AttackType type = MyConst::AttackType::Normal);
/// Takes `grade` tenths off its speed for a while.
void Slow(Node& body, int grade);
/// Adds freeze degrees to each of its attacks.
void Freeze(Node& body, int degree);

/// Calls `strike` for each body of `side` in a sphere. One death can take a later body with it, or bring its instance
/// back as another unit: those are left out, as are bodies on other `layers`. False when it struck none.
bool StrikeAllWithin(Name side, Vec3 centre, float radius, const std::function<void(Node&)>& strike,
                     LayerSet layers = LayerSet::All());

}  // namespace tt
