/*
 * Gathers in one walk what a frame has to draw. Gather starts AddTree at the root, which takes a
 * node's behaviours before its children and sorts the live ones into the list; AddView does the
 * same for the kinds of view. Flats, particles, cameras and materials are kept as bare pointers,
 * so the list must not outlive the objects of the scene.
 */
#include "platform/draw_list.h"

#include "engine/camera.h"
#include "engine/mesh_view.h"
#include "engine/model.h"
#include "engine/model_view.h"
#include "engine/particles.h"
#include "engine/world.h"

namespace tt {
namespace {

void AddView(View& view, DrawList& list) {
  MeshDraw draw{nullptr, {}, &view.GetMaterial(), view.node().GetLayer(), view.CastsShadows()};
  if (const auto* flat = As<FlatView>(&view)) {
    list.flats.push_back(flat);
  } else if (const auto* particles = As<Particles>(&view)) {
    list.particles.push_back(particles);
  } else if (const auto* built = As<MeshView>(&view)) {
    draw.mesh = built->GetMesh();
    draw.placements = {view.node().WorldPose().Matrix()};
  } else if (const auto* figure = As<ModelView>(&view); figure != nullptr && figure->GetModel() != nullptr) {
    // The assets keep a model for good, so this pointer needs no owner.
    draw.mesh = std::shared_ptr<const Mesh>(std::shared_ptr<void>(), &figure->GetModel()->mesh);
    draw.figure = true;
    figure->BoneMatrices(draw.placements);
  }
  // A view with no mesh to show, such as a figure without a model, adds nothing.
  if (draw.mesh) list.meshes.push_back(std::move(draw));
}

void AddTree(const Node& node, DrawList& list) {
  for (const auto& behaviour : node.Behaviours()) {
    if (!behaviour->Live()) continue;
    if (auto* view = As<View>(behaviour.get())) {
      AddView(*view, list);
    } else if (const auto* lighting = As<Lighting>(behaviour.get())) {
      // If several are live, the last in the tree wins.
      list.daylight = lighting->_daylight;
    } else if (const auto* camera = As<Camera>(behaviour.get()); camera != nullptr && camera->Target()) {
      list.filming.push_back(camera);
    }
  }
  for (const auto& child : node.Children()) {
    // An inactive child takes its whole branch out of the picture; the root itself is not tested.
    if (child->ActiveSelf()) AddTree(*child, list);
  }
}

}  // namespace

DrawList DrawList::Gather(const Node& root) {
  DrawList list;
  list.time = TheWorld().Time();
  AddTree(root, list);
  return list;
}

Eye Eye::Of(const Camera& camera) {
  return {camera.node().WorldPose(), camera.ViewProjection(), camera._layers, camera._clearColor};
}

}  // namespace tt
