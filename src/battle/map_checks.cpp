/*
 * Collects a text for each rule that a map breaks. The constructor lists the spots that can be
 * stood on and those where the squad may start; Faults() then tests pieces cell by cell, ways and
 * view spot by spot, and last two rules about the whole map. Ways are found by flooding the board
 * step by step, the view by following a line from the floor toward the camera.
 */
#include "battle/map_checks.h"

#include <fmt/core.h>

#include <algorithm>
#include <bitset>

namespace tt {
namespace {

/// A cell on one of the two floors.
struct Spot {
  MapCell cell;
  bool upper;

  // Upper spots are numbered after all lower ones, so the two floors of a slab cell have separate
  // bits in a SpotSet.
  [[nodiscard]] int Index() const { return cell.Index() + (upper ? kMapCellCount : 0); }
};
using SpotSet = std::bitset<2 * kMapCellCount>;

constexpr int kSquadSize = 3;

// Refers to the layout without copying it and gives its faults away, so an inspector is good for
// one call of Faults() while the layout lives.
class MapInspector {
 public:
  MapInspector(const MapLayout& layout, bool onlyDown) : _layout(layout) {
    for (const MapCell cell : kMapCells) {
      const MapTile tile = layout.At(cell);
      // A slab cell gives two spots, one beneath and one on top; ramps and strips give none.
      if (tile.HasLowerFloor()) _spots.push_back({cell, false});
      if (tile.HasUpperFloor()) _spots.push_back({cell, true});
      if (cell.Inner() && tile.Is(MapPiece::Floor)) _starts.push_back({cell, false});
      if (cell.Inner() && tile.HasUpperFloor() && !onlyDown) _starts.push_back({cell, true});
    }
  }

  std::vector<std::string> Faults() {
    for (const MapCell cell : kMapCells) CheckPiece(cell);
    for (const Spot spot : _spots) {
      CheckWaysFrom(spot);
      CheckInView(spot);
    }
    if (std::ranges::count(_starts, false, &Spot::upper) < kSquadSize) _faults.emplace_back("no room for the squad");
    if (std::ranges::all_of(_spots, [](Spot spot) { return spot.cell.Inner(); })) {
      _faults.emplace_back("no cell for monsters to enter on");
    }
    return std::move(_faults);
  }

 private:
  // Only the first cell is kept for a fault, which is known again by how its text starts; so no
  // fault text may begin with another one.
  void Expect(bool kept, std::string_view fault, MapCell cell) {
    if (kept || std::ranges::any_of(_faults, [&](const std::string& known) { return known.starts_with(fault); }))
      return;
    _faults.push_back(fmt::format("{} (row {}, column {})", fault, Board::kRows - cell.row, cell.column + 1));
  }

  void CheckPiece(MapCell cell) {
    const MapTile tile = _layout.At(cell);
    const bool behindWall = _layout.At(cell + Compass::kSouth).Is(MapPiece::Wall);
    Expect(!behindWall || !tile.HasLowerFloor(), "the cell behind a wall must hold a strip, a wall or a ramp", cell);
    Expect(behindWall || !tile.Is(MapPiece::Strip), "a strip must lean on the north side of a wall", cell);
    if (!tile.IsRamp()) return;
    const MapCell foot = cell - tile.heading;
    // At() gives bare floor off the board, so the foot must be checked with OnBoard(); at the
    // head, bare floor has no upper side and fails anyway.
    Expect(foot.OnBoard() && _layout.At(foot).Is(MapPiece::Floor), "a ramp needs open floor at its foot", cell);
    Expect(_layout.At(cell + tile.heading).OpensToward(-tile.heading), "a ramp needs an upper cell at its head", cell);
  }

  void CheckWaysFrom(Spot from) {
    const SpotSet reached = Reach(from);
    const auto isReached = [&](Spot spot) { return reached[spot.Index()]; };
    const bool reachesStarts = std::ranges::all_of(_starts, isReached);
    const bool isStart = std::ranges::any_of(_starts, [&](Spot start) { return start.Index() == from.Index(); });
    Expect(reachesStarts || from.cell.Inner(), "a monster entering here cannot reach every start cell", from.cell);
    Expect(reachesStarts || !isStart, "this start cell does not reach every other", from.cell);
    if (!from.upper || !_layout.At(from.cell).IsSlab()) return;
    const bool getsDown = std::ranges::any_of(_spots, [&](Spot spot) { return !spot.upper && isReached(spot); });
    Expect(getsDown, "a slab has no way down", from.cell);
  }

  /// Where a walker with no abilities gets to.
  [[nodiscard]] SpotSet Reach(Spot from) const {
    SpotSet reached;
    reached.set(from.Index());
    std::vector<Spot> open{from};
    while (!open.empty()) {
      const Spot spot = open.back();
      open.pop_back();
      for (const MapCell step : Compass::kAll) {
        const Spot next = Walk(spot, step);
        // A blocked step returns `spot` itself, which is already reached, so it adds nothing and
        // the flood comes to an end.
        if (reached[next.Index()]) continue;
        reached.set(next.Index());
        open.push_back(next);
      }
    }
    return reached;
  }

  /// Where one step leads; nowhere new when it is blocked.
  [[nodiscard]] Spot Walk(Spot from, MapCell step) const {
    if (from.upper && !_layout.At(from.cell).OpensToward(step)) return from;
    const MapTile ahead = _layout.At(from.cell + step);
    // A ramp is crossed in one step of two cells: a stair heading north in row 4 takes a walker
    // from row 3 below to row 5 above. Stairs and slides both lead down, but only a stair leads
    // up.
    const bool down = from.upper && ahead.IsRamp() && ahead.heading == -step;
    const bool up = !from.upper && ahead.Is(MapPiece::Stair) && ahead.heading == step;
    const Spot to = up || down ? Spot{from.cell + step + step, up} : Spot{from.cell + step, from.upper};
    const MapTile there = _layout.At(to.cell);
    // Without OnBoard() a walker could step onto the bare floor that At() gives outside, and
    // Index() would no longer fit the set.
    return to.cell.OnBoard() && (to.upper ? there.HasUpperFloor() : there.HasLowerFloor()) ? to : from;
  }

  /// Nothing stands above the upper floor, and floor under or right behind a slab is allowed to be hidden.
  void CheckInView(Spot spot) {
    if (spot.upper || _layout.At(spot.cell).IsSlab() || _layout.At(spot.cell + Compass::kSouth).IsSlab()) return;
    constexpr float kStride = 0.05f;
    // This point lies a quarter cell north of the centre, so an obstacle to the south may hide the
    // near half of the floor without a fault.
    const Vec3 farHalf = spot.cell.Centre(Board::kLowerY) + kForward * (Board::kCell / 4);
    const Vec3 stride = Normalized(kBoardEye - farHalf) * kStride;
    bool clear = true;
    for (Vec3 point = farHalf; clear && point.y < Board::kUpperY; point += stride) {
      clear = !IsSolid(point);
    }
    Expect(clear, "the camera cannot see enough of this cell", spot.cell);
  }

  // A wall is solid at whatever height is asked. A wedge's slope passes height 0 at the cell's
  // centre and rises one for one, so 0.3 uphill of the centre it is solid below y = 0.3.
  [[nodiscard]] bool IsSolid(Vec3 point) const {
    const MapCell cell{Board::ColumnAt(point.x), Board::RowAt(point.z)};
    const MapTile tile = _layout.At(cell);
    return tile.Is(MapPiece::Wall) ||
           (tile.IsWedge() && point.y < Dot(point - cell.Centre(), tile.heading.Direction()));
  }

  const MapLayout& _layout;
  std::vector<Spot> _spots;
  std::vector<Spot> _starts;
  std::vector<std::string> _faults;
};

}  // namespace

std::vector<std::string> FindMapFaults(const MapLayout& layout, bool onlyDown) {
  return MapInspector(layout, onlyDown).Faults();
}

}  // namespace tt
