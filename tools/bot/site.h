#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "battle/map_layout.h"

namespace tt {

/// The board of the running battle as a player reads it: where one can stand, walk and see. A place is a cell on one
/// floor, and is known by its index.
class Site {
 public:
  using Place = int;
  using Places = std::bitset<2 * kMapCellCount>;
  static constexpr int kUnreached = 1000;

  /// The shortest ways from one place to all the others.
  struct Ways {
    std::vector<int> steps;
    std::vector<Place> previous;

    [[nodiscard]] bool Reaches(Place place) const { return steps[place] != kUnreached; }
    [[nodiscard]] int Count() const;
    /// From `place` back to the start, which is left out.
    [[nodiscard]] std::vector<Place> Back(Place place) const;
  };

  Site();

  [[nodiscard]] int Size() const { return static_cast<int>(_spots.size()); }
  [[nodiscard]] Vec3 Centre(Place place) const { return _spots[place].centre; }
  [[nodiscard]] bool IsEntry(Place place) const { return _spots[place].entry; }
  [[nodiscard]] bool Touchable(Place place) const { return _spots[place].touchable; }
  [[nodiscard]] std::optional<Place> At(Vec3 point) const;
  [[nodiscard]] Place Nearest(Vec3 point) const;

  /// The places on which a card stands in the way now.
  [[nodiscard]] Places Blocked() const;
  /// For a plain walker who keeps off `closed`.
  [[nodiscard]] Ways WaysFrom(Place start, const Places& closed = {}) const;
  /// Whether the terrain lets two units see each other.
  [[nodiscard]] bool Sees(Place from, Place to) const;

 private:
  struct Spot {
    Vec3 centre;
    bool entry = false;
    bool touchable = false;
    std::vector<Place> next;
    mutable std::optional<Places> sight;  // Worked out when first asked.
  };

  std::vector<Spot> _spots;
  std::vector<std::optional<Place>> _byCell;  // The lower floor's cells, then the upper's.
};

/// Whether a line at chest height between two floor points meets nothing of `cover`.
bool ClearLine(Vec3 from, Vec3 to, LayerSet cover);

/// Where the monsters walk: at first a guess from the ways to the camp, and then more and more what was seen.
class Traffic {
 public:
  Traffic(const Site& site, Site::Place camp);

  /// Notes one sighting.
  void Saw(Vec3 monster, float weight);
  /// Lets older sightings count for less.
  void Fade(float seconds);
  /// The place's share of all the traffic.
  [[nodiscard]] float At(Site::Place place) const { return _weights[place] / _total; }
  [[nodiscard]] Site::Place Busiest() const;

 private:
  const Site& _site;
  std::vector<float> _weights;
  float _total = 0;
};

}  // namespace tt
