/*
 * Keeps the scene tree: which node owns which, which are active, and where each one is. A pose
 * change marks a node and its descendants stale, and the next read climbs to the parents for fresh
 * poses before it combines them with the local one. Activation runs down the tree, first as flags
 * and then as hooks. Destroyed nodes and removed behaviours are only queued with the world here,
 * so a walk in progress does not lose them.
 */
#include "engine/node.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/log.h"
#include "engine/physics.h"
#include "engine/tree_search.h"
#include "engine/world.h"

namespace tt {

void Poser::Drive(Node& node) {
  node._poser = this;
  node.MarkStale();
}

void Poser::Release(Node& node) const {
  if (node._poser == this) node._poser = nullptr;
}

void Poser::Unsettle(const std::vector<Node*>& nodes) {
  // While it is due, its nodes are still stale from an earlier call, so marking them again would
  // gain nothing.
  if (std::exchange(_due, true)) return;
  for (Node* node : nodes) {
    if (node->_poser == this) node->MarkStale();
  }
}

// Writes past SetLocalPose, which would end the drive and mark the node stale in the middle of a
// read.
void Poser::Place(Node& node, const Pose& pose) const {
  if (node._poser == this) node._local = pose;
}

Node::Node(Name name) : _name(name) {}

// The counter is shared with the NodeRefs, so it outlives the node, and this last step turns them
// null.
Node::~Node() { ++*_life; }

void Node::SetLayer(Layer layer) {
  _layer = layer;
  for (Body* body : _bodies) body->Moved();
}

void Node::SetParent(Node* parent) {
  if (parent == nullptr) parent = &TheWorld().Root();
  if (parent == _parent) return;
  if (parent->IsWithin(*this)) {
    LogError("{} cannot become a part of itself", _name.Text());
    return;
  }
  // Both world poses are read before the move, while the old parent still counts. This leaves the
  // node fresh, so its world pose stands and its children need no marking.
  const Pose world = WorldPose();
  const Pose& above = parent->WorldPose();
  parent->Adopt(Detach());
  _poser = nullptr;
  for (int axis = 0; axis < 3; ++axis) {
    // A world scale of 6 under a parent's 2 becomes 3. Under a 0 the old local scale stays, since
    // nothing can be divided by it.
    if (above.scale[axis] != 0) _local.scale[axis] = world.scale[axis] / above.scale[axis];
  }
  _local.position = above.Unapply(world.position);
  _local.rotation = Inverse(above.rotation) * world.rotation;
  RefreshActive();
}

Node& Node::AddChild(Name name) {
  Node& child = Adopt(std::unique_ptr<Node>(new Node(name)));
  child._active = _active;
  return child;
}

Node* Node::Find(std::string_view path) const {
  const Node* found = this;
  for (const std::string_view step : PathSteps(path)) {
    const Name name(step);
    found = NearestBelow(
        *found, [name](const Node& node) { return node._name == name; }, &Node::_children);
    if (found == nullptr) break;
  }
  return const_cast<Node*>(found);
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

Node& Node::Owner() { return _isOwner || Parent() == nullptr ? *this : _parent->Owner(); }

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->_parent = this;
  // The newcomer may be fresh, as it is after SetParent, so the next move must visit the children
  // again.
  _childrenStale = false;
  return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = std::exchange(_parent, nullptr)->_children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  // Erasing a slot that still owned the node would delete it, so it is moved out first. The node
  // must have a parent.
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Node::SetActive(bool active) {
  if (active == _activeSelf) return;
  _activeSelf = active;
  if (_switchWatcher != nullptr) _switchWatcher->Switched(*this);
  // Comes before the hooks, so that they already find references to the old life null.
  if (!active) EndLife();
  RefreshActive();
}

// All flags change before any hook runs, so that a hook sees the whole tree as it now is and may change it again.
void Node::RefreshActive() {
  std::vector<Behaviour*> affected;
  MarkActive(affected);
  Notify(affected);
}

void Node::Notify(const std::vector<Behaviour*>& affected) {
  for (Behaviour* behaviour : affected) behaviour->Create();
  for (Behaviour* behaviour : affected) behaviour->Refresh();
}

void Node::MarkActive(std::vector<Behaviour*>& affected) {
  const bool active = _activeSelf && _parent->_active;
  // If this flag does not change, nothing below it can either: a child's flag depends on its own
  // switch and on this one.
  if (active == _active) return;
  _active = active;
  for (const auto& behaviour : _behaviours) {
    if (!active) behaviour->StopRoutines();
    affected.push_back(behaviour.get());
  }
  for (const auto& child : _children) child->MarkActive(affected);
}

void Node::EndLife() {
  ++*_life;
  for (const auto& child : _children) {
    // The root of another template copy has a life of its own, which a parent's switch does not
    // end.
    if (!child->_isOwner) child->EndLife();
  }
}

void Node::Destroy() {
  if (!std::exchange(_doomed, true)) TheWorld()._doomedNodes.push_back(this);
}

// Children end before their parent, and later siblings before earlier ones: the reverse of their creation.
void Node::Finish() {
  _doomed = true;
  std::vector<Behaviour*> all = GetAllInTree<Behaviour>();
  std::for_each(all.rbegin(), all.rend(), [](Behaviour* behaviour) { behaviour->Finish(); });
}

void Node::SetPosition(Vec3 position) {
  // Rotation() must come before the scale: it refreshes the world pose that the scale is read
  // from, and settles the poser before that is dropped.
  const Pose world{position, Rotation(), _world.scale};
  _local.position = _parent->WorldPose().Unapply(position);
  _poser = nullptr;
  MarkMoved();
  _world = world;
}

void Node::SetRotation(Quat rotation) {
  const Pose world{Position(), rotation, _world.scale};
  _local.rotation = Inverse(_parent->Rotation()) * rotation;
  _poser = nullptr;
  MarkMoved();
  _world = world;
}

void Node::Face(Vec3 direction) {
  if (Normalized(direction) != kZero) SetRotation(LookRotation(direction));
}

void Node::Turn(Vec3 axis, float degrees) {
  // Multiplying on the right turns about the node's own axis; normalizing stops rounding errors
  // from building up over many turns.
  SetLocalRotation(glm::normalize(LocalRotation() * AngleAxis(degrees, axis)));
}

void Node::SetLocalPose(const Pose& pose) {
  _local = pose;
  _poser = nullptr;
  MarkStale();
}

void Node::UpdateWorldPose() const {
  if (_parent != nullptr) {
    _world = _parent->WorldPose() * LocalPose();
    // This child is fresh now, so the parent's next move has to reach it again.
    _parent->_childrenStale = false;
  } else {
    _world = _local;
  }
  _stale = false;
}

void Node::MarkStale() {
  if (!std::exchange(_stale, true)) MarkMoved();
}

void Node::MarkMoved() {
  for (Body* body : _bodies) body->Moved();
  // Ten moves in a row visit the children once, if no child's world pose is read in between. The
  // bodies hear of each.
  if (std::exchange(_childrenStale, true)) return;
  for (const auto& child : _children) child->MarkStale();
}

Behaviour& Node::Attach(std::unique_ptr<Behaviour> behaviour) {
  Behaviour& attached = *_behaviours.emplace_back(std::move(behaviour));
  attached._node = this;
  attached.Refresh();
  return attached;
}

void Node::Remove(Behaviour& behaviour) {
  if (behaviour._finished) return;
  behaviour.Finish();
  TheWorld()._doomedBehaviours.push_back(&behaviour);
}

void Node::Send(Name message, MessageArg arg) { Deliver(message, arg, _active); }

void Node::SendEvenIfHidden(Name message, MessageArg arg) { Deliver(message, arg, _activeSelf); }

// `reachable` is a reference, so that a handler that switches the node off ends the loop. Off and
// on again leaves the flag true, but the life has changed. The index allows for handlers that add
// behaviours.
void Node::Deliver(Name message, MessageArg arg, const bool& reachable) {
  const std::uint32_t life = Life();
  for (std::size_t i = 0; i < _behaviours.size() && reachable && Life() == life; ++i) {
    _behaviours[i]->Receive(message, arg);
  }
}

// Climbs to the root of the template copy, or to the top of the scene, and stays null if a node on
// the way is switched off. Parents beyond that root are not asked.
NodeRef::NodeRef(Node* node) {
  for (const Node* part = node; part != nullptr && part->_activeSelf; part = part->_parent) {
    if (!part->_isOwner && part->Parent() != nullptr) continue;
    _node = node;
    _life = node->_life;
    _expected = *_life;
    return;
  }
}

}  // namespace tt
