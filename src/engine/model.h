#pragma once

#include <string>
#include <vector>

#include "engine/mesh.h"
#include "engine/rig.h"

namespace tt {

class Resources;

/// A figure of coloured parts on a tree of named bones, with the clips that move it; see docs/models.md.
/// `ModelView` (engine/model_view.h) puts one into the scene.
struct Model {
  static constexpr int kMaxBones = 48;

  struct Bone {
    Name name;
    /// Stands earlier in the list. Bone 0 is the node that wears the model, and has no parent.
    int parent = -1;
    /// Within the parent: as built, and as it stands before any parameter is set.
    Pose rest;
    Pose stance;
    bool hidden = false;
    /// Some clip or endless motion moves it; goals turn only such bones.
    bool animated = false;
  };

  /// Use `Assets().Get<Model>(path)`, which keeps it.
  static Model Load(Resources& resources, const std::string& path);

  /// -1 when there is no such bone.
  [[nodiscard]] int FindBone(Name name) const;
  [[nodiscard]] bool IsWithin(int bone, int ancestor) const;
  /// Each bone's matrix in the stance, in the model's own space; all zero for a hidden one.
  [[nodiscard]] std::vector<Mat4> StanceMatrices() const;
  /// The model in its stance as a mesh without bones, for scenery and pictures.
  [[nodiscard]] Mesh Still() const;

  std::vector<Bone> bones;
  /// Each vertex is given in the space of its bone.
  Mesh mesh;
  std::vector<RigLayer> layers;
  /// Spinning and bobbing that never stops, added on top of the layers.
  std::vector<Track> endless;
};

/// A field that names a model by its resource path.
void Read(const Value& value, const Model*& model);

}  // namespace tt
