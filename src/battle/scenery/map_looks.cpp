/*
 * Turns a map's template into what is seen of it: terrain meshes for the board and ground, and
 * placed models for props and garnishes. In play, OnCreate sets up the props and empty terrain
 * views once, and OnEnable and OnDisable fill and clear those views. Portray takes the same
 * building steps from a plan, without any nodes, to make a picture. Both start their random
 * streams from the seed, so picture and map agree.
 */
#include "battle/scenery/map_looks.h"

#include <future>

#include "battle/scenery/board_mesh.h"
#include "engine/describe.h"
#include "engine/mesh_view.h"
#include "engine/model.h"
#include "engine/subject.h"
#include "engine/template.h"

namespace tt {
namespace {

const Name kProp{"Prop"};
/// A picture of a map holds its board, and so the nearest landmarks too.
constexpr Bounds kPictureFocus{{-18, -2, -16}, {18, 2, 16}};

const SubjectKind kMapSubject("map", [](const std::string& path) -> std::optional<Subject> {
  const Template* environment = Template::Find(path);
  return environment != nullptr ? std::optional(MapLooks::Portray(environment->Plan())) : std::nullopt;
});

std::shared_ptr<const Mesh> Shared(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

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

struct MapLooks::Terrain {
  std::shared_ptr<const Mesh> board;
  std::shared_ptr<const Mesh> ground;
};

// The ground is built on another thread while this one builds the board, so no field may change
// until both are done. Should the board throw, the future's destructor still waits for the thread
// that reads `this`.
MapLooks::Terrain MapLooks::BuildTerrain() const {
  // The two take about as long as each other, and only read.
  std::future<Mesh> ground = std::async(std::launch::async, [this] { return _landscape.Build(_theme.soil); });
  return {Shared(BuildBoardMesh(_layout, _theme, _landscape, _seed)), Shared(ground.get())};
}

// Each call starts a new stream from the seed, so the result does not depend on what was built
// before, and garnishes do not shift when the props change.
std::vector<PlacedProp> MapLooks::Props() const {
  return PlaceProps(_props, _scatter, _landscape, _theme.soil, RandomStream(_seed));
}

std::vector<PlacedProp> MapLooks::Garnishes() const { return PlaceGarnish(_garnish, _layout, RandomStream(_seed)); }

void MapLooks::OnCreate() {
  // These views have to exist before OnEnable, which fetches them without a check.
  _boardNode->Add<MeshView>();
  _groundNode->Add<MeshView>();
  Show(*_propsNode, Props());
  Show(*_garnishNode, Garnishes());
}

void MapLooks::OnEnable() {
  const Terrain terrain = BuildTerrain();
  _boardNode->Get<MeshView>()->SetMesh(terrain.board);
  _groundNode->Get<MeshView>()->SetMesh(terrain.ground);
}

void MapLooks::OnDisable() {
  for (const Node* part : {_boardNode, _groundNode}) part->Get<MeshView>()->SetMesh(nullptr);
}

Subject MapLooks::Portray(const NodePlan& environment) {
  // This one is put on no node: its node pointers stay null, so only the building methods that
  // leave them alone may be called on it.
  MapLooks looks;
  // A key that the plan leaves out keeps the field's default. The theme, which is required, is
  // read without such a fallback.
  const auto take = [&](std::string_view key, auto& field) { field = environment.Written("MapLooks", key).Or(field); };
  Read(environment.Written("MapLooks", "_theme"), looks._theme);
  take("_scatter", looks._scatter);
  take("_garnish", looks._garnish);
  take("_layout", looks._layout);
  take("_landscape", looks._landscape);
  take("_props", looks._props);
  take("_seed", looks._seed);

  const Terrain terrain = looks.BuildTerrain();
  // Everything that stands on the terrain is merged into one mesh, with each pose worked into it.
  MeshBuilder props;
  for (const auto& list : {looks.Props(), looks.Garnishes()}) {
    for (const PlacedProp& prop : list) props.Add(*prop.model->mesh, prop.pose.Matrix());
  }
  // Only direct children are searched, so a child's own pose is enough to place its model.
  for (const NodePlan& child : environment.children) {
    // Moving props. A model's view is written where its `model` key is.
    const auto view = std::ranges::find(child.behaviours, "ModelView", &BehaviourPlan::key);
    if (view != child.behaviours.end()) props.Add(view->where.As<const Model*>()->Still(), child.pose.Matrix());
  }
  return {{terrain.board, terrain.ground, Shared(props.Take())},
          environment.Written("Lighting", "_daylight").As<Daylight>(),
          kPictureFocus};
}

}  // namespace tt
