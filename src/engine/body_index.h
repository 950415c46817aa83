#pragma once

#include <array>
#include <cstdint>
#include <functional>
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

  /// The bodies of those layers whose bounds the sphere's may touch. Valid until the next call.
  const std::vector<const Item*>& Near(Vec3 center, float radius, LayerSet layers);
  /// Visits those whose bounds the ray touches, roughly from near to far. `visit` answers how much of the ray is still
  /// of interest, and must ask nothing of the index.
  void Along(const Ray& ray, float length, LayerSet layers, const std::function<float(const Item&)>& visit);

 private:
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

  static Area AreaOf(const Bounds& bounds);
  Bucket& BucketAt(int x, int z) { return _buckets[(z & (kPeriod - 1)) * kPeriod + (x & (kPeriod - 1))]; }
  template <class Visit>
  void ForBuckets(const Area& area, Visit visit);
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
  std::array<Bucket, std::size_t{kPeriod} * kPeriod> _buckets;
  Bucket _large;
  std::vector<const Item*> _found;
  std::uint64_t _serial = 0;
  std::uint64_t _query = 0;
};

}  // namespace tt
