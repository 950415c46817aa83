#include "engine/aim.h"

#include "engine/model.h"

namespace tt {
namespace {

const Name kBody{"Body"};
const Name kHead{"Head"};
const Name kArms[] = {Name{"ArmL"}, Name{"ArmR"}};
const Name kHands[] = {Name{"HandL"}, Name{"HandR"}};

/// How far a figure twists and bends, in degrees.
constexpr float kMaxLookYaw = 100;
constexpr float kMaxLookPitch = 25;

/// The bones of one model in one pose.
struct Skeleton {
  const Model& model;
  std::vector<Pose>& poses;

  /// -1 unless the animator moves such a bone.
  [[nodiscard]] int Find(Name name) const {
    const int bone = model.FindBone(name);
    return bone >= 0 && model.bones[bone].animated ? bone : -1;
  }

  [[nodiscard]] Pose InModel(int bone) const {
    return bone == 0 ? Pose{} : InModel(model.bones[bone].parent) * poses[bone];
  }

  /// Turns a bone by a rotation that is given in the model's space.
  void Turn(int bone, Quat turn, float weight) const {
    const Quat parent = InModel(model.bones[bone].parent).rotation;
    poses[bone].rotation = Inverse(parent) * Slerp(kUnturned, turn, weight) * parent * poses[bone].rotation;
  }

  /// The first muzzle that the hand holds, or else the hand itself.
  [[nodiscard]] int MuzzleOf(int hand) const {
    for (int bone = hand; bone < static_cast<int>(model.bones.size()); ++bone) {
      if (model.IsWithin(bone, hand) && model.bones[bone].name.Text().starts_with("Muzzle")) return bone;
    }
    return hand;
  }
};

void Look(const Skeleton& skeleton, const Goals& goals) {
  const int body = skeleton.Find(kBody);
  const int head = skeleton.Find(kHead);
  if (body < 0) return;
  const Vec3 angles = ToEuler(LookRotation(goals.look.point - skeleton.InModel(body).position - 0.5f * kUp));
  const Vec3 turn{std::clamp(DeltaAngle(0, angles.x), -kMaxLookPitch, kMaxLookPitch),
                  std::clamp(DeltaAngle(0, angles.y), -kMaxLookYaw, kMaxLookYaw), 0};
  const Quat bodyTurn = FromEuler(turn * goals.bodyShare);
  skeleton.Turn(body, bodyTurn, goals.look.weight);
  if (head >= 0) skeleton.Turn(head, FromEuler(turn) * Inverse(bodyTurn), goals.look.weight * goals.headShare);
}

void Reach(const Skeleton& skeleton, int arm, int hand, const Goal& goal) {
  const Vec3 shoulder = skeleton.InModel(arm).position;
  skeleton.Turn(arm, RotationBetween(skeleton.InModel(hand).position - shoulder, goal.point - shoulder), goal.weight);
}

/// The barrel passes beside the wrist, so the hand is turned until the spot on the barrel's line that is as far from
/// the wrist as the goal lies on the goal.
void Aim(const Skeleton& skeleton, int hand, const Goal& goal) {
  const Vec3 wrist = skeleton.InModel(hand).position;
  const Pose muzzle = skeleton.InModel(skeleton.MuzzleOf(hand));
  Vec3 spot = Inverse(muzzle.rotation) * (muzzle.position - wrist);
  const float aside = spot.x * spot.x + spot.y * spot.y;
  spot.z = std::sqrt(std::max(SqrDistance(goal.point, wrist) - aside, aside + kSamePointDistance));
  const Quat aimed = LookRotation(goal.point - wrist) * Inverse(LookRotation(spot));
  skeleton.Turn(hand, aimed * Inverse(muzzle.rotation), goal.weight);
}

}  // namespace

void TurnToGoals(const Model& model, const Goals& goals, std::vector<Pose>& poses) {
  const Skeleton skeleton{model, poses};
  if (goals.look.weight > 0) Look(skeleton, goals);
  for (const int side : {0, 1}) {
    if (goals.reach[side].weight == 0 && goals.aim[side].weight == 0) continue;
    const int arm = skeleton.Find(kArms[side]);
    const int hand = skeleton.Find(kHands[side]);
    if (hand < 0) continue;
    if (arm >= 0 && goals.reach[side].weight > 0) Reach(skeleton, arm, hand, goals.reach[side]);
    if (goals.aim[side].weight > 0) Aim(skeleton, hand, goals.aim[side]);
  }
}

}  // namespace tt
