/*
 * Gives each bone of a model a node, so that the scene tree carries the pose, and turns those
 * nodes back into matrices. The nodes come from a template's plan or are added by Wear, which
 * lists them by bone index and binds the animator if there is one. CopyPose instead freezes
 * another view's pose as matrices, without nodes.
 */
#include "engine/model_view.h"

#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/describe.h"
#include "engine/model.h"
#include "engine/template.h"

namespace tt {
namespace {

/// The bone's node in a plan. Asked for anew each time, since adding a child may move its siblings.
NodePlan& PlanOf(const Model& model, int bone, NodePlan& root) {
  return bone == 0 ? root : PlanOf(model, model.bones[bone].parent, root).Child(model.bones[bone].name);
}

void PlanModel(const Value& value, NodePlan& plan) {
  const Model* model = value.As<const Model*>();
  if (model == nullptr) value.Fail("expected the path of a model");
  for (int bone = 1; bone < static_cast<int>(model->bones.size()); ++bone) {
    NodePlan& child = PlanOf(*model, bone, plan);
    child.pose = model->bones[bone].stance;
    child.active = !model->bones[bone].hidden;
  }
  plan.Use("Animator", value);
  plan.Use("ModelView", value).setUps = {[model](Behaviour& view) { static_cast<ModelView&>(view).Wear(*model); }};
}

const TemplateKey kModelKey("model", &PlanModel);

Node& NodeFor(const Model::Bone& bone, Node& parent) {
  for (const auto& child : parent.Children()) {
    // A child of that name is taken as it stands; only a new one gets the stance.
    if (child->GetName() == bone.name) return *child;
  }
  Node& added = parent.AddChild(bone.name);
  added.SetLocalPose(bone.stance);
  added.SetActive(!bone.hidden);
  return added;
}

}  // namespace

TT_DESCRIBE(ModelView) { TT_FIELD(_lookScale); }

ModelView& ModelView::AddTo(Node& node, const Model& model) {
  // The animator must be there first, because Wear binds only one that it finds on the node.
  node.Add<Animator>();
  auto& view = node.Add<ModelView>();
  view.Wear(model);
  return view;
}

void ModelView::Wear(const Model& model) {
  _model = &model;
  _bones.clear();
  _statue.clear();
  for (const Model::Bone& bone : model.bones) {
    _bones.push_back(bone.parent < 0 ? &node() : &NodeFor(bone, *_bones[bone.parent]));
  }
  if (auto* animator = node().Get<Animator>()) animator->Bind(model, _bones);
}

void ModelView::CopyPose(const ModelView& other) {
  _model = other._model;
  _bones.clear();
  other.BoneMatrices(_statue);
  const Mat4 toOrigin = ViewMatrix(other.node().WorldPose());
  // Takes the other node's place out of the matrices, so that BoneMatrices can put in this node's
  // own.
  for (Mat4& bone : _statue) bone = toOrigin * bone;
}

void ModelView::BoneMatrices(std::vector<Mat4>& matrices) const {
  const Vec3 origin = node().Position();
  matrices.clear();
  for (const Mat4& bone : _statue) matrices.push_back(node().WorldPose().Matrix() * bone);
  for (const Node* bone : _bones) {
    Pose pose = bone->WorldPose();
    // The look turns and scales the bones about this view's node, not each about itself.
    pose.position = origin + _lookTurn * (pose.position - origin) * _lookScale;
    pose.rotation = _lookTurn * pose.rotation;
    pose.scale *= _lookScale;
    // An inactive bone keeps its slot, so that matrices and bones share their indices.
    matrices.push_back(bone->Active() ? pose.Matrix() : Mat4{0});
  }
}

}  // namespace tt
