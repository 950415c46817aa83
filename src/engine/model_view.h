#pragma once

#include <vector>

#include "engine/view.h"

namespace tt {

struct Model;

/// Shows a model, in one draw. The template key `model: models/weapons/SentryGun` adds it together with an
/// `Animator`, and makes a child node of each bone. A bone whose node is inactive hides its parts.
class ModelView final : public View {
  TT_BEHAVIOUR(ModelView, View);

 public:
  /// Does for `node` what the template key does.
  static ModelView& AddTo(Node& node, const Model& model);

  /// Finds the bones' nodes, makes those that are missing, and hands them to the node's animator.
  void Wear(const Model& model);
  /// Shows a statue of what `other` shows at this moment, as if it stood on this node's origin. It has no bones.
  void CopyPose(const ModelView& other);
  /// Null until one is worn.
  [[nodiscard]] const Model* GetModel() const { return _model; }
  /// Fills `matrices` with each bone's place in the world as it is to be drawn; all zero for a hidden one.
  void BoneMatrices(std::vector<Mat4>& matrices) const;

  /// Draws it larger about its origin, and leaves its nodes and bodies as they are: a boss.
  float _lookScale = 1;
  /// Likewise draws it turned about its origin, in the world's axes.
  Quat _lookTurn = kUnturned;

 private:
  const Model* _model = nullptr;
  std::vector<Node*> _bones;
  std::vector<Mat4> _statue;  // In the node's space.
};

}  // namespace tt
