#pragma once

#include "engine/world.h"
#include "platform/renderer.h"

namespace tt {

class Camera;
struct Model;

/// How the battle shows things.
inline constexpr float kBattlePitch = 56;
inline constexpr float kBattlePixelsPerUnit = 25;

/// A small world with a floor of cells, on which things stand for their pictures.
class Turntable {
 public:
  explicit Turntable(Renderer& renderer, float shadowReach = 6);

  Node& Stand(const Model& model, Vec3 place, float yaw);
  void TintFloor(Color tint);
  void Run(float seconds);
  /// The picture is `unitsHigh` high where `target` lies.
  Bitmap Shoot(Vec3 target, float pitch, float unitsHigh, Vec2 pixels);

 private:
  Renderer& _renderer;
  World _world;
  Camera& _camera;
  View& _floor;
};

}  // namespace tt
