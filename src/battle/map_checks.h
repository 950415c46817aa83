#pragma once

#include <string>
#include <vector>

#include "battle/map_layout.h"

namespace tt {

/// What keeps a map from being played to the end: one line for each broken rule, with the first cell that breaks it.
///
/// Monsters enter on every walkable cell of the border and must be able to walk to wherever the squad can start; the
/// squad must be able to gather; nothing may be stranded on a slab; and the camera must see what can be walked on.
std::vector<std::string> FindMapFaults(const MapLayout& layout, bool onlyDown);

}  // namespace tt
