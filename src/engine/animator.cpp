/*
 * Runs clips, their events and the goals of a figure, and puts the result on its bones.
 * `SetTrigger` and `SetBool` find a layer by its parameter and add a run to `_playing`; each
 * `Animate` moves the runs on, drops the faded ones, takes up the step's wishes and sends the due
 * events last. `PoseNodes` later builds the pose from the runs and goals as that step left them.
 * `Bind` comes first, since the layers and bones are read from its model.
 */
#include "engine/animator.h"

#include "engine/describe.h"
#include "engine/model.h"
#include "engine/world.h"

namespace tt {
namespace {

/// In seconds: how long a triggered clip takes to show, and a goal to take hold or let go.
constexpr float kTriggerBlend = 0.04f;
constexpr float kGoalBlend = 0.12f;

}  // namespace

TT_DESCRIBE(Animator) {}

void Animator::Bind(const Model& model, std::vector<Node*> bones) {
  // Must come before `_bones` is replaced, as it walks the old list.
  ReleaseBones();
  _model = &model;
  _bones = std::move(bones);
  for (std::size_t i = 0; i < _bones.size(); ++i) {
    if (model.bones[i].animated) Drive(*_bones[i]);
  }
  Reset();
}

void Animator::OnEnable() { _clockStart = TheWorld().AnimatedTime(); }

void Animator::ReleaseBones() {
  Settle();
  for (Node* bone : _bones) Release(*bone);
}

void Animator::Reset() {
  if (_model == nullptr) return;
  _playing.clear();
  _booleansOn.clear();
  _clockStart = TheWorld().AnimatedTime();
  // `_pacedLayer` may keep its old value, which has no effect while the pace is 1.
  _pace = 1;
  _wishes = {};
  _goals = {};
  for (std::size_t layer = 0; layer < _model->layers.size(); ++layer) {
    // These start at full weight, without a fade, and no parameter can switch them off, because
    // `FindLayer` gives -1 for them.
    if (_model->layers[layer].always) _playing.push_back({.layer = static_cast<int>(layer), .weight = 1});
  }
  Unsettle(_bones);
}

int Animator::FindLayer(Name parameter) const {
  if (_model == nullptr) return -1;
  const auto found = std::ranges::find(_model->layers, parameter, &RigLayer::parameter);
  return found == _model->layers.end() || found->always ? -1 : static_cast<int>(found - _model->layers.begin());
}

void Animator::Play(int layer, bool triggered) {
  const Playing playing{.layer = layer, .triggered = triggered, .time = _model->layers[layer].start};
  // Goes in behind older runs of the same layer, the order in which `PoseNodes` applies them: with
  // layers 0, 2, 2, 5 playing, a new run of 2 lands before the 5.
  _playing.insert(std::ranges::upper_bound(_playing, layer, {}, &Playing::layer), playing);
}

void Animator::SetTrigger(Name parameter) {
  const int layer = FindLayer(parameter);
  // A trigger that comes while the animator is not live is dropped, not kept for later.
  if (layer >= 0 && Live()) Play(layer, true);
  Wake(Phase::Animate);
}

void Animator::SetBool(Name parameter, bool on) {
  if (on == GetBool(parameter)) return;
  if (on) {
    _booleansOn.push_back(parameter);
  } else {
    std::erase(_booleansOn, parameter);
  }
  const int layer = FindLayer(parameter);
  const auto held = std::ranges::find_if(_playing, [&](const Playing& p) { return p.layer == layer && !p.triggered; });
  // A held run that is still fading out is taken up again at its present time and weight, so a
  // boolean never has two runs.
  if (held != _playing.end()) {
    held->on = on;
  } else if (on && layer >= 0) {
    Play(layer, false);
  }
  Wake(Phase::Animate);
}

bool Animator::GetBool(Name parameter) const { return std::ranges::count(_booleansOn, parameter) > 0; }

void Animator::SetPace(Name parameter, float pace) {
  _pacedLayer = FindLayer(parameter);
  _pace = pace;
}

void Animator::LookAt(Vec3 point, float body, float head) {
  Wish(kLook, point);
  _wishedShares = {body, head};
}

void Animator::Animate() {
  if (_model == nullptr || (_playing.empty() && _model->endless.empty())) return Rest(Phase::Animate);
  const float seconds = DeltaTime();
  std::vector<const ClipEvent*> due;
  std::size_t kept = 0;
  for (Playing& playing : _playing) {
    // Packs the surviving runs toward the front, which keeps their order.
    if (Advance(playing, seconds, due)) _playing[kept++] = playing;
  }
  _playing.resize(kept);
  FollowGoals(seconds);
  Unsettle(_bones);
  if (Idle()) Rest(Phase::Animate);

  if (due.empty()) return;
  // Handlers may do anything, even end this node, so they run after all state is settled and the
  // reference is tested before each event. `due` points into the model, so a handler that changes
  // `_playing` does not disturb it.
  const NodeRef thisLife(&node());
  for (const ClipEvent* event : due) {
    if (thisLife) node().Owner().Send(event->message, event->arg);
  }
}

bool Animator::Advance(Playing& playing, float seconds, std::vector<const ClipEvent*>& due) const {
  const RigLayer& layer = _model->layers[playing.layer];
  const Clip& clip = layer.clip;
  playing.time += seconds * layer.speed * (playing.layer == _pacedLayer ? _pace : 1);
  // Counts on events sorted by time. A long step sends every event it passes, in order.
  while (playing.eventsSent < layer.events.size() && layer.events[playing.eventsSent].time <= playing.time) {
    due.push_back(&layer.events[playing.eventsSent++]);
  }
  const bool eventsOwed = playing.eventsSent < layer.events.size();
  if (playing.time >= clip.length) {
    if (playing.triggered) playing.on = false;
    if (playing.triggered || clip.hold) {
      playing.time = clip.length;
    } else {
      // A looping clip keeps the overshoot: with a length of 2, a time of 2.3 becomes 0.3. Its
      // events are due again only while it is on.
      playing.time = std::fmod(playing.time, clip.length);
      if (playing.on) playing.eventsSent = 0;
    }
  }
  // Owed events keep a run showing: switched off at 0.4 with an event left at 0.7, it begins to
  // fade only once 0.7 is reached.
  const bool showing = playing.on || eventsOwed;
  const float blend = showing && playing.triggered ? kTriggerBlend : clip.blend;
  playing.weight = MoveTowards(playing.weight, showing ? 1 : 0, seconds / blend);
  return showing || playing.weight > 0;
}

bool Animator::Idle() const {
  // Endless tracks are not counted, since `PoseNodes` wakes the animator itself when it uses them.
  const auto still = [](const Goal& goal) { return goal.weight == 0; };
  return _playing.empty() && std::ranges::none_of(_wishes, &std::optional<Vec3>::has_value) && still(_goals.look) &&
         std::ranges::all_of(_goals.reach, still) && std::ranges::all_of(_goals.aim, still);
}

void Animator::FollowGoals(float seconds) {
  const auto follow = [&](int wish, Goal& goal, bool atOnce) {
    const std::optional<Vec3> point = std::exchange(_wishes[wish], std::nullopt);
    if (!point && goal.weight == 0) return;
    // Kept in the model's space, so a goal that is easing back moves along with the figure.
    if (point) goal.point = node().WorldPose().Unapply(*point);
    goal.weight = point && atOnce ? 1 : MoveTowards(goal.weight, point ? 1 : 0, seconds / kGoalBlend);
  };
  follow(kLook, _goals.look, false);
  _goals.bodyShare = _wishedShares.x;
  _goals.headShare = _wishedShares.y;
  for (const int side : {0, 1}) {
    // Side 1 takes wishes 2 and 4, the places that `Reach` and `Aim` fill for `Hand::Right`.
    follow(kReach + side, _goals.reach[side], false);
    follow(kAim + side, _goals.aim[side], true);
  }
}

void Animator::PoseNodes() {
  static thread_local std::vector<Offset> offsets;
  static thread_local std::vector<Pose> poses;
  offsets.assign(_bones.size(), {});
  for (const Playing& playing : _playing) {
    // The weight moves linearly and is smoothed only here: 0.25 counts as about 0.16.
    _model->layers[playing.layer].clip.Apply(playing.time, SmoothStep(0, 1, playing.weight), offsets);
  }
  if (!_model->endless.empty()) {
    const double clock = TheWorld().AnimatedTime() - _clockStart;
    for (const Track& track : _model->endless) offsets[track.bone][track.channel] += track.wave.At(clock);
    Wake(Phase::Animate);  // To unsettle the bones again in the next step.
  }

  poses.clear();
  for (const Model::Bone& bone : _model->bones) {
    // `poses.size()` is still the index of the bone being added. Bones that are not animated need
    // an entry too, because `TurnToGoals` multiplies poses up through the parents.
    poses.push_back(bone.animated ? offsets[poses.size()].From(bone.rest) : bone.rest);
  }
  TurnToGoals(*_model, _goals, poses);
  for (std::size_t i = 0; i < _bones.size(); ++i) Place(*_bones[i], poses[i]);
}

}  // namespace tt
