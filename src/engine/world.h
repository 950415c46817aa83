#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/event.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/services.h"

namespace tt {

class Alarm;
class BodyIndex;
class PathService;
class RoutineScheduler;

/// The running game: the scene and its clock. One exists at a time, and `TheWorld()` reaches it.
class World {
 public:
  static constexpr float kMaxStep = 1.f / 60;
  /// The most that one frame catches up, in seconds.
  static constexpr float kMaxFrame = 0.25f;

  explicit World(std::uint64_t seed = 1, Services services = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// Runs one drawn frame's worth of real time as equal steps of at most `kMaxStep`.
  void Advance(float realSeconds);
  /// Input and widgets, callbacks, updates, routines, animation, deferred destruction, a scene change.
  void Step(float realSeconds = kMaxStep);

  /// Replaces the scene by "scenes/<name>" at the end of the step or of the change under way; else at once.
  void LoadScene(std::string_view name);
  [[nodiscard]] const std::string& SceneName() const { return _sceneName; }
  /// Holds the top-level nodes as its children.
  [[nodiscard]] Node& Root() const { return *_root; }
  /// Calls `callback` early in the next step, unless `owner` is gone by then.
  void Post(Listener* owner, std::function<void()> callback);

  /// This step's length, and the time since the world began, in seconds of game time.
  [[nodiscard]] float Delta() const { return _delta; }
  [[nodiscard]] double Time() const { return _time; }
  /// The game time that animation has reached: `Time()` from the start of the step's animate walk, and the time of
  /// the step before until then.
  [[nodiscard]] double AnimatedTime() const { return _animatedTime; }
  /// The same, whatever the time scale.
  [[nodiscard]] float RealDelta() const { return _realDelta; }
  [[nodiscard]] double RealTime() const { return _realTime; }
  [[nodiscard]] std::uint64_t StepCount() const { return _stepCount; }
  [[nodiscard]] float TimeScale() const { return _timeScale; }
  /// Takes effect from the next step.
  void SetTimeScale(float scale) { _timeScale = scale; }

  /// Raises `Quitting`, once, and asks the program to end. Closing the window calls it too.
  void Quit();
  [[nodiscard]] bool QuitRequested() const { return _quitRequested; }
  /// The last chance to write to the save document.
  Event<> Quitting;

  /// In pixels.
  [[nodiscard]] Vec2 ScreenSize() const { return _screenSize; }
  void SetScreenSize(Vec2 size) { _screenSize = size; }

  [[nodiscard]] Input& input() { return _input; }
  [[nodiscard]] PathService& paths() const { return *_paths; }
  [[nodiscard]] Services& services() { return _services; }
  [[nodiscard]] BodyIndex& bodies() const { return *_bodies; }
  [[nodiscard]] RoutineScheduler& routines() const { return *_routines; }
  /// Starts both random streams anew.
  void Seed(std::uint64_t seed);

 private:
  friend class Alarm;
  friend class Behaviour;
  friend class Node;
  friend World& TheWorld();
  friend RandomStream& Random();
  friend RandomStream& LooksRandom();

  /// A behaviour's place in a walk. One that rests keeps its place, so that the walk's order holds when it wakes.
  struct WalkPlace {
    Behaviour* behaviour;
    bool resting = false;
  };

  void Enlist(Behaviour& behaviour);
  void Dismiss(Behaviour& behaviour);
  void SetResting(Behaviour& behaviour, Phase phase, bool resting);
  /// Counts this step off every alarm, and rings those that run out.
  void CountOffAlarms();
  void Unset(Alarm& alarm);
  void Walk(Phase phase, void (Behaviour::*hook)());
  void RunStarts();
  void RunDestruction();
  void ChangeScene();

  static inline World* _current = nullptr;

  Services _services;
  Input _input;
  RandomStream _random;
  RandomStream _looksRandom;
  Vec2 _screenSize{1280, 720};
  std::unique_ptr<BodyIndex> _bodies;
  std::unique_ptr<PathService> _paths;
  std::unique_ptr<RoutineScheduler> _routines;
  Event<> _posted;

  std::array<std::vector<WalkPlace>, kPhaseCount> _walks;  // Null where one has left since the last walk.
  struct AlarmTime {
    float left;
    Alarm* alarm;
  };
  std::vector<AlarmTime> _alarms;  // The set ones, counted off here so that no owner need be read.
  std::vector<Behaviour*> _unstarted;
  std::vector<Node*> _doomedNodes;
  std::vector<Behaviour*> _doomedBehaviours;
  std::unique_ptr<Node> _root;
  std::string _sceneName;
  std::string _nextScene;

  double _time = 0;
  double _animatedTime = 0;
  double _realTime = 0;
  float _delta = 0;
  float _realDelta = 0;
  float _timeScale = 1;
  std::uint64_t _stepCount = 0;
  bool _busy = false;  // With a step or a change of scene.
  bool _quitRequested = false;
};

inline World& TheWorld() { return *World::_current; }
/// Seconds of game time in this step.
inline float DeltaTime() { return TheWorld().Delta(); }
/// The stream that the rules draw from.
inline RandomStream& Random() { return TheWorld()._random; }
/// The stream for what is only seen or heard, so that a battle plays the same drawn or not.
inline RandomStream& LooksRandom() { return TheWorld()._looksRandom; }

}  // namespace tt
