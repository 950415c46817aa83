/*
 * Keeps live bodies registered in the world's spatial index and answers ray, line and sphere
 * queries from it. A body joins its node's list and the index when enabled and leaves both when
 * disabled; in between, a change of shape or place only marks it as moved. The casts share one
 * routine that tests each candidate's solid exactly and hands hits to a callback, which keeps the
 * nearest or collects them all. Equal distances are settled by serial, so a result does not depend
 * on the order in which the index visits bodies.
 */
#include "engine/physics.h"

#include "engine/body_index.h"
#include "engine/describe.h"
#include "engine/world.h"

namespace tt {
namespace {

using Item = BodyIndex::Item;

/// A hit with what orders it among others.
struct RankedHit {
  Hit hit;
  std::uint64_t serial;

  bool operator<(const RankedHit& other) const {
    return hit.distance != other.hit.distance ? hit.distance < other.hit.distance : serial < other.serial;
  }
};

enum class Wanted { First, All };

template <class Take>
void ForHits(Vec3 origin, Vec3 direction, float length, LayerSet layers, Triggers triggers, Wanted wanted, Take take) {
  constexpr float kLongest = 1e4f;  // Stands in for an endless ray.
  const Ray ray{origin, Normalized(direction)};
  // Written as a negated comparison so that a NaN length is turned away along with zero and
  // negative ones.
  if (ray.direction == kZero || !(length > 0)) return;
  length = std::min(length, kLongest);
  float open = length;  // No hit beyond it can be wanted.
  const auto test = [&](const Item& item) {
    if (const auto entry = item.solid.Enter(ray, length)) {
      take({{item.node, item.body, ray.At(entry->distance), entry->normal, entry->distance}, item.serial});
      // The index gets this bound back after each item. With First, entries at 7 and then 3 leave
      // it at 3; with All it stays at the full length, since farther hits count too.
      if (wanted == Wanted::First) open = std::min(open, entry->distance);
    }
    return open;
  };
  TheWorld().bodies().Along(ray, length, layers, triggers, test);
}

}  // namespace

TT_DESCRIBE(Body) {
  TT_FIELD(_shape);
  TT_FIELD(_center);
  TT_FIELD(_size);
  TT_FIELD(_trigger);
}

void Body::Reshape(Shape shape, Vec3 center, Vec3 size) {
  _shape = shape;
  _center = center;
  _size = size;
  // A body that is not live has no place in the index; OnEnable adds it later with whatever fields
  // it then has.
  if (Live()) Moved();
}

Solid Body::InWorld() const {
  const Node& owner = node();
  const Vec3 axes[3] = {owner.Right(), owner.Up(), owner.Forward()};
  return InWorld(axes);
}

Solid Body::InWorld(const Vec3 (&axes)[3]) const {
  const Pose& pose = node().WorldPose();
  // Sizes are halved because the solid reaches out from its centre. The absolute value keeps a
  // mirrored node usable: size 1.1 at scale -2 gives a half size of 1.1.
  Solid solid{_shape, pose.position, {axes[0], axes[1], axes[2]}, glm::abs(_size * pose.scale) / 2.f};
  // Here the sign of the scale is kept, so mirroring moves an off-centre body to the other side of
  // its node.
  for (int axis = 0; axis < 3; ++axis) solid.center += solid.axes[axis] * (_center[axis] * pose.scale[axis]);
  return solid;
}

void Body::OnEnable() {
  node()._bodies.push_back(this);
  TheWorld().bodies().Add(*this);
  Regroup();
}

void Body::OnDisable() {
  std::erase(node()._bodies, this);
  TheWorld().bodies().Remove(*this);
  Regroup();
}

void Body::Regroup() const {
  const auto& bodies = node()._bodies;
  // A second body also changes the flag of the first, so the whole list is told again, after it
  // and the index have both been updated.
  for (const Body* body : bodies) TheWorld().bodies().SetAlone(*body, bodies.size() == 1);
}

void Body::Moved() { TheWorld().bodies().MarkMoved(*this); }

std::optional<Hit> CastRay(Vec3 origin, Vec3 direction, float length, LayerSet layers, Triggers triggers) {
  std::optional<RankedHit> first;
  ForHits(origin, direction, length, layers, triggers, Wanted::First, [&](const RankedHit& hit) {
    if (!first || hit < *first) first = hit;
  });
  return first ? std::optional(first->hit) : std::nullopt;
}

std::vector<Hit> CastRayAll(Vec3 origin, Vec3 direction, float length, LayerSet layers, Triggers triggers) {
  std::vector<RankedHit> ranked;
  ForHits(origin, direction, length, layers, triggers, Wanted::All,
          [&](const RankedHit& hit) { ranked.push_back(hit); });
  std::sort(ranked.begin(), ranked.end());
  std::vector<Hit> hits;
  hits.reserve(ranked.size());
  for (const RankedHit& each : ranked) hits.push_back(each.hit);
  return hits;
}

std::optional<Hit> CastLine(Vec3 from, Vec3 to, LayerSet layers, Triggers triggers) {
  return CastRay(from, to - from, Distance(from, to), layers, triggers);
}

std::vector<Node*> BodiesInSphere(Vec3 center, float radius, LayerSet layers, Triggers triggers) {
  // What the answer needs of each body, copied out so that the sort reads no body.
  struct Touched {
    std::uint64_t serial;
    Node* node;
    bool alone;
  };
  static std::vector<Touched> touched;  // Kept for its room: nothing in here can ask for another query.
  touched.clear();
  for (const Item* item : TheWorld().bodies().Near(center, radius, layers, triggers)) {
    if (item->solid.DistanceTo(center) <= radius) touched.push_back({item->serial, item->node, item->alone});
  }
  std::ranges::sort(touched, {}, &Touched::serial);
  std::vector<Node*> nodes;
  nodes.reserve(touched.size());
  for (const Touched& body : touched) {
    // Only a node with several live bodies can turn up twice, so the search is skipped for the
    // rest. Bodies of A, B and A in serial order give A, B.
    if (body.alone || std::ranges::find(nodes, body.node) == nodes.end()) nodes.push_back(body.node);
  }
  return nodes;
}

}  // namespace tt
