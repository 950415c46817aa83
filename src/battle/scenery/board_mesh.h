#pragma once

#include "battle/map_layout.h"
#include "battle/scenery/landscape.h"

namespace tt {

/// The floor, its kerb and every piece of a board, built of a theme's materials.
Mesh BuildBoardMesh(const MapLayout& layout, const Theme& theme, const Landscape& landscape, std::uint64_t seed);

}  // namespace tt
