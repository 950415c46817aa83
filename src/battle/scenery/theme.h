#pragma once

// What a place is made of. The keys in a theme's file are the names of these fields; see docs/maps.md.

#include <vector>

#include "engine/content.h"

namespace tt {

/// One stone of a pattern: its corners as shares of the whole panel, and which colours it takes.
struct PatternStone {
  enum class Kind { Plain, Accent, Lamp };

  Vec2 from{1};
  Vec2 to{0};
  Kind kind = Kind::Plain;
};

/// How stones lie in a panel. It is written as words, one for each course from the top down; a stone covers all the
/// places of its letter. Capitals take the accent colours and digits glow: "aab aab CCC".
struct StonePattern {
  std::vector<PatternStone> stones;
};
void Read(const Value& value, StonePattern& pattern);

/// A surface of stones, planks, plates or turves.
struct Paving {
  /// Each panel takes one of these at random, and each stone one of the colours.
  std::vector<StonePattern> patterns;
  std::vector<Color> colors;
  std::vector<Color> accents;
  Color lamp;
  /// What shows between the stones; with none, one sees through.
  std::optional<Color> joint;
  /// From 0 to 1: how far the joints within a panel are filled in, so that the grid of cells stands out.
  float seam = 0;
  /// Moss, sand or snow, which covers it in patches as thickly as its alpha says.
  Color stain{0, 0, 0, 0};
  /// In units: between stones, the width of their sloping edge, and how far they stand out.
  float gap = 0.05f;
  float bevel = 0.06f;
  float relief = 0.06f;
  /// In units: what is cut off their corners, and how far the corners stray.
  float round = 0;
  float rough = 0;
  /// How much darker every other cell is.
  float checker = 0;
  float shine = 0;
};
void Read(const Value& value, Paving& paving);

/// The colours of the pieces that are not paved.
struct Trim {
  /// The edge of a wall top, and the kerb round the board.
  Color coping;
  Color kerb;
  Color stair;
  Color slide;
  /// Posts, beams and rails; then rungs and ropes.
  Color timber;
  Color rope;
  Color rubble;
};
void Read(const Value& value, Trim& trim);

/// The land round the board.
struct Soil {
  /// It shades from one to the other in patches.
  Color color;
  Color patch;
  Color cliff;
  Color trail;
  Color shore;
  Color water;
  float waterGlow = 0;
  /// The height of its bumps, and of the rise away from the board.
  float bumps = 0.5f;
  float rise = 2;
  /// Above 0, hills climb in ledges of this height.
  float ledge = 0;
};
void Read(const Value& value, Soil& soil);

struct Theme {
  Paving floor;
  /// The floor where a trail crosses the board.
  Paving lane;
  Paving wallFace;
  Paving wallTop;
  /// Platforms and bridges.
  Paving deck;
  Trim trim;
  Soil soil;
};
void Read(const Value& value, Theme& theme);

}  // namespace tt
