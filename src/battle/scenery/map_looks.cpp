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

void Show(Node& node, Mesh mesh) { node.Add<MeshView>().SetMesh(Shared(std::move(mesh))); }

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

struct MapLooks::Parts {
  Mesh board;
  Mesh ground;
  std::vector<PlacedProp> props;
  std::vector<PlacedProp> garnish;
};

MapLooks::Parts MapLooks::Build() const {
  // The two take about as long as each other, and only read.
  std::future<Mesh> ground = std::async(std::launch::async, [this] { return _landscape.Build(_theme.soil); });
  Mesh board = BuildBoardMesh(_layout, _theme, _landscape, _seed);
  return {std::move(board), ground.get(), PlaceProps(_props, _scatter, _landscape, _theme.soil, RandomStream(_seed)),
          PlaceGarnish(_garnish, _layout, RandomStream(_seed))};
}

void MapLooks::OnCreate() {
  Parts parts = Build();
  Show(*_boardNode, std::move(parts.board));
  Show(*_groundNode, std::move(parts.ground));
  Show(*_propsNode, parts.props);
  Show(*_garnishNode, parts.garnish);
}

Subject MapLooks::Portray(const NodePlan& environment) {
  MapLooks looks;
  const auto take = [&](std::string_view key, auto& field) { field = environment.Written("MapLooks", key).Or(field); };
  Read(environment.Written("MapLooks", "_theme"), looks._theme);
  take("_scatter", looks._scatter);
  take("_garnish", looks._garnish);
  take("_layout", looks._layout);
  take("_landscape", looks._landscape);
  take("_props", looks._props);
  take("_seed", looks._seed);

  Parts parts = looks.Build();
  MeshBuilder props;
  for (const auto* list : {&parts.props, &parts.garnish}) {
    for (const PlacedProp& prop : *list) props.Add(*prop.model->mesh, prop.pose.Matrix());
  }
  for (const NodePlan& child : environment.children) {
    // Moving props. A model's view is written where its `model` key is.
    const auto view = std::ranges::find(child.behaviours, "ModelView", &BehaviourPlan::key);
    if (view != child.behaviours.end()) props.Add(view->where.As<const Model*>()->Still(), child.pose.Matrix());
  }
  return {{Shared(std::move(parts.board)), Shared(std::move(parts.ground)), Shared(props.Take())},
          environment.Written("Lighting", "_daylight").As<Daylight>(),
          kPictureFocus};
}

}  // namespace tt
