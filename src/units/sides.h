#pragma once

// A side is a tag: "FriendlyForces" or "Enemy". One template serves both.

#include "engine/node.h"

namespace tt {

bool IsFriendly(const Node& unit);
bool IsEnemy(const Node& unit);
/// The tag that `unit` attacks; `neither` for one that is on no side.
Name OpposingTag(const Node& unit, Name neither = {});

/// The layers of the bodies that bear `side`, placed cards among them. Empty for any other tag.
LayerSet BodiesOf(Name side);
/// The same with what shelters them: walls, strips and placed cards.
LayerSet BodiesAndCoverOf(Name side);

}  // namespace tt
