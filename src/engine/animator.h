#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/aim.h"
#include "engine/node.h"

namespace tt {

struct ClipEvent;

/// Plays a model's clips as its parameters ask, and sends their events to the unit. Every node with a `model` has one.
///
/// Any name serves as a trigger or as a boolean, and one that the model has no clip for moves nothing. A clip that has
/// started always reaches its events, whatever else is set meanwhile; only deactivation stops it, and resets
/// everything. Clocks run every step, but bones are posed only when someone reads them. A bone that other code has
/// moved or turned is left to that code from then on. With no clip playing and no goal to follow it rests, out of the
/// walk, until it is given something to do or, when it moves endlessly, until its bones are read.
class Animator final : public Behaviour, private Poser {
  TT_BEHAVIOUR(Animator, Behaviour);

 public:
  /// `bones` has a node for each bone of the model.
  void Bind(const Model& model, std::vector<Node*> bones);

  /// Plays the parameter's clip once.
  void SetTrigger(Name parameter);
  /// Plays the parameter's clip for as long as it is on.
  void SetBool(Name parameter, bool on);
  [[nodiscard]] bool GetBool(Name parameter) const;
  /// Multiplies the pace of one parameter's clip, until another is named.
  void SetPace(Name parameter, float pace);

  // Goals are world points. Set them in every update for as long as they should hold; the bones follow at the end of
  // that step, and ease back when the calls stop.

  /// The body makes that share of the turn toward `point`, and the head that share of the rest.
  void LookAt(Vec3 point, float body = 1, float head = 1);
  /// Stretches the arm toward `point`.
  void Reach(Hand hand, Vec3 point) { Wish(kReach + static_cast<int>(hand), point); }
  /// Turns the hand, at once, so that the forward axis of the muzzle that it holds passes through `point`.
  void Aim(Hand hand, Vec3 point) { Wish(kAim + static_cast<int>(hand), point); }

 private:
  /// Places in `_wishes`.
  static constexpr int kLook = 0, kReach = 1, kAim = 3, kGoalCount = 5;

  /// One run of a layer's clip. A trigger that comes again starts another over it.
  struct Playing {
    int layer = 0;
    bool triggered = false;
    bool on = true;
    float time = 0;
    float weight = 0;
    std::size_t eventsSent = 0;
  };

  void OnEnable() override;
  void OnDisable() override { Reset(); }
  void OnDestroy() override { ReleaseBones(); }
  void Animate() override;
  void PoseNodes() override;

  void Reset();
  void Wish(int wish, Vec3 point) {
    _wishes[wish] = point;
    Wake(Phase::Animate);
  }
  /// Whether the next steps would change nothing but the clock.
  [[nodiscard]] bool Idle() const;
  void ReleaseBones();
  [[nodiscard]] int FindLayer(Name parameter) const;
  void Play(int layer, bool triggered);
  /// False once it has faded out.
  bool Advance(Playing& playing, float seconds, std::vector<const ClipEvent*>& due) const;
  void FollowGoals(float seconds);

  const Model* _model = nullptr;
  std::vector<Node*> _bones;
  std::vector<Playing> _playing;  // By layer, and then by age.
  std::vector<Name> _booleansOn;
  double _clockStart = 0;  // The world's `AnimatedTime()` when its clock stood at 0.
  int _pacedLayer = -1;
  float _pace = 1;

  // What this step's updates asked for, which must not show in the pose before the step's end.
  std::array<std::optional<Vec3>, kGoalCount> _wishes;
  Vec2 _wishedShares{0};
  Goals _goals;
};

}  // namespace tt
