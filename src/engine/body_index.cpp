#include "engine/body_index.h"

#include "engine/node.h"

namespace tt {
namespace {

/// Bodies are filed this much larger than they are, so that one that is only just touched is still tested.
constexpr float kSlack = 1e-3f;
constexpr float kNever = 1e30f;

/// A ray, made ready for tests against many boxes.
class Beam {
 public:
  explicit Beam(const Ray& ray) : _origin(ray.origin) {
    for (int axis = 0; axis < 3; ++axis) _pace[axis] = std::clamp(1 / ray.direction[axis], -kNever, kNever);
  }

  /// How far along it a coordinate takes that value.
  [[nodiscard]] float Reaches(int axis, float value) const { return (value - _origin[axis]) * _pace[axis]; }

  [[nodiscard]] bool Touches(const Bounds& box, float length) const {
    const Vec3 low = (box.min - _origin) * _pace;
    const Vec3 high = (box.max - _origin) * _pace;
    const float enter = std::max({0.f, std::min(low.x, high.x), std::min(low.y, high.y), std::min(low.z, high.z)});
    return enter <= std::min({length, std::max(low.x, high.x), std::max(low.y, high.y), std::max(low.z, high.z)});
  }

 private:
  Vec3 _origin;
  Vec3 _pace{0};  // Its length for each unit along an axis.
};

}  // namespace

void BodyIndex::Add(Body& body) {
  if (_freeSlots.empty()) {
    _freeSlots.push_back(static_cast<int>(_slots.size()));
    _slots.emplace_back();
    _outlines.emplace_back();
  }
  body._slot = _freeSlots.back();
  _freeSlots.pop_back();
  _slots[body._slot].item = {.body = &body, .node = &body.node(), .serial = ++_serial, .trigger = body.IsTrigger()};
  MarkMoved(body);
}

void BodyIndex::Remove(Body& body) {
  Unfile(body._slot);
  _slots[body._slot].item.body = nullptr;
  _freeSlots.push_back(std::exchange(body._slot, -1));
}

void BodyIndex::MarkMoved(const Body& body) {
  if (!std::exchange(_slots[body._slot].moved, true)) _moved.push_back(body._slot);
}

const std::vector<const BodyIndex::Item*>& BodyIndex::Near(Vec3 center, float radius, LayerSet layers) {
  const Bounds reach{center - radius, center + radius};
  const auto gather = [&](const Bucket& bucket) {
    ForNew(bucket, layers, [&](const Item& item, const Bounds& bounds) {
      if (bounds.Overlaps(reach)) _found.push_back(&item);
    });
  };
  BeginQuery();
  _found.clear();
  gather(_large);
  ForBuckets(AreaOf(reach), gather);
  return _found;
}

void BodyIndex::Along(const Ray& ray, float length, LayerSet layers, const std::function<float(const Item&)>& visit) {
  const Beam beam(ray);
  const auto offer = [&](const Bucket& bucket) {
    ForNew(bucket, layers, [&](const Item& item, const Bounds& bounds) {
      if (beam.Touches(bounds, length)) length = visit(item);
    });
  };
  BeginQuery();
  offer(_large);

  // From square to square, each time over whichever border comes first.
  const Area start = AreaOf({ray.origin, ray.origin});
  const int stepX = std::signbit(ray.direction.x) ? -1 : 1;
  const int stepZ = std::signbit(ray.direction.z) ? -1 : 1;
  const auto leaves = [&](int axis, int square, int step) {
    return ray.direction[axis] == 0 ? kNever
                                    : beam.Reaches(axis, static_cast<float>(2 * square + step) * (kSquare / 2));
  };
  for (int x = start.minX, z = start.minZ;;) {
    offer(BucketAt(x, z));
    const float acrossX = leaves(0, x, stepX);
    const float acrossZ = leaves(2, z, stepZ);
    if (!(std::min(acrossX, acrossZ) <= length)) return;
    acrossX < acrossZ ? x += stepX : z += stepZ;
  }
}

BodyIndex::Area BodyIndex::AreaOf(const Bounds& bounds) {
  static constexpr float kFarthest = 1e6f;
  const auto square = [](float coordinate) {
    return static_cast<int>(std::floor(std::clamp(coordinate, -kFarthest, kFarthest) / kSquare + 0.5f));
  };
  Area area{square(bounds.min.x), square(bounds.min.z), square(bounds.max.x), square(bounds.max.z)};
  area.maxX = std::min(area.maxX, area.minX + kPeriod - 1);
  area.maxZ = std::min(area.maxZ, area.minZ + kPeriod - 1);
  return area;
}

template <class Visit>
void BodyIndex::ForBuckets(const Area& area, Visit visit) {
  for (int z = area.minZ; z <= area.maxZ; ++z) {
    for (int x = area.minX; x <= area.maxX; ++x) visit(BucketAt(x, z));
  }
}

template <class Visit>
void BodyIndex::ForHomesOf(const Slot& slot, Visit visit) {
  const Area& area = slot.area;
  if ((area.maxX - area.minX + 1) * (area.maxZ - area.minZ + 1) > kMostSquares) return visit(_large);
  ForBuckets(area, visit);
}

void BodyIndex::Unfile(int index) {
  Slot& slot = _slots[index];
  if (std::exchange(slot.layerBit, 0) == 0) return;
  ForHomesOf(slot, [index](Bucket& bucket) {
    *std::ranges::find(bucket, index, &Filed::slot) = bucket.back();
    bucket.pop_back();
  });
}

void BodyIndex::Refile(int index) {
  Slot& slot = _slots[index];
  slot.moved = false;
  if (slot.item.body == nullptr) return;
  slot.item.solid = slot.item.body->InWorld();
  const Bounds extent = slot.item.solid.Extent();
  const Area area = AreaOf(_outlines[index].bounds = {extent.min - kSlack, extent.max + kSlack});
  const std::uint32_t layerBit = LayerSet(slot.item.body->node().GetLayer()).Bits();
  if (area == slot.area && layerBit == slot.layerBit) return;
  Unfile(index);
  slot.area = area;
  slot.layerBit = layerBit;
  ForHomesOf(slot, [&](Bucket& bucket) { bucket.push_back({index, layerBit}); });
}

void BodyIndex::BeginQuery() {
  while (!_moved.empty()) {
    const int index = _moved.back();
    _moved.pop_back();
    Refile(index);
  }
  ++_query;
}

template <class Visit>
void BodyIndex::ForNew(const Bucket& bucket, LayerSet layers, Visit visit) {
  for (const Filed& filed : bucket) {
    if ((filed.layerBit & layers.Bits()) == 0) continue;
    Outline& outline = _outlines[filed.slot];
    if (std::exchange(outline.seenBy, _query) != _query) visit(_slots[filed.slot].item, outline.bounds);
  }
}

}  // namespace tt
