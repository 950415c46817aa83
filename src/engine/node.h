#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/behaviour.h"
#include "engine/behaviour_class.h"
#include "engine/layers.h"
#include "engine/math.h"

namespace tt {

class Body;
class Node;

/// Hears of every change to a node's own switch, whoever makes it: how the pool knows its idle instances without
/// looking at each.
class SwitchWatcher {
 public:
  /// Before any hook hears of the change.
  virtual void Switched(Node& node) = 0;

 protected:
  ~SwitchWatcher() = default;
};

/// Moves nodes, but works out where to only when someone looks: how bones cost nothing while nothing is drawn.
class Poser {
 public:
  /// Brings its nodes up to date.
  void Settle() {
    if (std::exchange(_due, false)) PoseNodes();
  }

 protected:
  ~Poser() = default;

  /// Calls `Place` for each of its nodes.
  virtual void PoseNodes() = 0;
  /// It moves `node` from now on, until other code sets the node's pose.
  void Drive(Node& node);
  void Release(Node& node) const;
  /// Says that the pose of its nodes, which are among `nodes`, has changed.
  void Unsettle(const std::vector<Node*>& nodes);
  void Place(Node& node, const Pose& pose) const;

 private:
  bool _due = false;  // While set, all its nodes are stale.
};

/// Asks the cache for what a walk over many nodes reads of each: its flags and its world pose.
inline void PrefetchNode(const Node* node) {
  __builtin_prefetch(node);
  __builtin_prefetch(reinterpret_cast<const char*>(node) + 64);
}

/// `behaviour` as a `T`, which is a class of behaviour or an interface; null when it is none.
template <class T>
T* As(Behaviour* behaviour) {
  if constexpr (std::is_base_of_v<Behaviour, T>) {
    static_assert(std::is_same_v<typename T::Self, T>, "the class lacks TT_BEHAVIOUR");
    return behaviour != nullptr && behaviour->Class().IsA(T::StaticClass()) ? static_cast<T*>(behaviour) : nullptr;
  } else {
    return dynamic_cast<T*>(behaviour);
  }
}

/// An object of the scene: a name, a tag, a layer, a pose within its parent, children and behaviours.
/// Its parent owns it; the world's root owns the rest.
class Node {
 public:
  TT_ARENA_ALLOCATED
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  [[nodiscard]] Name GetName() const { return _name; }
  [[nodiscard]] Name Tag() const { return _tag; }
  [[nodiscard]] bool HasTag(Name tag) const { return _tag == tag; }
  void SetTag(Name tag) { _tag = tag; }
  [[nodiscard]] Layer GetLayer() const { return _layer; }
  void SetLayer(Layer layer);

  // The tree.

  /// Null at the top of the scene.
  [[nodiscard]] Node* Parent() const { return _parent != nullptr && _parent->_parent != nullptr ? _parent : nullptr; }
  [[nodiscard]] const auto& Children() const { return _children; }
  /// Becomes the last child of `parent` (null: the top of the scene), and keeps its world pose.
  void SetParent(Node* parent);
  Node& AddChild(Name name);
  /// The descendant at a path such as "Head/Muzzle"; each step is the nearest descendant of that name.
  [[nodiscard]] Node* Find(std::string_view path) const;
  [[nodiscard]] bool IsWithin(const Node& ancestor) const;
  /// The root of the template copy that this node was made in: the unit, for one of its bones or bodies.
  [[nodiscard]] Node& Owner();

  // Activation.

  /// Its own flag, which is what the pool reads.
  [[nodiscard]] bool ActiveSelf() const { return _activeSelf; }
  /// Its own flag and that of every parent, which updates, routines, bodies and messages need.
  [[nodiscard]] bool Active() const { return _active; }
  void SetActive(bool active);
  /// One watcher at most; null removes it.
  void WatchSwitch(SwitchWatcher* watcher) { _switchWatcher = watcher; }
  [[nodiscard]] SwitchWatcher* Watcher() const { return _switchWatcher; }
  /// Changes whenever it, or a parent within its template copy, is switched off.
  [[nodiscard]] std::uint32_t Life() const { return *_life; }
  /// Removes it, with its children, at the end of the step.
  void Destroy();
  /// Keeps this top-level node when another scene is loaded.
  void OutliveScene() { _outlivesScene = true; }

  // Pose. A world position or rotation reads back exactly as it was written.

  [[nodiscard]] const Pose& WorldPose() const {
    if (_stale) UpdateWorldPose();
    return _world;
  }
  [[nodiscard]] Vec3 Position() const { return WorldPose().position; }
  [[nodiscard]] Quat Rotation() const { return WorldPose().rotation; }
  [[nodiscard]] Vec3 Forward() const { return TurnedAxis(Rotation(), kForward); }
  [[nodiscard]] Vec3 Right() const { return TurnedAxis(Rotation(), kRight); }
  [[nodiscard]] Vec3 Up() const { return TurnedAxis(Rotation(), kUp); }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  /// Moves by a world offset.
  void Move(Vec3 offset) { SetPosition(Position() + offset); }
  /// Turns its forward axis along `direction`; a zero direction changes nothing.
  void Face(Vec3 direction);
  void LookAt(Vec3 point) { Face(point - Position()); }
  /// Turns about an axis given in its own space.
  void Turn(Vec3 axis, float degrees);

  [[nodiscard]] const Pose& LocalPose() const {
    if (_poser != nullptr) _poser->Settle();
    return _local;
  }
  [[nodiscard]] Vec3 LocalPosition() const { return LocalPose().position; }
  [[nodiscard]] Quat LocalRotation() const { return LocalPose().rotation; }
  [[nodiscard]] Vec3 LocalScale() const { return LocalPose().scale; }
  void SetLocalPose(const Pose& pose);
  void SetLocalPosition(Vec3 position) { SetLocalPose({position, LocalRotation(), LocalScale()}); }
  void SetLocalRotation(Quat rotation) { SetLocalPose({LocalPosition(), rotation, LocalScale()}); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale) { SetLocalPose({LocalPosition(), LocalRotation(), scale}); }

  // Behaviours. `T` is a class of behaviour or an interface; inactive nodes answer too.

  [[nodiscard]] const auto& Behaviours() const { return _behaviours; }
  template <class T>
  [[nodiscard]] T* Get() const {
    for (const auto& behaviour : _behaviours) {
      if (T* found = As<T>(behaviour.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> GetAll() const {
    std::vector<T*> all;
    Collect(all, false);
    return all;
  }
  /// On this node or else on the nearest parent that has one.
  template <class T>
  [[nodiscard]] T* GetInParents() const {
    T* found = Get<T>();
    return found != nullptr || _parent == nullptr ? found : _parent->GetInParents<T>();
  }
  /// On this node or else on any below it, depth first.
  template <class T>
  [[nodiscard]] T* GetInTree() const {
    T* found = Get<T>();
    for (auto child = _children.begin(); found == nullptr && child != _children.end(); ++child) {
      found = (*child)->GetInTree<T>();
    }
    return found;
  }
  template <class T>
  [[nodiscard]] std::vector<T*> GetAllInTree() const {
    std::vector<T*> all;
    Collect(all, true);
    return all;
  }
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  /// Switches `behaviour` off now, and removes it at the end of the step.
  void Remove(Behaviour& behaviour);

  /// Calls the named handler of each behaviour in order, for as long as the node stays active in the same life.
  void Send(Name message, MessageArg arg = {});
  /// The same, but a hidden parent does not stop it. For the pool's messages.
  void SendEvenIfHidden(Name message, MessageArg arg = {});

 private:
  friend class Body;
  friend class NodeRef;
  friend class Poser;
  friend class Template;
  friend class World;

  explicit Node(Name name);

  template <class T>
  void Collect(std::vector<T*>& all, bool deep) const {
    for (const auto& behaviour : _behaviours) {
      if (T* found = As<T>(behaviour.get())) all.push_back(found);
    }
    if (!deep) return;
    for (const auto& child : _children) child->Collect(all, true);
  }
  Behaviour& Attach(std::unique_ptr<Behaviour> behaviour);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void Deliver(Name message, MessageArg arg, const bool& reachable);
  void RefreshActive();
  void MarkActive(std::vector<Behaviour*>& affected);
  static void Notify(const std::vector<Behaviour*>& affected);
  void EndLife();
  void Finish();
  void UpdateWorldPose() const;
  void MarkStale();
  void MarkMoved();

  Name _name;
  Name _tag;
  Layer _layer = Layer::Default;
  bool _activeSelf = true;
  bool _active = false;
  bool _isOwner = false;
  bool _outlivesScene = false;
  bool _doomed = false;
  mutable bool _stale = true;   // If set, it is set in all descendants too.
  bool _childrenStale = false;  // If set, every child is stale, and a move need not visit them.
  Pose _local;
  mutable Pose _world;
  Node* _parent = nullptr;
  Poser* _poser = nullptr;
  SwitchWatcher* _switchWatcher = nullptr;
  std::vector<std::unique_ptr<Node>, ArenaAllocator<std::unique_ptr<Node>>> _children;
  std::vector<std::unique_ptr<Behaviour>, ArenaAllocator<std::unique_ptr<Behaviour>>> _behaviours;
  std::vector<Body*, ArenaAllocator<Body*>> _bodies;  // The live ones, which the spatial index must hear about.
  std::shared_ptr<std::uint32_t> _life = std::allocate_shared<std::uint32_t>(ArenaAllocator<std::uint32_t>(), 0);
};

/// Refers to one life of a node: it turns null when the node goes back to the pool or is destroyed, and stays null
/// when the same instance is used again. This is how to hold a target.
class NodeRef {
 public:
  NodeRef() = default;
  /// Null from the start for a node that is switched off.
  NodeRef(Node* node);  // NOLINT(google-explicit-constructor)

  [[nodiscard]] Node* Get() const { return _life && *_life == _expected ? _node : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  Node* operator->() const { return Get(); }
  Node& operator*() const { return *Get(); }
  bool operator==(const NodeRef& other) const { return Get() == other.Get(); }
  bool operator==(const Node* node) const { return Get() == node; }

 private:
  Node* _node = nullptr;
  std::shared_ptr<const std::uint32_t> _life;
  std::uint32_t _expected = 0;
};

/// A call that a template wires up, such as a button's. It is written "Target.Handler" or "Target.Handler(3)", where
/// the target names a behaviour as any reference does, and is checked when the template loads.
struct Binding {
  Behaviour* target = nullptr;
  Name handler;
  std::optional<MessageArg> arg;

  /// `offered` is passed on when the template wrote no argument: a slider's value, say.
  void Invoke(MessageArg offered = {}) const {
    if (target != nullptr) target->Receive(handler, arg.value_or(offered));
  }
};

}  // namespace tt
