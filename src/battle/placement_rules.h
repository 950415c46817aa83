#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "battle/placeable_card.h"
#include "engine/physics.h"

namespace tt {

class PlacingRange;
class SeatRegistry;

/// The ways a card may face, by sign: 0 to 3 are +z, +x, −z and −x, and 4 to 7 the diagonals clockwise from each.
using Signs = std::bitset<8>;

/// Says where a card may stand, by the rule of its kind.
class PlacementRules {
 public:
  PlacementRules(const std::vector<const PlacingRange*>& ranges, const SeatRegistry& seats)
      : _ranges(ranges), _seats(seats) {}

  /// What a pointer ray meets, of the bodies that `card` is aimed at.
  static std::optional<Hit> Aim(const PlaceableCard& card, const Ray& ray);
  /// Where that puts the card; nothing when it may not go there.
  [[nodiscard]] std::optional<Vec3> SpotFor(const PlaceableCard& card, const Hit& hit) const;
  /// For the rules that keep to the cells.
  [[nodiscard]] bool Allows(const PlaceableCard& card, Vec3 cell) const;
  /// How it may face there. None for a card that is not turned, and for a wall card that finds no free wall.
  [[nodiscard]] Signs Facings(const PlaceableCard& card, Vec3 cell) const;

  /// The same two steps for a move order.
  static std::optional<Hit> AimMove(const Ray& ray);
  static std::optional<Vec3> MoveTarget(const Hit& hit);

 private:
  [[nodiscard]] bool CheckPlacePos(Vec3 cell) const;
  [[nodiscard]] Signs FreeWalls(Vec3 cell) const;

  const std::vector<const PlacingRange*>& _ranges;
  const SeatRegistry& _seats;
};

}  // namespace tt
