/*
 * Lays out the squares that show where an archaeologist can place cards. The area creates a
 * diamond of grid cells once, then moves it as a whole; each cell looks down from its hanging
 * height and shows a square on the floor, on an upper slab or on both. The cells at the two ends
 * of a ramp are recoloured last, because showing a square resets its colour.
 */
#include "squad/placing_range.h"

#include "core/layer_mask_manager.h"
#include "core/my_const.h"
#include "engine/describe.h"
#include "engine/paths.h"
#include "engine/physics.h"
#include "engine/view.h"
#include "units/road.h"

namespace tt {
namespace {

/// A range hangs at this height, and looks down from there to the lower floor.
constexpr float kLayHeight = 2;
/// How far a square floats over its ground.
constexpr float kLift = 0.01f;
constexpr float kLadderLift = 0.08f;
constexpr Vec2 kFloorSquare{2.1f};
constexpr Vec2 kSmallSquare{1.2f};
constexpr float kBridgeSquareWidth = 0.6f;

/// Whether the piece in front of a floor cell leaves it in view.
bool IsInView(Vec3 cell) {
  const Vec3 floor = WithY(cell, Board::kLowerY + kLift);
  // The line climbs from the floor toward negative z. Ladders and stairs do not count as cover.
  const std::optional<Hit> hit = CastLine(floor, floor + Vec3(0, 2 + kLift, -2), LayerMaskManager::_Env_2);
  return !hit || hit->node->HasTag(MyConst::TagAerialLadder) || hit->node->HasTag(MyConst::TagStair);
}

}  // namespace

TT_DESCRIBE(ArcAreaGrid) {
  TT_REQUIRED(_spiteRender);
  TT_REQUIRED(_SmallTiles);
  TT_REQUIRED(_orColor);
  TT_REQUIRED(_RadColor);
}

void ArcAreaGrid::SetPlacePos() {
  GridsDisappear();
  const Vec3 cell = node().Position();
  // The ray is just long enough to reach the lower floor from the hanging height, so the node must
  // already hang there.
  const auto ground = CastRay(cell, kDown, kLayHeight - Board::kLowerY, LayerMaskManager::_Env_2);
  if (!ground || !Board::IsInner(cell)) return;
  const Road road = RoadOf(*ground->node);
  if (road == Road::Wall) return Show(*_spiteRender, ground->point.y + kLift, kSmallSquare);
  // A slab can give two squares, its own and one on the floor below, if that floor is in view.
  if (IsUpperFloor(road)) ShowOnSlab(*ground->node);
  const bool hasFloor = IsUpperFloor(road) || ground->node->HasTag(MyConst::TagPlane);
  if (hasFloor && IsInView(cell)) Show(*_spiteRender, Board::kLowerY + kLift, kFloorSquare);
}

void ArcAreaGrid::ShowOnSlab(const Node& slab) const {
  if (slab.GetName() == MyConst::Bridge) {
    // The narrow side lies across the bridge: one facing along z gets 0.6 by 1.2, and one facing
    // along x gets 1.2 by 0.6.
    Vec2 size = kSmallSquare;
    (slab.Forward().x == 0 ? size.x : size.y) = kBridgeSquareWidth;
    return Show(*_SmallTiles, Board::kUpperY + kLift, size);
  }
  Show(*_SmallTiles, Board::kUpperY + (slab.HasTag(MyConst::TagAerialLadder) ? kLadderLift : kLift), kSmallSquare);
}

void ArcAreaGrid::Show(Sprite& square, float height, Vec2 size) const {
  // Offsets count from the hanging height of 2, so a square meant for 0.01 gets -1.99.
  square._offset = (height - kLayHeight) * kUp;
  square._size = size;
  square._color = _orColor;
  square.SetEnabled(true);
}

void ArcAreaGrid::GridsDisappear() {
  _spiteRender->SetEnabled(false);
  _SmallTiles->SetEnabled(false);
}

void ArcAreaGrid::UnPlaceArea(Vec3 cell) {
  // Height is ignored here. Where a cell shows two squares, the upper one takes the colour.
  if (Length(Level(cell - node().Position())) > 0.5f) return;
  (_SmallTiles->Enabled() ? _SmallTiles : _spiteRender)->_color = _RadColor;
}

TT_DESCRIBE(ArcPlaneArea) {
  TT_REQUIRED(_arcId);
  TT_REQUIRED(_grid);
}

void ArcPlaneArea::OnCreate() {
  const int reach = Reach();
  for (int row = -reach; row <= reach; ++row) {
    // Rows narrow away from the middle: a reach of 2 gives 1, 3, 5, 3 and 1 cells, 13 in all.
    const int width = reach - std::abs(row);
    for (int column = -width; column <= width; ++column) {
      Node& grid = _grid.Get().Instantiate(&node());
      grid.SetLocalPosition(Board::kCell * Vec3(column, 0, row));
      AreaGrids.push_back(grid.Get<ArcAreaGrid>());
    }
  }
}

void ArcPlaneArea::SetPos(Vec3 centre) {
  _canPlace = true;
  node().SetPosition(WithY(centre, kLayHeight));
  for (ArcAreaGrid* grid : AreaGrids) grid->SetPlacePos();

  // One cell more than the reach, since a ramp just outside the diamond can have an end inside it.
  const float radius = Board::kCell * static_cast<float>(Reach() + 1);
  for (const Node* piece : BodiesInSphere(Centre(), radius, Layer::Env)) {
    if (!IsRamp(RoadOf(*piece))) continue;
    for (ArcAreaGrid* grid : AreaGrids) {
      grid->UnPlaceArea(piece->Position() + Board::kCell * piece->Forward());
      grid->UnPlaceArea(piece->Position() - Board::kCell * piece->Forward());
    }
  }
}

void ArcPlaneArea::GridsDisappear() {
  _canPlace = false;
  for (ArcAreaGrid* grid : AreaGrids) grid->GridsDisappear();
}

}  // namespace tt
