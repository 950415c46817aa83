/*
 * Builds a whole board as one mesh in three passes over the cells: floors, then the pieces that
 * stand on them, then the kerb round the rim. Before each pass the mason is given the shade
 * function for what follows, so a piece moved to another pass is lit differently. WorkIn sets the
 * frame of a cell and heading, and the coordinates after it are read in that frame until the next
 * call. Random choices come from the dice of the one seeded mason, so an added or reordered draw
 * alters the ones after it.
 */
#include "battle/scenery/board_mesh.h"

#include <glm/common.hpp>

#include "battle/scenery/mason.h"

namespace tt {
namespace {

// Pieces are built round their cell's centre, with +z along their heading, and a hair below the colliders' tops, so
// that what is drawn lying on those shows.
constexpr float kFloorY = Board::kLowerY - 0.02f;
constexpr float kTopY = Board::kUpperY - 0.03f;
constexpr float kHalf = Board::kCell / 2;
constexpr Vec2 kPanel{Board::kCell};

/// Walkers begin to climb this far from the middle of a ramp's cell, well before its wedge.
constexpr float kStairFootZ = -1.8f;
constexpr float kSlideFootZ = -1.5f;
constexpr int kStairSteps = 6;
constexpr float kRampWidth = 1.5f;
constexpr float kChevronPoint = 0.26f;
// Half the width, 0.12, taken from 0.87 leaves 0.75, which is half of kRampWidth: the cheeks touch
// the ramp's edges without a gap.
constexpr float kCheekX = 0.87f;
constexpr float kCheekWidth = 0.24f;

/// How dark the floor is at the foot of a wall, and how far the shade reaches.
constexpr float kCornerLight = 0.66f;
constexpr float kCornerReach = 1.1f;
/// What stands on the floor is this dark at its foot, and brightens all the way up, which makes it look tall.
constexpr float kFootLight = 0.58f;

class BoardBuilder {
 public:
  BoardBuilder(const MapLayout& layout, const Theme& theme, const Landscape& landscape, std::uint64_t seed)
      : _layout(layout), _theme(theme), _trim(theme.trim), _landscape(landscape), _mason(seed) {}

  Mesh Build() {
    _mason.SetShade([this](Vec3 point) { return FloorLight(point); });
    for (const MapCell cell : kMapCells) LayFloor(cell);
    // Height sets the light: 0.58 at the lower floor, 0.79 half way up and 1 at kTopY.
    _mason.SetShade(
        [](Vec3 point) { return Lerp(kFootLight, 1, (point.y - Board::kLowerY) / (kTopY - Board::kLowerY)); });
    for (const MapCell cell : kMapCells) RaisePiece(cell);
    _mason.SetShade([](Vec3) { return 1.f; });
    for (const MapCell cell : kMapCells) LayKerb(cell);
    return _mason.Take();
  }

 private:
  void WorkIn(MapCell cell, MapCell heading) { _mason.WorkIn({cell.Centre(), LookRotation(heading.Direction())}); }

  static float Checker(const Paving& paving, MapCell cell) {
    return (cell.column + cell.row) % 2 == 0 ? 1 : 1 - paving.checker;
  }

  // Finds the distance to the nearest cell without a lower floor, among the point's own cell and
  // its eight neighbours. Subtracting half a cell on each axis and clamping at zero measures to
  // the cell's edge, not its centre. A distance of 0.55 is half of kCornerReach and gives 0.83;
  // when no such cell is near, the starting value stands and gives 1.
  [[nodiscard]] float FloorLight(Vec3 point) const {
    const MapCell here{Board::ColumnAt(point.x), Board::RowAt(point.z)};
    float nearest = kCornerReach;
    for (int i = 0; i < 9; ++i) {
      const MapCell cell = here + MapCell{i % 3 - 1, i / 3 - 1};
      if (_layout.At(cell).HasLowerFloor()) continue;
      nearest = std::min(nearest, Length(glm::max(glm::abs(Level(point) - cell.Centre()) - kHalf, kZero)));
    }
    return Lerp(kCornerLight, 1, nearest / kCornerReach);
  }

  void LayFloor(MapCell cell) {
    if (_layout.At(cell).Is(MapPiece::Wall)) return;
    const Paving& paving = _landscape.OnTrail(cell.Centre()) ? _theme.lane : _theme.floor;
    // The heading only varies the look: the panel is square and as wide as the cell, so it covers
    // it whichever way it is turned.
    WorkIn(cell, _mason.Dice().Pick(Compass::kAll));
    _mason.Pave(paving, kUp * kFloorY, kPanel, Checker(paving, cell));
  }

  void LayKerb(MapCell cell) {
    constexpr float kWidth = 0.7f;
    constexpr float kY = Board::kLowerY + 0.1f;
    for (const MapCell side : Compass::kAll) {
      if ((cell + side).OnBoard()) continue;
      WorkIn(cell, side);
      // Half the kerb's width is added to half a cell, so the stone's inner side lies flush with
      // the board's edge.
      const float out = kHalf + kWidth / 2;
      _mason.Stone({0, kY, out}, {Board::kCell, 0.8f, kWidth}, Shaded(_trim.kerb, _mason.Dice().Float(0.94f, 1.04f)),
                   0.1f);
      // The quarter turn picks the neighbour on the local +x side. Side {0, 1} turns to {1, 0},
      // and {1, 0} to {0, -1}, so of the two open sides at a corner only one finds this neighbour
      // off the board too, and the corner gets a single stone.
      if (!(cell + MapCell{side.row, -side.column}).OnBoard()) {
        _mason.Stone({out + 0.1f, kY + 0.25f, out + 0.1f}, {1, 1, 1}, _trim.coping, 0.14f);
      }
    }
  }

  void RaisePiece(MapCell cell) {
    const MapTile tile = _layout.At(cell);
    WorkIn(cell, tile.heading);
    switch (tile.piece) {
      case MapPiece::Floor:
        return;
      case MapPiece::Wall:
        return RaiseWall(cell);
      case MapPiece::Strip:
        return HeapRubble();
      case MapPiece::Platform:
        return RaisePlatform(cell);
      case MapPiece::Ladder:
        return LayLadder();
      case MapPiece::Bridge:
        return LayBridge();
      case MapPiece::Stair:
        if (tile.heading == Compass::kSouth) LayApron(_trim.stair, Shaded(_trim.stair, 0.6f), 0);
        return RaiseStair();
      case MapPiece::Slide:
        if (tile.heading == Compass::kSouth) LayApron(_trim.slide, {}, kChevronPoint);
        return RaiseSlide();
    }
  }

  /// Whether the upper floor goes on across that side of a cell, or down a ramp.
  [[nodiscard]] bool LeadsOn(MapCell cell, MapCell side) const {
    const MapTile next = _layout.At(cell + side);
    // A ramp climbs along its heading, so one lying across `side` meets this cell with its high
    // end only when it heads back this way.
    return next.OpensToward(side) || (next.IsRamp() && next.heading == -side);
  }

  void RaiseWall(MapCell cell) {
    constexpr float kCopingHeight = 0.26f;
    constexpr float kCopingWidth = 0.42f;
    constexpr float kFaceHeight = Board::kCell - kCopingHeight + 0.1f;
    // Laid before the loop, which turns the frame to each side in turn.
    _mason.Pave(_theme.wallTop, kUp * kTopY, kPanel, Checker(_theme.wallTop, cell));
    for (const MapCell side : Compass::kAll) {
      const MapTile next = _layout.At(cell + side);
      if (next.Is(MapPiece::Wall)) continue;
      WorkIn(cell, side);
      // Copings cross at a corner, so those of the two axes differ in height.
      const float top = Board::kUpperY + (LeadsOn(cell, side) ? -0.02f : 0.04f) + (side.row == 0 ? 0 : 0.01f);
      // The height given to Stone is that of its top. Where the way leads on, that is 0.02 or 0.01
      // below the upper floor, so the coping does not stick up in the path; elsewhere it is 0.04
      // or 0.05 above.
      _mason.Stone({0, top, kHalf - 0.07f}, {Board::kCell + 0.2f, kCopingHeight, kCopingWidth}, _trim.coping);
      if (next.Is(MapPiece::Strip) && side == Compass::kNorth) continue;
      const Vec3 foot = cell.Centre(kFloorY - 0.05f) + side.Direction() * kHalf;
      // In this frame local z points up and local y points out of the wall, so Pave, which
      // otherwise lays a floor, makes an upright face. The panel is pushed out by its relief and
      // centred half its height above the foot.
      _mason.WorkIn({foot, LookRotation(kUp, side.Direction())});
      _mason.Pave(_theme.wallFace, {0, _theme.wallFace.relief, kFaceHeight / 2}, {Board::kCell, kFaceHeight});
    }
  }

  void HeapRubble() {
    constexpr int kBoulders = 8;
    _mason.Profile({{-kHalf, kFloorY}, {kHalf, kFloorY}, {kHalf, kTopY - 0.1f}}, 0, Board::kCell,
                   {Shaded(_trim.rubble, 0.8f)});
    for (int i = 0; i < kBoulders; ++i) {
      // Two rows of four: `i % 4` spreads each row from -0.75 to 0.75 in steps of 0.5. The first
      // four lie low on the heap and the rest higher, and since the height follows `along`, the
      // boulders climb with the wedge.
      const float across = Lerp(-0.75f, 0.75f, static_cast<float>(i % 4) / 3);
      const float along = i < kBoulders / 2 ? _mason.Dice().Float(-0.8f, -0.4f) : _mason.Dice().Float(-0.1f, 0.55f);
      _mason.Boulder({across, along + 0.05f, along}, _mason.Dice().Float(0.45f, 0.68f), _trim.rubble);
    }
  }

  /// The two side walls of a ramp whose slope begins at `foot`, standing `lip` above it.
  void RaiseCheeks(float foot, float lip, const Paint& paint) {
    const float head = foot + Board::kCell;
    for (const float x : {-kCheekX, kCheekX}) {
      _mason.Profile({{foot - 0.1f, kFloorY},
                      {kHalf, kFloorY},
                      {kHalf, kTopY + lip},
                      {head - 0.1f, kTopY + lip},
                      {foot - 0.1f, kFloorY + lip}},
                     x, kCheekWidth, paint);
    }
  }

  /// A ramp that falls away from the camera is hardly seen, so its pattern goes on flat over the cell at its foot:
  /// treads for a stair, and with `point` chevrons for a slide.
  void LayApron(Color color, Color mark, float point) {
    constexpr float kY = kFloorY + 0.012f;
    constexpr float kEndZ = -2.8f;
    constexpr float kX = kRampWidth / 2;
    // The sheet lies 0.012 above the floor and its marks another 0.008 above that, because flat
    // faces in one plane would flicker against each other.
    _mason.Face({{-kX, kY, kEndZ}, {-kX, kY, -kHalf}, {kX, kY, -kHalf}, {kX, kY, kEndZ}}, {color});
    for (const float tip : {kEndZ + 0.15f, kEndZ + 0.55f, kEndZ + 0.95f}) {
      Chevron([&](float x, float z) { return Vec3{x, kY + 0.008f, z}; }, tip, point, {mark});
    }
  }

  /// A stripe across a ramp whose ends trail `point` behind its tip; `on` gives the surface at an x and a z.
  void Chevron(const std::function<Vec3(float, float)>& on, float tip, float point, const Paint& paint) {
    constexpr float kX = 0.55f;
    constexpr float kBand = 0.18f;
    // The ends lie further along +z, which is uphill, so the tip points down the ramp. A `point`
    // of 0 leaves a straight bar, which serves as a tread.
    const float ends = tip + point;
    _mason.Face(
        {on(0, tip), on(-kX, ends), on(-kX, ends + kBand), on(0, tip + kBand), on(kX, ends + kBand), on(kX, ends)},
        paint);
  }

  void RaiseStair() {
    constexpr float kStep = Board::kCell / kStairSteps;
    for (int i = 0; i < kStairSteps; ++i) {
      const float front = kStairFootZ + (static_cast<float>(i) + 0.5f) * kStep;
      // The last step is stretched to the cell's edge, so that it meets the upper floor.
      const float back = i + 1 < kStairSteps ? front + kStep : kHalf;
      // One step length serves as both depth and rise: the last step's top is at kTopY and the
      // first lies five rises below it.
      const float top = kTopY - static_cast<float>(kStairSteps - 1 - i) * kStep;
      const float middle = (front + back) / 2;
      _mason.Stone({0, top - 0.08f, middle}, {kRampWidth, top - 0.08f - kFloorY, back - front},
                   Shaded(_trim.stair, 0.62f), 0);
      // The tread is 0.09 thick and the block under it ends 0.08 below the tread's top, so they
      // overlap by 0.01 and show no gap.
      _mason.Stone({0, top, middle - 0.02f}, {kRampWidth + 0.1f, 0.09f, back - front + 0.04f},
                   Shaded(_trim.stair, i % 2 == 0 ? 0.86f : 1), 0.04f);
    }
    RaiseCheeks(kStairFootZ + 0.2f, 0.3f, {Shaded(_trim.coping, 0.9f)});
    for (const float x : {-kCheekX, kCheekX}) {
      _mason.Stone({x, kTopY + 0.5f, kHalf - 0.25f}, {0.44f, 0.5f, 0.44f}, _trim.coping, 0.08f);
      _mason.Stone({x, kFloorY + 0.55f, kStairFootZ + 0.2f}, {0.44f, 0.55f, 0.44f}, _trim.coping, 0.08f);
    }
  }

  void RaiseSlide() {
    constexpr float kHeadZ = kSlideFootZ + Board::kCell;
    _mason.Profile({{kSlideFootZ, kFloorY}, {kHalf, kFloorY}, {kHalf, kTopY}, {kHeadZ, kTopY}}, 0, kRampWidth + 0.1f,
                   {.color = _trim.slide, .shine = 0.2f});
    RaiseCheeks(kSlideFootZ, 0.22f, {.color = Shaded(_trim.slide, 0.66f), .shine = 0.3f});

    // Chevrons point the one way that it can be taken.
    const Paint mark{.color = Lerp(_trim.slide, Color{}, 0.85f), .glow = 0.3f};
    // Follows the slope of the wedge above, raised 0.02 so that the marks are not buried in it.
    const auto on = [](float x, float z) {
      return Vec3{x, Lerp(kFloorY, kTopY, (z - kSlideFootZ) / Board::kCell) + 0.02f, z};
    };
    for (const float tip : {-1.25f, -0.65f, -0.05f, kHeadZ + 0.02f}) Chevron(on, tip, kChevronPoint, mark);
  }

  void RaisePlatform(MapCell cell) {
    constexpr float kEdge = kHalf - 0.1f;
    _mason.Pave(_theme.deck, kUp * kTopY, kPanel);
    for (const MapCell side : Compass::kAll) {
      if (_layout.At(cell + side).Is(MapPiece::Platform)) continue;
      WorkIn(cell, side);
      const float top = Board::kUpperY + (LeadsOn(cell, side) ? -0.02f : 0.05f);
      _mason.Stone({0, top, kEdge}, {Board::kCell, 0.3f, 0.26f}, _trim.timber, 0.03f);
      // Against a wall the rim is kept, but there is no open side to hold up, so posts and braces
      // are left out.
      if (_layout.At(cell + side).Is(MapPiece::Wall)) continue;
      const bool corner = !_layout.At(cell + MapCell{side.row, -side.column}).Is(MapPiece::Platform);
      // Each side sets only the post at its +x end, and the other end falls to the next cell or
      // the next side round. At a corner the post is drawn in by 0.1 to stand under the rim;
      // otherwise it stands on the line between two cells.
      const float x = corner ? kEdge : kHalf;
      _mason.Box({x, 0.08f, kEdge}, {0.28f, 2.25f, 0.28f}, Shaded(_trim.timber, 0.9f));
      _mason.Stone({x, kFloorY + 0.2f, kEdge}, {0.5f, 0.2f, 0.5f}, _trim.kerb);
      _mason.Pole({x, 0.05f, kEdge}, {x - 0.7f, 0.75f, kEdge}, 0.18f, _trim.timber);
      _mason.Pole({-x, 0.05f, kEdge}, {0.7f - x, 0.75f, kEdge}, 0.18f, _trim.timber);
    }
  }

  void LayLadder() {
    constexpr float kRailX = 0.58f;
    for (const float x : {-kRailX, kRailX})
      _mason.Box({x, kTopY - 0.05f, 0}, {0.18f, 0.22f, Board::kCell}, _trim.timber);
    for (const float z : {-0.75f, -0.25f, 0.25f, 0.75f}) {
      // The rungs reach 0.2 past the centre line of each rail.
      _mason.Stone({0, kTopY, z}, {2 * kRailX + 0.4f, 0.12f, 0.2f}, _trim.rope, 0.03f);
    }
  }

  void LayBridge() {
    constexpr float kRailX = 0.72f;
    constexpr float kRailY = kTopY + 0.42f;
    // Planks 0.36 deep at a spacing of 0.4 leave gaps of 0.04.
    for (const float z : {-0.8f, -0.4f, 0.f, 0.4f, 0.8f}) {
      const Color plank = _mason.Dice().Pick(_theme.deck.colors);
      _mason.Stone({_mason.Dice().Float(-0.04f, 0.04f), kTopY, z}, {2 * kRailX, 0.1f, 0.36f}, plank, 0.03f);
    }
    for (const float x : {-kRailX, kRailX}) {
      _mason.Box({x, kTopY - 0.1f, 0}, {0.16f, 0.24f, Board::kCell}, _trim.timber);
      _mason.Stone({x, kRailY + 0.1f, 0}, {0.2f, 0.6f, 0.2f}, _trim.timber, 0.02f);
      // The rope falls 0.16 from the middle post to either edge of the cell, so the ropes of two
      // bridge cells in a row meet at one height.
      for (const float end : {-kHalf, kHalf}) _mason.Pole({x, kRailY, 0}, {x, kRailY - 0.16f, end}, 0.11f, _trim.rope);
    }
  }

  const MapLayout& _layout;
  const Theme& _theme;
  const Trim& _trim;
  const Landscape& _landscape;
  Mason _mason;
};

}  // namespace

Mesh BuildBoardMesh(const MapLayout& layout, const Theme& theme, const Landscape& landscape, std::uint64_t seed) {
  return BoardBuilder(layout, theme, landscape, seed).Build();
}

}  // namespace tt
