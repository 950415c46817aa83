#pragma once

// Whom a card reaches, and the beams that show it.

#include <functional>
#include <vector>

#include "engine/node.h"
#include "engine/paths.h"
#include "engine/physics.h"

namespace tt {

class HP;

/// The centre of an area card's sphere, from where it reaches about as far on either floor.
inline Vec3 AreaCentre(const Node& card) { return WithY(card.Position(), Board::kUpperY); }

/// Leaves out an enemy that an earlier call has taken off the board.
void ForEachEnemyAlong(const Ray& line, float length, const std::function<void(const Hit&)>& strike);

/// The hit points of the player's side in a sphere. A rolling bomb is nobody's friend.
std::vector<HP*> FriendsWithin(Vec3 centre, float radius, LayerSet layers);

/// Makes the particles of `beam`, which may be null, reach that far.
void StretchBeam(Node* beam, float length);

}  // namespace tt
