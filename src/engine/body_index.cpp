#include "engine/body_index.h"

#include "engine/node.h"

namespace tt {
namespace {

/// Queries reach this much further than asked, so that a body that is only just touched is still tested.
constexpr float kSlack = 1e-3f;

Bounds Around(Vec3 a, Vec3 b) { return {glm::min(a, b) - kSlack, glm::max(a, b) + kSlack}; }

}  // namespace

void BodyIndex::Add(Body& body) {
  if (_freeSlots.empty()) {
    _freeSlots.push_back(static_cast<int>(_slots.size()));
    _slots.emplace_back();
  }
  body._slot = _freeSlots.back();
  _freeSlots.pop_back();
  _slots[body._slot].item = {.body = &body, .serial = ++_serial, .trigger = body.IsTrigger()};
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
  const Bounds reach = Around(center - radius, center + radius);
  BeginQuery(reach, layers);
  ForBuckets(AreaOf(reach), [&](const Bucket& bucket) { Gather(bucket, reach, layers); });
  return _found;
}

// A long ray is taken in pieces, since the box round all of it would be mostly empty.
const std::vector<const BodyIndex::Item*>& BodyIndex::Along(const Ray& ray, float length, LayerSet layers) {
  BeginQuery(Around(ray.origin, ray.At(length)), layers);
  const float pieces = std::clamp(std::ceil(length * Length(Level(ray.direction)) / (2 * kSquare)), 1.f, 1.f * kPeriod);
  for (int piece = 0; piece < static_cast<int>(pieces); ++piece) {
    const auto at = [&](int end) { return ray.At(length * (static_cast<float>(end) / pieces)); };
    const Bounds reach = Around(at(piece), at(piece + 1));
    ForBuckets(AreaOf(reach), [&](const Bucket& bucket) { Gather(bucket, reach, layers); });
  }
  return _found;
}

BodyIndex::Area BodyIndex::AreaOf(const Bounds& bounds) {
  static constexpr float kFarthest = 1e6f;
  const auto square = [](float coordinate) {
    return static_cast<int>(std::floor(std::clamp(coordinate, -kFarthest, kFarthest) / kSquare));
  };
  Area area{square(bounds.min.x), square(bounds.min.z), square(bounds.max.x), square(bounds.max.z)};
  area.maxX = std::min(area.maxX, area.minX + kPeriod - 1);
  area.maxZ = std::min(area.maxZ, area.minZ + kPeriod - 1);
  return area;
}

template <class Visit>
void BodyIndex::ForBuckets(const Area& area, Visit visit) {
  for (int z = area.minZ; z <= area.maxZ; ++z) {
    for (int x = area.minX; x <= area.maxX; ++x) visit(_buckets[(z & (kPeriod - 1)) * kPeriod + (x & (kPeriod - 1))]);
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
  slot.item.bounds = slot.item.solid.Extent();
  const Area area = AreaOf(slot.item.bounds);
  const std::uint32_t layerBit = LayerSet(slot.item.body->node().GetLayer()).Bits();
  if (area == slot.area && layerBit == slot.layerBit) return;
  Unfile(index);
  slot.area = area;
  slot.layerBit = layerBit;
  ForHomesOf(slot, [&](Bucket& bucket) { bucket.push_back({index, layerBit}); });
}

void BodyIndex::BeginQuery(const Bounds& reach, LayerSet layers) {
  while (!_moved.empty()) {
    const int index = _moved.back();
    _moved.pop_back();
    Refile(index);
  }
  ++_query;
  _found.clear();
  Gather(_large, reach, layers);
}

void BodyIndex::Gather(const Bucket& bucket, const Bounds& reach, LayerSet layers) {
  for (const Filed& filed : bucket) {
    if ((filed.layerBit & layers.Bits()) == 0) continue;
    Slot& slot = _slots[filed.slot];
    if (slot.seenBy == _query || !slot.item.bounds.Overlaps(reach)) continue;
    slot.seenBy = _query;
    _found.push_back(&slot.item);
  }
}

}  // namespace tt
