#include "battle/scenery/map_looks.h"

#include "battle/scenery/board_mesh.h"
#include "engine/describe.h"
#include "engine/mesh_view.h"

namespace tt {
namespace {

const Name kProp{"Prop"};

void Show(Node& node, Mesh mesh) { node.Add<MeshView>().SetMesh(std::make_shared<const Mesh>(std::move(mesh))); }

void Show(Node& parent, const std::vector<PlacedProp>& props) {
  for (const PlacedProp& prop : props) {
    Node& node = parent.AddChild(kProp);
    node.SetLocalPose(prop.pose);
    node.Add<MeshView>().SetMesh(prop.model->mesh);
  }
}

}  // namespace

TT_DESCRIBE(MapLooks) {
  TT_REQUIRED(_theme);
  TT_FIELD(_scatter);
  TT_FIELD(_garnish);
  TT_FIELD(_layout);
  TT_FIELD(_landscape);
  TT_FIELD(_props);
  TT_FIELD(_seed);
  TT_REQUIRED(_boardNode);
  TT_REQUIRED(_groundNode);
  TT_REQUIRED(_propsNode);
  TT_REQUIRED(_garnishNode);
}

void MapLooks::OnCreate() {
  Show(*_boardNode, BuildBoardMesh(_layout, _theme, _landscape, _seed));
  Show(*_groundNode, _landscape.Build(_theme.soil));
  Show(*_propsNode, PlaceProps(_props, _scatter, _landscape, _theme.soil, RandomStream(_seed)));
  Show(*_garnishNode, PlaceGarnish(_garnish, _layout, RandomStream(_seed)));
}

}  // namespace tt
