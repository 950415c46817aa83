#pragma once

#include <array>
#include <cstdint>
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
    Solid solid;
    Bounds bounds;
    /// Rises with each body that becomes live, and settles every tie.
    std::uint64_t serial = 0;
    bool trigger = false;
  };

  void Add(Body& body);
  void Remove(Body& body);
  void MarkMoved(const Body& body);

  /// The bodies of those layers whose bounds the sphere's, or the ray, may touch. Valid until the next call.
  const std::vector<const Item*>& Near(Vec3 center, float radius, LayerSet layers);
  const std::vector<const Item*>& Along(const Ray& ray, float length, LayerSet layers);

 private:
  static constexpr float kSquare = 4;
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
    std::uint64_t seenBy = 0;
    bool moved = false;
  };
  struct Filed {
    int slot;
    std::uint32_t layerBit;
  };
  using Bucket = std::vector<Filed>;

  static Area AreaOf(const Bounds& bounds);
  template <class Visit>
  void ForBuckets(const Area& area, Visit visit);
  template <class Visit>
  void ForHomesOf(const Slot& slot, Visit visit);
  void Unfile(int index);
  void Refile(int index);
  void BeginQuery(const Bounds& reach, LayerSet layers);
  void Gather(const Bucket& bucket, const Bounds& reach, LayerSet layers);

  std::vector<Slot> _slots;
  std::vector<int> _freeSlots;
  std::vector<int> _moved;
  std::array<Bucket, std::size_t{kPeriod} * kPeriod> _buckets;
  Bucket _large;
  std::vector<const Item*> _found;
  std::uint64_t _serial = 0;
  std::uint64_t _query = 0;
};

}  // namespace tt
