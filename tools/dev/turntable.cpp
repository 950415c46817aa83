/*
 * Sets up a world of its own with a camera, daylight and a chequered floor, and takes pictures of
 * models in it. Stand adds a model, Run lets time pass while the renderer watches each step, and
 * Shoot aims the camera and captures.
 */
#include "dev/turntable.h"

#include "engine/camera.h"
#include "engine/lighting.h"
#include "engine/mesh_view.h"
#include "engine/model.h"
#include "engine/model_view.h"

namespace tt {
namespace {

constexpr float kCameraDistance = 40;

std::shared_ptr<const Mesh> ChequeredFloor() {
  constexpr int kReach = 40;
  MeshBuilder floor;
  for (int x = -kReach; x <= kReach; x += 2) {
    for (int z = -kReach; z <= kReach; z += 2) {
      const Vec3 middle(x, 0, z);
      const Vec3 corners[] = {middle + Vec3(-1, 0, -1), middle + Vec3(-1, 0, 1), middle + Vec3(1, 0, 1),
                              middle + Vec3(1, 0, -1)};
      // Both are even, so neighbours differ by 2 in the sum: (0, 0) and (2, 2) get the first
      // colour, (2, 0) the second.
      floor.AddFace(corners, {(x + z) % 4 == 0 ? Color{0.76f, 0.66f, 0.48f} : Color{0.72f, 0.62f, 0.45f}});
    }
  }
  return std::make_shared<const Mesh>(floor.Take());
}

View& AddFloor(Node& set, float shadowReach) {
  static const std::shared_ptr<const Mesh> mesh = ChequeredFloor();
  set.Add<Lighting>()._daylight = {.vignette = 0, .shadowReach = Vec2(shadowReach)};
  auto& floor = set.Add<MeshView>();
  floor.SetMesh(mesh);
  return floor;
}

}  // namespace

Turntable::Turntable(Renderer& renderer, float shadowReach)
    : _renderer(renderer),
      _camera(_world.Root().AddChild(Name("Camera")).Add<Camera>()),
      _floor(AddFloor(_world.Root().AddChild(Name("Set")), shadowReach)) {}

Node& Turntable::Stand(const Model& model, Vec3 place, float yaw) {
  Node& node = _world.Root().AddChild(Name("Model"));
  node.SetLocalPose({place, FromYaw(yaw)});
  ModelView::AddTo(node, model);
  return node;
}

void Turntable::TintFloor(Color tint) { _floor.GetMaterial().Set(MaterialKey::Tint, tint); }

void Turntable::Run(float seconds) {
  // Long times are cut into steps of at most kMaxStep, the last taking the rest.
  for (; seconds > 0; seconds -= World::kMaxStep) {
    _world.Step(std::min(seconds, World::kMaxStep));
    _renderer.Watch(_world);
  }
}

Bitmap Turntable::Shoot(Vec3 target, float pitch, float unitsHigh, Vec2 pixels) {
  _camera.node().SetEuler({pitch, 0, 0});
  // Uses the pitch just set, so the turn must come first.
  _camera.node().SetPosition(target - _camera.node().Forward() * kCameraDistance);
  // Half the height over the distance is the tangent of half the angle: 80 units at distance 40
  // give 90 degrees.
  _camera._fieldOfView = 2 * Degrees(std::atan(unitsHigh / 2 / kCameraDistance));
  _world.SetScreenSize(pixels);
  return _renderer.Capture(_world);
}

}  // namespace tt
