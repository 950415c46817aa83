#pragma once

// Boards for tests, from a few lines of map text (battle/map_layout.h has the legend). The text is centred on the
// board and padded with floor, so the middle character of an odd-sized block lies at x = z = 0.

#include <string_view>

#include "support/game_test.h"

namespace tt {

class Node;

/// Puts the colliders of a map into the world, without looks, and scans them for routes.
Node& BuildBoard(std::string_view mapText);

/// While it lives, the environment of that map number is this text, without looks. Make it before the battle starts.
class ScopedMap {
 public:
  explicit ScopedMap(std::string_view mapText, bool onlyDown = true, int number = 1);

 private:
  ProvidedAsset _environment;
};

}  // namespace tt
