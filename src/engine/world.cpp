#include "engine/world.h"

#include "engine/body_index.h"
#include "engine/countdown.h"
#include "engine/paths.h"
#include "engine/resources.h"
#include "engine/routine_scheduler.h"
#include "engine/template.h"

namespace tt {

World::World(std::uint64_t seed, Services services)
    : _services(services),
      _bodies(std::make_unique<BodyIndex>()),
      _paths(std::make_unique<PathService>()),
      _routines(std::make_unique<RoutineScheduler>()),
      _root(new Node(Name("World"))) {
  if (_current != nullptr) throw std::logic_error("there is a world already");
  _current = this;
  _root->_active = true;
  Seed(seed);
}

World::~World() {
  _root->Finish();
  _routines.reset();  // What a routine holds may refer to nodes as it is freed.
  _root.reset();
  _current = nullptr;
}

void World::Seed(std::uint64_t seed) {
  RandomStream seeds(seed);
  _random = RandomStream(seeds.Bits());
  _looksRandom = RandomStream(seeds.Bits());
}

void World::Advance(float realSeconds) {
  const float frame = std::clamp(realSeconds, 0.f, kMaxFrame);
  // The allowance keeps a frame of exactly two steps from becoming three through rounding.
  const int steps = std::max(1, static_cast<int>(std::ceil(frame / kMaxStep - 1e-4f)));
  for (int i = 0; i < steps; ++i) Step(std::min(frame / static_cast<float>(steps), kMaxStep));
}

void World::Step(float realSeconds) {
  _busy = true;
  ++_stepCount;
  _realDelta = realSeconds;
  _realTime += _realDelta;
  _delta = realSeconds * _timeScale;
  _time += _delta;

  RunStarts();
  _input.BeginStep();
  const Event<> posted = std::exchange(_posted, {});
  Walk(Phase::Input, &Behaviour::HandleInput);
  _paths->Answer();
  posted.Raise();
  Walk(Phase::Update, &Behaviour::Update);
  RunStarts();
  _routines->ResumeDue();
  _animatedTime = _time;
  Walk(Phase::Animate, &Behaviour::Animate);
  RunStarts();
  RunDestruction();
  while (!_nextScene.empty()) ChangeScene();
  _busy = false;
}

void World::LoadScene(std::string_view name) {
  _nextScene = name;
  if (std::exchange(_busy, true)) return;
  while (!_nextScene.empty()) ChangeScene();
  _busy = false;
}

void World::Post(Listener* owner, std::function<void()> callback) { _posted.Subscribe(owner, std::move(callback)); }

void World::Quit() {
  if (!std::exchange(_quitRequested, true)) Quitting.Raise();
}

void World::Enlist(Behaviour& behaviour) {
  if (!behaviour._started) {
    behaviour._startSlot = static_cast<int>(_unstarted.size());
    _unstarted.push_back(&behaviour);
  }
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    if (!behaviour.Class().walks[phase]) continue;
    behaviour._walkSlots[phase] = static_cast<int>(_walks[phase].size());
    _walks[phase].push_back({&behaviour});
  }
}

void World::Dismiss(Behaviour& behaviour) {
  if (const int slot = std::exchange(behaviour._startSlot, -1); slot >= 0) _unstarted[slot] = nullptr;
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    if (const int slot = std::exchange(behaviour._walkSlots[phase], -1); slot >= 0) _walks[phase][slot] = {nullptr};
  }
  behaviour._resting = 0;
}

void World::SetResting(Behaviour& behaviour, Phase phase, bool resting) {
  const int index = static_cast<int>(phase);
  const auto bit = static_cast<std::uint8_t>(1 << index);
  if (((behaviour._resting & bit) != 0) == resting || behaviour._walkSlots[index] < 0) return;
  behaviour._resting ^= bit;
  _walks[index][behaviour._walkSlots[index]].resting = resting;
}

// Whatever becomes live during the walk joins its end, and waits for the next step.
void World::Walk(Phase phase, void (Behaviour::*hook)()) {
  RunStarts();
  if (phase == Phase::Update) CountOffAlarms();
  constexpr std::size_t kLookAhead = 6;  // Behaviours lie all over the heap, so each is fetched before its turn.
  const int index = static_cast<int>(phase);
  std::vector<WalkPlace>& walk = _walks[index];
  const auto gap = [](const WalkPlace& place) { return place.behaviour == nullptr; };
  // Closing the gaps touches every behaviour, so it waits until there are many.
  if (static_cast<std::size_t>(std::ranges::count_if(walk, gap)) > walk.size() / 4) {
    std::erase_if(walk, gap);
    int slot = 0;
    for (const WalkPlace& place : walk) place.behaviour->_walkSlots[index] = slot++;
  }
  // By index: a hook may make the list longer. Its node, which nearly every hook reads, is fetched too, once the
  // behaviour has come.
  constexpr std::size_t kNodeLookAhead = 2;
  for (std::size_t i = 0, count = walk.size(); i < count; ++i) {
    if (i + kLookAhead < count && !walk[i + kLookAhead].resting) __builtin_prefetch(walk[i + kLookAhead].behaviour);
    if (i + kNodeLookAhead < count) {
      const WalkPlace& ahead = walk[i + kNodeLookAhead];
      if (ahead.behaviour != nullptr && !ahead.resting) PrefetchNode(ahead.behaviour->_node);
    }
    const WalkPlace place = walk[i];
    if (place.behaviour != nullptr && !place.resting) (place.behaviour->*hook)();
  }
}

void World::CountOffAlarms() {
  for (std::size_t i = 0; i < _alarms.size();) {
    AlarmTime& time = _alarms[i];
    time.left = std::max(time.left - _delta, 0.f);
    if (time.left > 0) {
      ++i;
      continue;
    }
    Alarm& alarm = *time.alarm;
    alarm._rangInStep = _stepCount;
    alarm.Stop();  // Which fills this place from the end.
  }
}

void World::Unset(Alarm& alarm) {
  AlarmTime& place = _alarms[alarm._place];
  place = _alarms.back();
  place.alarm->_place = alarm._place;
  _alarms.pop_back();
  alarm._place = -1;
}

void World::RunStarts() {
  for (std::size_t i = 0; i < _unstarted.size(); ++i) {  // NOLINT(modernize-loop-convert): a start may add more.
    if (Behaviour* behaviour = _unstarted[i]) {
      behaviour->_startSlot = -1;
      behaviour->_started = true;
      behaviour->Start();
    }
  }
  _unstarted.clear();
}

// Everything is finished before anything is freed, so that a destroy handler can still reach what ends with it.
void World::RunDestruction() {
  for (std::size_t i = 0; i < _doomedNodes.size(); ++i) _doomedNodes[i]->Finish();  // NOLINT(modernize-loop-convert)
  if (_doomedNodes.empty() && _doomedBehaviours.empty()) return;
  _routines->FreeStopped();
  for (Behaviour* behaviour : std::exchange(_doomedBehaviours, {})) {
    std::erase_if(behaviour->node()._behaviours, [behaviour](const auto& held) { return held.get() == behaviour; });
  }
  std::vector<std::unique_ptr<Node>> detached;
  for (Node* node : std::exchange(_doomedNodes, {})) detached.push_back(node->Detach());
}

void World::ChangeScene() {
  const std::string name = std::exchange(_nextScene, {});
  const Template& scene = Assets().Get<Template>("scenes/" + name);
  std::for_each(_root->_children.rbegin(), _root->_children.rend(), [](const auto& node) {
    if (!node->_outlivesScene) node->Destroy();
  });
  RunDestruction();

  _sceneName = name;
  const std::unique_ptr<Node> holder = scene.Build();
  std::vector<Behaviour*> created;
  for (std::unique_ptr<Node>& node : holder->_children) _root->Adopt(std::move(node)).MarkActive(created);
  Node::Notify(created);
}

}  // namespace tt
