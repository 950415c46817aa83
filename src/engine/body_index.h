#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics.h"

namespace tt {

/// The live bodies, filed under the squares of a level grid that they cover, so that a query meets only those nearby.
///
/// The grid wraps round, which makes it endless at a fixed size: bodies a whole period apart merely share a bucket.
/// A moved body is filed anew when the next query needs it.
class BodyIndex {
 public:
  struct Item {
    Body* body = nullptr;
    Node* node = nullptr;
    Solid solid;
    /// Rises with each body that becomes live, and settles every tie.
    std::uint64_t serial = 0;
    bool trigger = false;
    /// Whether its node has no other live body.
    bool alone = true;
  };

  void Add(Body& body);
  void Remove(Body& body);
  void MarkMoved(const Body& body);
  void SetAlone(const Body& body, bool alone) { _slots[body._slot].item.alone = alone; }

  /// Bodies of those layers whose bounds the sphere's touch, among them all that reach into the sphere. Valid until
  /// the next call.
  const std::vector<const Item*>& Near(Vec3 center, float radius, LayerSet layers, Triggers triggers);
  /// Visits those whose bounds the ray touches, roughly from near to far. `visit` takes an `Item` and answers how much
  /// of the ray is still of interest, and must ask nothing of the index.
  template <class Visit>
  void Along(const Ray& ray, float length, LayerSet layers, Triggers triggers, Visit visit);

 private:
  static constexpr float kNever = 1e30f;
  /// The squares are centred on the multiples of this, as the board's cells are, so that most units cover just one.
  static constexpr float kSquare = 2;
  static constexpr int kPeriod = 64;
  /// A body that covers more squares, such as the floor, is offered to every query instead.
  static constexpr int kMostSquares = 36;

  /// A range of squares, both ends included.
  struct Area {
    int minX = 0, minZ = 0, maxX = -1, maxZ = -1;

    bool operator==(const Area&) const = default;
  };
  struct Slot {
    Item item;
    Area area;
    /// The node's turn when its solid's axes were last worked out, which a body that only moves keeps.
    std::optional<Quat> turn;
    std::uint32_t layerBit = 0;  // 0 while it is not filed.
    bool moved = false;
  };
  /// What a query reads of every body that it passes, kept apart so that many fit the cache.
  struct Outline {
    Bounds bounds;
    std::uint64_t seenBy = 0;
  };
  struct Filed {
    int slot;
    std::uint32_t layerBit;
  };
  using Bucket = std::vector<Filed>;
  /// The buckets of one kind of body. Triggers have their own, which the many queries that ignore them never pass.
  struct Grid {
    std::array<Bucket, std::size_t{kPeriod} * kPeriod> buckets;
    Bucket large;

    Bucket& At(int x, int z) { return buckets[(z & (kPeriod - 1)) * kPeriod + (x & (kPeriod - 1))]; }
  };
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

  static Area AreaOf(const Bounds& bounds);
  /// The grid of the solid bodies comes first, so that a query that ignores triggers walks the first alone.
  static constexpr int kSolids = 0, kTriggers = 1;
  static int GridsFor(Triggers triggers) { return triggers == Triggers::Include ? kTriggers + 1 : kSolids + 1; }
  template <class Visit>
  static void ForBuckets(Grid& grid, const Area& area, Visit visit);
  template <class Visit>
  void ForHomesOf(const Slot& slot, Visit visit);
  void Unfile(int index);
  void Refile(int index);
  void BeginQuery();
  /// Visits the bucket's bodies of those layers that this query has not yet met, with their bounds.
  template <class Visit>
  void ForNew(const Bucket& bucket, LayerSet layers, Visit visit);

  std::vector<Slot> _slots;
  std::vector<Outline> _outlines;  // One for each slot.
  std::vector<int> _freeSlots;
  std::vector<int> _moved;
  std::array<Grid, 2> _grids;  // By `kSolids` and `kTriggers`.
  std::vector<const Item*> _found;
  std::uint64_t _serial = 0;
  std::uint64_t _query = 0;
};

template <class Visit>
void BodyIndex::ForBuckets(Grid& grid, const Area& area, Visit visit) {
  for (int z = area.minZ; z <= area.maxZ; ++z) {
    for (int x = area.minX; x <= area.maxX; ++x) visit(grid.At(x, z));
  }
}

template <class Visit>
void BodyIndex::ForNew(const Bucket& bucket, LayerSet layers, Visit visit) {
  for (const Filed& filed : bucket) {
    if ((filed.layerBit & layers.Bits()) == 0) continue;
    Outline& outline = _outlines[filed.slot];
    if (std::exchange(outline.seenBy, _query) != _query) visit(_slots[filed.slot].item, outline.bounds);
  }
}

template <class Visit>
void BodyIndex::Along(const Ray& ray, float length, LayerSet layers, Triggers triggers, Visit visit) {
  const Beam beam(ray);
  const auto offer = [&](const Bucket& bucket) {
    ForNew(bucket, layers, [&](const Item& item, const Bounds& bounds) {
      if (beam.Touches(bounds, length)) length = visit(item);
    });
  };
  BeginQuery();
  const int grids = GridsFor(triggers);
  for (int grid = 0; grid < grids; ++grid) offer(_grids[grid].large);

  // From square to square, each time over whichever border comes first.
  const Area start = AreaOf({ray.origin, ray.origin});
  const int stepX = std::signbit(ray.direction.x) ? -1 : 1;
  const int stepZ = std::signbit(ray.direction.z) ? -1 : 1;
  const auto leaves = [&](int axis, int square, int step) {
    return ray.direction[axis] == 0 ? kNever
                                    : beam.Reaches(axis, static_cast<float>(2 * square + step) * (kSquare / 2));
  };
  for (int x = start.minX, z = start.minZ;;) {
    for (int grid = 0; grid < grids; ++grid) offer(_grids[grid].At(x, z));
    const float acrossX = leaves(0, x, stepX);
    const float acrossZ = leaves(2, z, stepZ);
    if (!(std::min(acrossX, acrossZ) <= length)) return;
    acrossX < acrossZ ? x += stepX : z += stepZ;
  }
}

}  // namespace tt
