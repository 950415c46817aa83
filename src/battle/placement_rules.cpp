/*
 * Turns a pointer ray into a place on the board in two steps. Aim casts the ray at the bodies that
 * suit the card's place type, and SpotFor turns the hit into a cell and puts it to Allows, which
 * weighs range, seats, cards above and nearby ramps. Arbitrarily and Eliminate leave SpotFor early
 * with a position taken straight from the hit, so Allows is not asked about them. Nothing is
 * remembered between calls: answers come from fresh casts, the ranges and the seat registry.
 */
#include "battle/placement_rules.h"

#include <array>

#include "battle/seat_registry.h"
#include "battle/squad_contracts.h"
#include "core/layer_mask_manager.h"
#include "engine/paths.h"

namespace tt {
namespace {

using enum MyConst::CardPlaceType;

constexpr float kPointerReach = 100;
constexpr LayerSet kTerrain = LayerMaskManager::_Env_2;
constexpr LayerSet kAnyTerrain = kTerrain | Layer::HollowEnv;
/// In the order of their signs.
constexpr std::array kSides{kForward, kRight, kBack, kLeft};
constexpr Signs kFourWays{0b1111};
/// Where a tower's head begins, above its floor.
constexpr float kHeadHeight = 2.1f;

// A unit normal passes while it leans less than about 25.8 degrees from the vertical, whose cosine
// is 0.9.
bool FacesUp(const Hit& hit) { return hit.normal.y > 0.9f; }

/// The floor's own edge counts as off the board.
std::optional<Hit> CastAtTerrain(const Ray& ray, LayerSet layers) {
  const auto hit = CastRay(ray.origin, ray.direction, kPointerReach, layers, Triggers::Include);
  // Only a Plane is refused here for being hit on its side. The side of a wall still comes back as
  // a hit, and CellAt turns it down later.
  return hit && hit->node->HasTag(TerrainTag::Plane) && !FacesUp(*hit) ? std::nullopt : hit;
}

/// The cell whose walkable top was hit.
std::optional<Vec3> CellAt(const Hit& hit) {
  const Name tag = hit.node->Tag();
  const bool walkable = tag == TerrainTag::Plane || tag == TerrainTag::Wall || tag == TerrainTag::AerialLadder ||
                        tag == TerrainTag::AirPlane;
  if (!walkable || !FacesUp(hit)) return std::nullopt;
  return MyConst::StipulateObjectPos(hit.point);
}

bool CardAbove(Vec3 point) { return CastRay(point, kUp, 1, Layer::CardObj).has_value(); }

/// False beside a stair or a slide, which an obstructing card would close.
bool CheckPlaceNoObstruct(Vec3 cell) {
  return std::ranges::none_of(kSides, [cell](Vec3 side) {
    // The ray starts 0.8 above the cell's height and runs down 1, so it ends 0.2 below it. A ramp
    // is noticed only where its surface lies within that band and is the first thing met.
    const auto hit = CastRay(cell + 1.1f * side + 0.8f * kUp, kDown, 1, Layer::Env);
    return hit && (hit->node->HasTag(TerrainTag::Stair) || hit->node->HasTag(TerrainTag::Slide));
  });
}

}  // namespace

std::optional<Hit> PlacementRules::Aim(const PlaceableCard& card, const Ray& ray) {
  switch (card._cardPlaceType) {
    case Eliminate:
      return CastRay(ray.origin, ray.direction, kPointerReach, Layer::CardObj);
    case Arbitrarily:
      return CastAtTerrain(ray, Layer::Plane);
    case AgainstWall:
      return CastAtTerrain(ray, kTerrain);
    default:
      return AimMove(ray);
  }
}

std::optional<Vec3> PlacementRules::SpotFor(const PlaceableCard& card, const Hit& hit) const {
  const auto rule = card._cardPlaceType;
  if (rule == Arbitrarily) return hit.point;
  if (rule == Eliminate) return hit.node->Owner().Position();
  // CellAt would also accept the tops of walls, ladders and air planes, so these two rules are
  // held to the floor first.
  if ((rule == FloorTile || rule == AgainstWall) && !hit.node->HasTag(TerrainTag::Plane)) return std::nullopt;
  const auto cell = CellAt(hit);
  return cell && Allows(card, *cell) ? cell : std::nullopt;
}

bool PlacementRules::Allows(const PlaceableCard& card, Vec3 cell) const {
  if (!Board::IsInner(cell) || !CheckPlacePos(cell)) return false;
  // A card that takes no seat counts as having a free one, and the registry is not asked.
  const bool seatFree = !card._IsSeatPos || !_seats.Taken(cell);
  switch (card._cardPlaceType) {
    case AgainstWall:
      // The walls themselves are not looked at here; FreeWalls does that for Facings, whose result
      // may still be empty.
      return true;
    case FloorTile:
      return card._IsSeatPos && seatFree && !CardAbove(cell);
    case Superposition:
      return seatFree && (!card._isObstruct || CheckPlaceNoObstruct(cell));
    default:
      // An Overhead card is tested from 2.1 to 3.1 above the cell, the others from 0 to 1.
      if (CardAbove(card._cardPlaceType == Overhead ? cell + kHeadHeight * kUp : cell)) return false;
      return card._isObstruct ? CheckPlaceNoObstruct(cell) : seatFree;
  }
}

Signs PlacementRules::Facings(const PlaceableCard& card, Vec3 cell) const {
  switch (card._cardPlaceType) {
    case EightDir:
      return Signs().set();
    case AgainstWall:
      return FreeWalls(cell);
    case Ordinary:
    case Overhead:
    case Superposition:
      return card._needRotate ? kFourWays : Signs();
    default:
      return {};
  }
}

std::optional<Hit> PlacementRules::AimMove(const Ray& ray) { return CastAtTerrain(ray, kAnyTerrain); }

std::optional<Vec3> PlacementRules::MoveTarget(const Hit& hit) {
  const auto cell = CellAt(hit);
  return cell && !CardAbove(*cell) ? cell : std::nullopt;
}

bool PlacementRules::CheckPlacePos(Vec3 cell) const {
  return std::ranges::any_of(_ranges, [cell](const PlacingRange* range) {
    const Vec3 offset = cell - range->Centre();
    // Steps are counted along the two axes and not diagonally: two cells over in x and one in z
    // make 3, which needs a reach of at least 3. With no ranges at all, every cell is refused.
    const int cells = RoundToInt((std::abs(offset.x) + std::abs(offset.z)) / Board::kCell);
    return range->CanPlace() && cells <= range->Reach();
  });
}

Signs PlacementRules::FreeWalls(Vec3 cell) const {
  Signs free;
  for (std::size_t sign = 0; sign < kSides.size(); ++sign) {
    // Cards are in the mask so that one standing nearer than the wall becomes the hit that is
    // tested.
    const auto hit = CastRay(cell + kUp, kSides[sign], 1.5f, {Layer::Env, Layer::CardObj});
    free[sign] = hit && hit->node->HasTag(TerrainTag::Wall) && !_seats.Taken(cell + kSides[sign]);
  }
  return free;
}

}  // namespace tt
