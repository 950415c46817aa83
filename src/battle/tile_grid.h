#pragma once

#include <optional>
#include <vector>

#include "engine/math.h"

namespace tt {

struct MapCell;

/// The cells of a level on which units appear: archaeologists on the inner ones, monsters on the border.
class TileGrid {
 public:
  /// Reads the board anew from the terrain's bodies.
  void RecordGridPos();

  /// A start cell that has not been given out since the record.
  std::optional<Vec3> TakeStartCell(bool onlyDown);
  /// Every border cell of a floor is given out once before any is given out again. Unless `isFree`, one of the lower
  /// floor is raised to the upper floor's height.
  std::optional<Vec3> GetRandomPos(bool isFree);

 private:
  struct Floor {
    std::vector<Vec3> starts;
    std::vector<Vec3> entries;
    std::vector<Vec3> unusedEntries;
  };

  void RecordCell(MapCell cell);

  Floor _upper;
  Floor _lower;
};

}  // namespace tt
