/*
 * Gives each live body a numbered slot and files that number in the buckets of the squares that
 * its bounds cover. Adding or moving a body only queues its slot. A query must start with
 * BeginQuery, which files the queued slots and then takes a new query number, so that a body in
 * several buckets is met once. Near gathers its results in a list that its next call overwrites.
 */
#include "engine/body_index.h"

#include "engine/node.h"

namespace tt {
namespace {

/// Bodies are filed this much larger than they are, so that one that is only just touched is still tested.
constexpr float kSlack = 1e-3f;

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
  // With no turn known, Refile works out the whole solid instead of keeping axes left by the
  // slot's former body.
  _slots[body._slot].turn.reset();
  MarkMoved(body);
}

// The slot may still be queued in `_moved`. Its null body makes Refile pass over it.
void BodyIndex::Remove(Body& body) {
  Unfile(body._slot);
  _slots[body._slot].item.body = nullptr;
  _freeSlots.push_back(std::exchange(body._slot, -1));
}

void BodyIndex::MarkMoved(const Body& body) {
  if (!std::exchange(_slots[body._slot].moved, true)) _moved.push_back(body._slot);
}

const std::vector<const BodyIndex::Item*>& BodyIndex::Near(Vec3 center, float radius, LayerSet layers,
                                                           Triggers triggers) {
  const Bounds reach{center - radius, center + radius};
  const auto gather = [&](const Bucket& bucket) {
    ForNew(bucket, layers, [&](const Item& item, const Bounds& bounds) {
      if (bounds.Overlaps(reach)) _found.push_back(&item);
    });
  };
  // A body that reaches into the sphere is filed under a square that does, so the corners of the area can be left;
  // but not when the area spans the whole grid, whose every bucket then holds squares from all over it.
  const Area area = AreaOf(reach);
  const bool wraps = area.maxX - area.minX + 1 >= kPeriod || area.maxZ - area.minZ + 1 >= kPeriod;
  // A radius of 5 lets in squares up to 5.01 away, which leaves room for kSlack and for rounding.
  const float within = wraps ? kNever : (radius + kSlack * 10) * (radius + kSlack * 10);
  const auto apart = [](int square, float coordinate) {
    // Square 3 runs from 5 to 7, so a coordinate of 4 is 1 away from it and one of 6 is 0 away.
    return std::max(std::abs(coordinate - static_cast<float>(square) * kSquare) - kSquare / 2, 0.f);
  };
  BeginQuery();
  _found.clear();
  for (int grid = 0; grid < GridsFor(triggers); ++grid) {
    gather(_grids[grid].large);
    for (int z = area.minZ; z <= area.maxZ; ++z) {
      const float acrossZ = apart(z, center.z);
      for (int x = area.minX; x <= area.maxX; ++x) {
        const float acrossX = apart(x, center.x);
        if (acrossX * acrossX + acrossZ * acrossZ <= within) gather(_grids[grid].At(x, z));
      }
    }
  }
  return _found;
}

BodyIndex::Area BodyIndex::AreaOf(const Bounds& bounds) {
  static constexpr float kFarthest = 1e6f;
  const auto square = [](float coordinate) {
    return static_cast<int>(std::floor(std::clamp(coordinate, -kFarthest, kFarthest) / kSquare + 0.5f));
  };
  Area area{square(bounds.min.x), square(bounds.min.z), square(bounds.max.x), square(bounds.max.z)};
  // At 64 squares a side, no bucket comes up twice in an area, and the product in ForHomesOf
  // cannot overflow.
  area.maxX = std::min(area.maxX, area.minX + kPeriod - 1);
  area.maxZ = std::min(area.maxZ, area.minZ + kPeriod - 1);
  return area;
}

template <class Visit>
void BodyIndex::ForHomesOf(const Slot& slot, Visit visit) {
  const Area& area = slot.area;
  Grid& grid = _grids[slot.item.trigger ? kTriggers : kSolids];
  if ((area.maxX - area.minX + 1) * (area.maxZ - area.minZ + 1) > kMostSquares) return visit(grid.large);
  ForBuckets(grid, area, visit);
}

void BodyIndex::Unfile(int index) {
  Slot& slot = _slots[index];
  // A bit of 0 means that it is in no bucket, so a second call does nothing.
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
  const Quat turn = slot.item.node->Rotation();
  if (slot.turn == turn) {
    slot.item.solid = slot.item.body->InWorld(slot.item.solid.axes);
  } else {
    slot.item.solid = slot.item.body->InWorld();
    slot.turn = turn;
  }
  const Bounds extent = slot.item.solid.Extent();
  const Area area = AreaOf(_outlines[index].bounds = {extent.min - kSlack, extent.max + kSlack});
  const std::uint32_t layerBit = LayerSet(slot.item.body->node().GetLayer()).Bits();
  if (area == slot.area && layerBit == slot.layerBit) return;
  // Must run before the new area is stored, as the old one tells which buckets hold the slot.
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
  // The first query is number 1, since 0 in `seenBy` means never met.
  ++_query;
}

}  // namespace tt
