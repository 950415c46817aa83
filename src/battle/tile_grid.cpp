/*
 * Finds the cells where units can appear by casting a ray down on each map cell, then hands them
 * out at random. RecordGridPos has to run first, as it fills the lists for the two floors that the
 * other methods draw from. Start cells are used up, while border cells are refilled from the full
 * list.
 */
#include "battle/tile_grid.h"

#include "battle/map_layout.h"
#include "core/layer_mask_manager.h"
#include "engine/physics.h"
#include "engine/world.h"

namespace tt {
namespace {

constexpr LayerSet kTerrain = LayerMaskManager::_Env_2;
constexpr float kProbeY = 2;

/// Takes one of `cells` out.
std::optional<Vec3> RandomPosition(std::vector<Vec3>& cells) {
  if (cells.empty()) return std::nullopt;
  const auto drawn = cells.begin() + Random().Int(0, static_cast<int>(cells.size()));
  // Copied before the erase, which invalidates the iterator.
  const Vec3 cell = *drawn;
  cells.erase(drawn);
  return cell;
}

bool TossCoin() { return Random().Int(0, 2) == 1; }

// The ray starts just below the upper floor's height, so that it looks at the space beneath the
// slab.
bool RoomUnderSlab(MapCell cell) { return !CastRay(cell.Centre(Board::kUpperY - 0.1f), kDown, 1.8f, kTerrain); }

}  // namespace

void TileGrid::RecordGridPos() {
  _upper = _lower = {};
  for (const MapCell cell : kMapCells) RecordCell(cell);
}

void TileGrid::RecordCell(MapCell cell) {
  const auto hit = CastRay(cell.Centre(kProbeY), kDown, kProbeY - Board::kLowerY, kTerrain);
  if (!hit) return;
  const Name tag = hit->node->Tag();
  const bool slab = tag == TerrainTag::AerialLadder || tag == TerrainTag::AirPlane;
  const auto list = cell.Inner() ? &Floor::starts : &Floor::entries;
  if (slab || tag == TerrainTag::Wall) (_upper.*list).push_back(cell.Centre(Board::kUpperY));
  // A slab on the border can count for both floors, but an inner one counts for the upper floor
  // alone.
  if (tag == TerrainTag::Plane || (slab && !cell.Inner() && RoomUnderSlab(cell))) {
    (_lower.*list).push_back(cell.Centre(Board::kLowerY));
  }
}

std::optional<Vec3> TileGrid::TakeStartCell(bool onlyDown) {
  const bool up = !onlyDown && TossCoin();
  const auto cell = RandomPosition((up ? _upper : _lower).starts);
  // The other floor is the fallback, so even with onlyDown an upper cell comes back once the lower
  // ones run out.
  return cell ? cell : RandomPosition((up ? _lower : _upper).starts);
}

std::optional<Vec3> TileGrid::GetRandomPos(bool isFree) {
  // The coin picks a floor, but an empty one gives way to the other. If both are empty, the draw
  // below yields nothing.
  const bool up = TossCoin() ? !_upper.entries.empty() : _lower.entries.empty();
  Floor& floor = up ? _upper : _lower;
  if (floor.unusedEntries.empty()) floor.unusedEntries = floor.entries;
  auto cell = RandomPosition(floor.unusedEntries);
  if (cell && !isFree) cell->y = Board::kUpperY;
  return cell;
}

}  // namespace tt
