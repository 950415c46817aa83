#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"

namespace tt {

/// The board: 17 × 15 cells of 2 units around the origin, on two floors.
namespace Board {
inline constexpr int kColumns = 17;
inline constexpr int kRows = 15;
inline constexpr float kCell = 2;
inline constexpr float kLowerY = -1;
inline constexpr float kUpperY = 1;
/// The centres of the outermost cells.
inline constexpr float kMaxX = 16;
inline constexpr float kMaxZ = 14;

constexpr Vec3 CellCentre(int column, int row, float y) {
  return {static_cast<float>(column) * kCell - kMaxX, y, static_cast<float>(row) * kCell - kMaxZ};
}
inline int ColumnAt(float x) { return RoundToInt((x + kMaxX) / kCell); }
inline int RowAt(float z) { return RoundToInt((z + kMaxZ) / kCell); }
constexpr bool Contains(int column, int row) { return column >= 0 && column < kColumns && row >= 0 && row < kRows; }
/// Whether `point` lies over a cell that is not of the outermost ring.
inline bool IsInner(Vec3 point) {
  return std::abs(point.x) < kMaxX - kCell / 2 && std::abs(point.z) < kMaxZ - kCell / 2;
}
}  // namespace Board

/// The links that one requester can walk, beyond everyone's: level steps, stairs both ways and slides down.
struct RouteLinks {
  bool slideUp = false;
  /// Up a wall, straight or over the strip behind it.
  bool wallUp = false;
  /// Up onto a platform or a ladder from the floor beside it.
  bool slabUp = false;
  /// Down from a wall top, straight or over its strip.
  bool wallDown = false;
  /// Down from any edge of the upper floor.
  bool edgeDown = false;
  bool underSlabs = true;
  /// Level steps into closed cells, as few as may be, when there is no way round them.
  bool throughClosed = false;
};

/// Cell centres at floor height, one for each step: a ramp or a strip has no waypoint, so such a step spans two cells.
/// The first is the start (or the nearest walkable cell), the last the target (or the nearest cell that can be
/// reached). Empty when there is no board.
using Route = std::vector<Vec3>;

/// Finds routes over the board.
class PathService {
 public:
  PathService();
  ~PathService();

  /// Reads the board anew from the live terrain bodies, and clears all tags.
  void Rescan();
  /// Tags the cells whose centre lies in the box: 1 closes them to every route, 0 opens them.
  void TagCells(Vec3 center, Vec3 size, int tag);

  /// `answer` is called once, early in the next step, unless by then `requester` has been pooled or has asked again.
  void Request(Node& requester, Vec3 from, Vec3 to, const RouteLinks& links, std::function<void(const Route&)> answer);
  /// The same search, at once.
  [[nodiscard]] Route Search(Vec3 from, Vec3 to, const RouteLinks& links) const;
  /// The waypoints one step from `from`, closed or not.
  [[nodiscard]] std::vector<Vec3> StepsFrom(Vec3 from, const RouteLinks& links) const;
  /// Whether a unit can stand on the cell and floor that `point` lies in.
  [[nodiscard]] bool Walkable(Vec3 point) const;

 private:
  friend class World;
  class Graph;
  struct Pending;

  void Answer();

  std::unique_ptr<Graph> _graph;
  std::vector<Pending> _pending;
  std::vector<Pending> _answering;
};

}  // namespace tt
