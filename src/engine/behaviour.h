#pragma once

#include <array>
#include <cstdint>

#include "engine/arena.h"
#include "engine/event.h"
#include "engine/math.h"
#include "engine/message.h"
#include "engine/name.h"
#include "engine/routine.h"

namespace tt {

class BehaviourClass;
class Node;
template <class T>
class ClassBuilder;

/// Opens the body of every behaviour class, and leaves it private. `Self` and `Base` name the class and its parent.
/// The source file completes it with `TT_DESCRIBE` (engine/describe.h).
#define TT_BEHAVIOUR(Type, Parent)                                             \
 public:                                                                       \
  using Self = Type;                                                           \
  using Base = Parent;                                                         \
  static const ::tt::BehaviourClass& StaticClass();                            \
  const ::tt::BehaviourClass& Class() const override { return StaticClass(); } \
                                                                               \
 private:                                                                      \
  static void Describe(::tt::ClassBuilder<Type>& describe)

/// The walks of a step that call behaviours, in the order in which they run.
enum class Phase : std::uint8_t { Input, Update, Animate };
inline constexpr int kPhaseCount = 3;

/// One aspect of a node: its body, its hit points, its brain. Override only the hooks that are needed; a class is
/// left out of the walks whose hook it does not override.
class Behaviour : public Listener {
 public:
  TT_ARENA_ALLOCATED
  using Self = Behaviour;
  static const BehaviourClass& StaticClass();
  virtual const BehaviourClass& Class() const { return StaticClass(); }
  virtual ~Behaviour() = default;

  /// Once, when the node is first active and its whole tree, with every reference, exists.
  virtual void OnCreate() {}
  /// Whenever it begins and ceases to be live.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, after whoever spawned the node is done with it, and before the first `Update`.
  virtual void Start() {}
  virtual void HandleInput() {}
  virtual void Update() {}
  /// After the step's updates and routines: the place for whatever follows or poses other things.
  virtual void Animate() {}
  /// Only if it was created.
  virtual void OnDestroy() {}

  [[nodiscard]] Node& node() const { return *_node; }
  /// Its own switch. Switched off, it still gets messages and keeps its routines.
  [[nodiscard]] bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Switched on, on a node that is active with all its parents.
  [[nodiscard]] bool Live() const { return _live; }

  /// Runs `routine` up to its first wait. It ends for good when the node is deactivated, and does not start on an
  /// inactive one.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();

  /// Leaves it out of that walk until `Wake`, or until it is next live, without losing its place there: for one
  /// that has nothing to do for a while, which then costs the walk nothing.
  void Rest(Phase phase);
  void Wake(Phase phase);

  /// Calls the handler of that name, if the class has one.
  bool Receive(Name handler, MessageArg arg = {});

 private:
  friend class Node;
  friend class RoutineScheduler;
  friend class Template;
  friend struct RoutineRun;
  friend class World;

  void Create();
  /// Brings the hooks and the world's walks in line with the switches.
  void Refresh();
  void Finish();

  Node* _node = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _live = false;
  bool _started = false;
  bool _finished = false;
  std::array<int, kPhaseCount> _walkSlots{-1, -1, -1};
  int _startSlot = -1;              // In the world's list of those waiting for `Start`.
  std::uint8_t _resting = 0;        // A bit for each walk, as the walk's own place says: a wake reads only this.
  RoutineRun* _routines = nullptr;  // Head of a list that the scheduler keeps.
};

/// A behaviour of which a scene has one, reached as `T::_Instance`. A second copy destroys its own node.
template <class T>
class SceneSingleton {
 public:
  static inline T* _Instance = nullptr;

 protected:
  ~SceneSingleton() {
    if (_claimed != this) return;
    _claimed = nullptr;
    _Instance = nullptr;
  }

  /// Call first in `OnCreate`, and return when it gives false.
  bool ClaimInstance() {
    auto* self = static_cast<T*>(this);
    if (_Instance != nullptr) {
      self->node().Destroy();
      return false;
    }
    _claimed = _Instance = self;
    return true;
  }

 private:
  static inline const SceneSingleton* _claimed = nullptr;
};

}  // namespace tt
