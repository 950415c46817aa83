#pragma once

#include "core/object_pool.h"
#include "engine/math.h"

namespace tt {

/// Hurts every enemy in clear sight within a ball just ahead of `muzzle`, most those that are near and on its axis.
/// `damage` is what one takes at the ball's centre.
void ConeBlast(const Ray& muzzle, int damage, const Pooled& hitSpark);

}  // namespace tt
