#pragma once

#include <memory>
#include <vector>

#include "engine/layers.h"
#include "engine/lighting.h"
#include "engine/material.h"

namespace tt {

class Camera;
class FlatView;
class Node;
class Particles;
struct Mesh;

/// A mesh as it is to be drawn.
struct MeshDraw {
  std::shared_ptr<const Mesh> mesh;
  /// One for each bone, or one for a mesh that has none.
  std::vector<Mat4> placements;
  const Material* material = nullptr;
  Layer layer = Layer::Default;
  bool castsShadows = true;
  /// A figure gets the rim light; scenery does not.
  bool figure = false;
};

/// All that is live in a scene and has to do with its picture, in the order of the tree. It lasts for one frame.
struct DrawList {
  static DrawList Gather(const Node& root);

  std::vector<MeshDraw> meshes;
  std::vector<const FlatView*> flats;
  std::vector<const Particles*> particles;
  /// Those that draw into a texture.
  std::vector<const Camera*> filming;
  Daylight daylight;
  /// In seconds of game time.
  double time = 0;
};

/// The place from which a picture is drawn.
struct Eye {
  static Eye Of(const Camera& camera);

  Pose pose;
  Mat4 viewProjection{1};
  LayerSet layers = LayerSet::All();
  /// Behind everything; without one, the daylight's backdrop.
  std::optional<Color> clearColor;
};

}  // namespace tt
