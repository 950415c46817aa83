#pragma once

#include <array>
#include <cstdint>

#include "engine/content.h"
#include "engine/paths.h"

namespace tt {

/// A cell of the board, or the step from one cell to another. Rows count from the camera's side.
struct MapCell {
  int column = 0;
  int row = 0;

  [[nodiscard]] constexpr Vec3 Centre(float y = 0) const { return Board::CellCentre(column, row, y); }
  /// Of a step.
  [[nodiscard]] constexpr Vec3 Direction() const { return {static_cast<float>(column), 0, static_cast<float>(row)}; }
  [[nodiscard]] constexpr bool OnBoard() const { return Board::Contains(column, row); }
  [[nodiscard]] constexpr bool Inner() const {
    return Board::Contains(column - 1, row - 1) && Board::Contains(column + 1, row + 1);
  }
  [[nodiscard]] constexpr int Index() const { return row * Board::kColumns + column; }

  constexpr MapCell operator+(MapCell step) const { return {column + step.column, row + step.row}; }
  constexpr MapCell operator-(MapCell step) const { return {column - step.column, row - step.row}; }
  constexpr MapCell operator-() const { return {-column, -row}; }
  bool operator==(const MapCell&) const = default;
};

inline constexpr int kMapCellCount = Board::kColumns * Board::kRows;
inline constexpr std::array<MapCell, kMapCellCount> kMapCells = [] {
  std::array<MapCell, kMapCellCount> cells;
  for (int i = 0; i < kMapCellCount; ++i) cells[i] = {i % Board::kColumns, i / Board::kColumns};
  return cells;
}();

/// North is +z, away from the camera, and the top of a map's text.
namespace Compass {
inline constexpr MapCell kNorth{0, 1};
inline constexpr MapCell kEast{1, 0};
inline constexpr MapCell kSouth{0, -1};
inline constexpr MapCell kWest{-1, 0};
inline constexpr std::array kAll{kNorth, kEast, kSouth, kWest};
}  // namespace Compass

/// Where the battle camera stands.
inline constexpr Vec3 kBoardEye{0, 47.3f, -33.6f};
/// The point of the lower floor that `point` hides from there.
inline Vec3 FloorBehind(Vec3 point) {
  return kBoardEye + (point - kBoardEye) * Fraction(kBoardEye.y - Board::kLowerY, kBoardEye.y - point.y);
}

enum class MapPiece : std::uint8_t { Floor, Wall, Strip, Platform, Ladder, Bridge, Stair, Slide };

/// What stands in one cell.
struct MapTile {
  static constexpr float kSlabThickness = 0.2f;

  MapPiece piece = MapPiece::Floor;
  /// Uphill on a ramp or a strip; lengthwise on a ladder or a bridge.
  MapCell heading = Compass::kNorth;

  [[nodiscard]] bool Is(MapPiece kind) const { return piece == kind; }
  [[nodiscard]] bool IsRamp() const { return Is(MapPiece::Stair) || Is(MapPiece::Slide); }
  [[nodiscard]] bool IsWedge() const { return IsRamp() || Is(MapPiece::Strip); }
  /// A slab that is left only along its axis.
  [[nodiscard]] bool IsSpan() const { return Is(MapPiece::Ladder) || Is(MapPiece::Bridge); }
  [[nodiscard]] bool IsSlab() const { return Is(MapPiece::Platform) || IsSpan(); }
  [[nodiscard]] bool HasUpperFloor() const { return Is(MapPiece::Wall) || IsSlab(); }
  [[nodiscard]] bool HasLowerFloor() const { return Is(MapPiece::Floor) || IsSlab(); }
  /// Whether a walker on top of it may step off that way.
  [[nodiscard]] bool OpensToward(MapCell step) const {
    return HasUpperFloor() && (!IsSpan() || step == heading || step == -heading);
  }
};

/// The pieces of one board. It is written as a block of text, north at the top, in which spaces do not count:
///
///   .  floor      #  wall      ~  strip      o  platform      - |  ladder      = I  bridge
///   ^ v < >  stair, pointing uphill          n s w e  slide, by the side of its top
///
/// A block smaller than the board is centred on it, with floor all round.
class MapLayout {
 public:
  /// Off the board there is bare floor.
  [[nodiscard]] MapTile At(MapCell cell) const { return cell.OnBoard() ? _tiles[cell.Index()] : MapTile{}; }

 private:
  friend void Read(const Value& value, MapLayout& layout);

  std::array<MapTile, kMapCellCount> _tiles;
};

}  // namespace tt
