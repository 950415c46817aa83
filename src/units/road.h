#pragma once

#include <cstdint>

#include "engine/node.h"

namespace tt {

/// What a terrain probe finds one step away.
enum class Road : std::uint8_t {
  Blocked,
  /// Nothing in the way: floor on the lower floor, an edge to climb down on the upper, air for a flyer.
  Open,
  Stair,
  Slide,
  /// A wall to climb on the lower floor; a wall top to walk on on the upper.
  Wall,
  AirPlane,
  AerialLadder,
  // Only monsters' probes answer the rest.
  Wall_2,          ///< A wall with a strip between: two cells.
  Jump1,           ///< A gap of one cell.
  Jump2,           ///< A gap of two.
  FriendlyForces,  ///< A card of the player's, to wait in front of.
  ThroughWall1,
  ThroughWall2,
};

/// The road that a piece of terrain, or a body of the player's side, is by its tag. Any other is `Blocked`.
Road RoadOf(const Node& piece);

constexpr bool Passable(Road road) { return road != Road::Blocked && road != Road::FriendlyForces; }
constexpr bool IsRamp(Road road) { return road == Road::Stair || road == Road::Slide; }
/// Whether the upper floor goes on level there.
constexpr bool IsUpperFloor(Road road) {
  return road == Road::Wall || road == Road::AirPlane || road == Road::AerialLadder;
}

/// Whether `position` is the cell from which `ramp` leads straight up.
bool AtFootOf(const Node& ramp, Vec3 position);
/// Whether `direction` runs along a ladder, either way.
bool RunsAlong(const Node& ladder, Vec3 direction);

}  // namespace tt
