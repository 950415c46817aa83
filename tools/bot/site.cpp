/*
 * Reads the board into a graph of places and answers questions about ways, sight and traffic on
 * it. The `Site` constructor numbers the walkable cells of both floors and links them by the steps
 * that the path service gives. `Traffic` lays a first guess along the ways from the entries to the
 * camp, then adds sightings to it. Cards in the way are looked up afresh by `Blocked`, and a
 * caller can pass them to `WaysFrom` as closed.
 */
#include "bot/site.h"

#include <numeric>

#include "bot/battle_gestures.h"
#include "core/layer_mask_manager.h"
#include "engine/physics.h"
#include "engine/world.h"

namespace tt {
namespace {

/// How many sightings the first guess counts for.
constexpr float kGuessWeight = 600;
constexpr float kMemorySeconds = 120;

int FloorOffset(float y) { return y < 0 ? 0 : kMapCellCount; }

}  // namespace

bool ClearLine(Vec3 from, Vec3 to, LayerSet cover) { return !CastLine(from + kUp, to + kUp, cover); }

int Site::Ways::Count() const {
  return static_cast<int>(std::ranges::count_if(steps, [](int count) { return count != kUnreached; }));
}

// Starts with `place` itself: one that is 3 steps away gives three places. The start and an
// unreached place give an empty way.
std::vector<Site::Place> Site::Ways::Back(Place place) const {
  std::vector<Place> way;
  for (; Reaches(place) && steps[place] > 0; place = previous[place]) way.push_back(place);
  return way;
}

Site::Site() : _byCell(Places().size()) {
  const PathService& paths = TheWorld().paths();
  for (const float y : {Board::kLowerY, Board::kUpperY}) {
    for (const MapCell cell : kMapCells) {
      if (!paths.Walkable(cell.Centre(y))) continue;
      // The size before the push is the index that the new spot will get, so this line must come
      // first.
      _byCell[FloorOffset(y) + cell.Index()] = Size();
      _spots.push_back({.centre = cell.Centre(y), .entry = !cell.Inner(), .touchable = CanTouch(cell.Centre(y))});
    }
  }
  // Needs a pass of its own, because `At` can only name a neighbour once all the cells are
  // numbered.
  for (Spot& spot : _spots) {
    for (const Vec3 step : paths.StepsFrom(spot.centre, {})) spot.next.push_back(*At(step));
  }
}

std::optional<Site::Place> Site::At(Vec3 point) const {
  const MapCell cell{Board::ColumnAt(point.x), Board::RowAt(point.z)};
  return cell.OnBoard() ? _byCell[FloorOffset(point.y) + cell.Index()] : std::nullopt;
}

Site::Place Site::Nearest(Vec3 point) const {
  if (const auto place = At(point)) return *place;
  const auto gap = [point](const Spot& spot) { return SqrDistance(spot.centre, point); };
  return static_cast<Place>(std::ranges::min_element(_spots, {}, gap) - _spots.begin());
}

Site::Places Site::Blocked() const {
  constexpr float kOverCards = 2;
  constexpr float kDownToKnees = 1.5f;
  Places blocked;
  for (Place place = 0; place < Size(); ++place) {
    // The ray runs from 2 above the floor down to 0.5 above it, so a card lower than that does not
    // block.
    blocked[place] = CastRay(Centre(place) + kOverCards * kUp, kDown, kDownToKnees, Layer::CardObj).has_value();
  }
  return blocked;
}

Site::Ways Site::WaysFrom(Place start, const Places& closed) const {
  Ways ways{std::vector(_spots.size(), kUnreached), std::vector(_spots.size(), start)};
  ways.steps[start] = 0;
  std::vector<Place> found{start};
  // Breadth first, with `found` as the queue, so the first way to reach a place is a shortest one.
  // The list grows during the loop, hence the index. The start is not checked against `closed`, so
  // a walker on a closed place still finds ways out.
  for (std::size_t i = 0; i < found.size(); ++i) {
    for (const Place next : _spots[found[i]].next) {
      if (closed[next] || ways.Reaches(next)) continue;
      ways.steps[next] = ways.steps[found[i]] + 1;
      ways.previous[next] = found[i];
      found.push_back(next);
    }
  }
  return ways;
}

bool Site::Sees(Place from, Place to) const {
  std::optional<Places>& sight = _spots[from].sight;
  // One place's whole view is worked out at the first question and then kept, which relies on the
  // terrain not changing during the battle.
  if (!sight) {
    sight.emplace();
    for (Place place = 0; place < Size(); ++place) {
      (*sight)[place] = ClearLine(Centre(from), Centre(place), LayerMaskManager::_Env_1);
    }
  }
  return (*sight)[to];
}

Traffic::Traffic(const Site& site, Site::Place camp) : _site(site), _weights(site.Size()), _total(kGuessWeight) {
  for (Site::Place entry = 0; entry < site.Size(); ++entry) {
    if (!site.IsEntry(entry)) continue;
    for (const Site::Place place : site.WaysFrom(entry).Back(camp)) ++_weights[place];
  }
  const float steps = std::accumulate(_weights.begin(), _weights.end(), 0.f);
  for (float& weight : _weights) weight = kGuessWeight * Fraction(weight, steps);
}

void Traffic::Saw(Vec3 monster, float weight) {
  _weights[_site.Nearest(monster)] += weight;
  _total += weight;
}

Site::Place Traffic::Busiest() const {
  return static_cast<Site::Place>(std::ranges::max_element(_weights) - _weights.begin());
}

// Weights and total shrink alike, so the shares stay as they are and only later sightings gain. 30
// seconds keep 0.75 of the weight; `seconds` must stay below 120, or nothing positive is left to
// divide by.
void Traffic::Fade(float seconds) {
  const float kept = 1 - seconds / kMemorySeconds;
  for (float& weight : _weights) weight *= kept;
  _total *= kept;
}

}  // namespace tt
