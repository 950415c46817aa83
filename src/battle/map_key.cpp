// The template key `map`, which makes a template an environment: its value is a layout, and it adds a collider for
// every piece under the child "Bodies". Probes work to a tenth of a unit, so these sizes are rules, not looks.

#include "battle/map_layout.h"
#include "battle/scenery/map_looks.h"
#include "engine/physics.h"
#include "engine/template.h"

namespace tt {
namespace {

/// The collider of one kind of piece, about its node.
struct PieceBody {
  Name name;
  Name tag;
  Layer layer;
  Shape shape;
  float nodeY;
  Vec3 center;
  Vec3 size;
};

PieceBody Block(std::string_view name, Name tag, Layer layer, Shape shape) {
  return {Name(name), tag, layer, shape, 0, kZero, Vec3(Board::kCell)};
}

/// A box that hangs from its node, so that its top lies exactly at a floor's height.
PieceBody Sheet(std::string_view name, Name tag, Layer layer, float top, Vec3 size) {
  return {Name(name), tag, layer, Shape::Box, top, kDown * (size.y / 2), size};
}

PieceBody Slab(std::string_view name, Name tag) {
  return Sheet(name, tag, Layer::Env, Board::kUpperY, {Board::kCell, MapTile::kSlabThickness, Board::kCell});
}

PieceBody BodyOf(MapPiece piece) {
  switch (piece) {
    case MapPiece::Wall:
      return Block("Wall", TerrainTag::Wall, Layer::Env, Shape::Box);
    case MapPiece::Strip:
      return Block("Strip", TerrainTag::Forbid, Layer::Forbid, Shape::Wedge);
    case MapPiece::Stair:
      return Block("Stair", TerrainTag::Stair, Layer::Env, Shape::Wedge);
    case MapPiece::Slide:
      return Block("Slide", TerrainTag::Slide, Layer::Env, Shape::Wedge);
    case MapPiece::Platform:
      return Slab("Platform", TerrainTag::AirPlane);
    case MapPiece::Ladder:
      return Slab("Ladder", TerrainTag::AerialLadder);
    case MapPiece::Bridge:
      return Slab("Bridge", TerrainTag::AerialLadder);
    case MapPiece::Floor:
      break;
  }
  const Vec3 wholeBoard = Vec3{Board::kColumns, 1, Board::kRows} * Board::kCell;
  return Sheet("Floor", TerrainTag::Plane, Layer::Plane, Board::kLowerY, wholeBoard);
}

void AddBody(NodePlan& parent, MapTile tile, Vec3 place, const Value& where) {
  const PieceBody body = BodyOf(tile.piece);
  NodePlan& node = parent.children.emplace_back();
  node.name = body.name;
  node.tag = body.tag;
  node.layer = body.layer;
  node.pose = {WithY(place, body.nodeY), FromYaw(YawOf(tile.heading.Direction()))};
  node.Use("Body", where).setUps.emplace_back([body](Behaviour& made) {
    static_cast<Body&>(made).Reshape(body.shape, body.center, body.size);
  });
}

void ApplyMap(const Value& value, NodePlan& plan) {
  const auto layout = value.As<MapLayout>();
  plan.Use("LevelEnvData", value);
  for (BehaviourPlan& behaviour : plan.behaviours) {
    if (behaviour.kind == &MapLooks::StaticClass()) behaviour.Set("_layout", value);
  }

  NodePlan& bodies = plan.Child(Name("Bodies"));
  bodies.children.clear();
  AddBody(bodies, {MapPiece::Floor}, kZero, value);
  for (const MapCell cell : kMapCells) {
    if (!layout.At(cell).Is(MapPiece::Floor)) AddBody(bodies, layout.At(cell), cell.Centre(), value);
  }
}

const TemplateKey kMapKey("map", ApplyMap);

}  // namespace
}  // namespace tt
