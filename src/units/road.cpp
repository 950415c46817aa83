/*
 * Classifies terrain by tag, and places units against ramps and ladders by rounded distances.
 */
#include "units/road.h"

#include "core/my_const.h"
#include "engine/paths.h"

namespace tt {

Road RoadOf(const Node& piece) {
  if (piece.HasTag(MyConst::TagWall)) return Road::Wall;
  if (piece.HasTag(MyConst::TagStair)) return Road::Stair;
  if (piece.HasTag(MyConst::TagSlide)) return Road::Slide;
  if (piece.HasTag(MyConst::TagAirPlane)) return Road::AirPlane;
  if (piece.HasTag(MyConst::TagAerialLadder)) return Road::AerialLadder;
  return piece.HasTag(MyConst::TagFriendlyForces) ? Road::FriendlyForces : Road::Blocked;
}

bool AtFootOf(const Node& ramp, Vec3 position) {
  // The head lies one cell ahead of the ramp, so the foot, one cell behind it, is two from the
  // head.
  const Vec3 head = ramp.Position() + Board::kCell * ramp.Forward();
  return RoundToInt(Distance(position, head)) == RoundToInt(2 * Board::kCell);
}

// Between unit vectors the distance is 0 along, 2 against and 1.41 across, which rounds to 1.
bool RunsAlong(const Node& ladder, Vec3 direction) { return RoundToInt(Distance(direction, ladder.Forward())) != 1; }

}  // namespace tt
