/*
 * Finds routes over a board of square cells with two floors. A scan casts a ray down each cell to
 * learn what fills it, then links the places where one can stand; each link notes the ability it
 * needs. Searches run over those links with the requester's abilities, and avoid or pay for tagged
 * places. Requests wait in a list until Answer runs them, so Rescan must come first, then any
 * tags, then the searches.
 */
#include "engine/paths.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>

#include "engine/physics.h"

namespace tt {
namespace {

constexpr int kCells = Board::kColumns * Board::kRows;
/// A place is a cell on one floor: the lower floor's come first.
constexpr int kPlaces = 2 * kCells;
constexpr int kNowhere = -1;
/// More than any way round.
constexpr int kClosedCost = 2 * kPlaces;
constexpr std::array<Vec3, 4> kDirections{kForward, kRight, kBack, kLeft};

bool IsUpper(int place) { return place >= kCells; }

Vec3 CentreOf(int place) {
  const int cell = place % kCells;
  return Board::CellCentre(cell % Board::kColumns, cell / Board::kColumns,
                           IsUpper(place) ? Board::kUpperY : Board::kLowerY);
}

int CellAt(Vec3 point) {
  const int column = Board::ColumnAt(point.x);
  const int row = Board::RowAt(point.z);
  return Board::Contains(column, row) ? row * Board::kColumns + column : kNowhere;
}

// Heights below 0 belong to the lower floor; 0 itself already counts as the upper one.
int PlaceAt(Vec3 point) {
  const int cell = CellAt(point);
  return cell == kNowhere || point.y < 0 ? cell : cell + kCells;
}

/// What fills one cell, seen from above.
struct Piece {
  enum Kind { Void, Floor, Wall, Slab, Ladder, Stair, Slide, Strip } kind = Void;
  /// Uphill for a ramp, along it for a ladder.
  Vec3 axis{0};
  // Whether the lowest thing hit is a floor, which makes room to stand under a slab.
  bool floorBelow = false;

  [[nodiscard]] bool IsSlab() const { return kind == Slab || kind == Ladder; }
  // A ramp has neither an upper nor a lower place. Links lead across it, from the cell before to
  // the cell after.
  [[nodiscard]] bool IsRamp() const { return kind == Stair || kind == Slide; }
  [[nodiscard]] bool HasUpper() const { return kind == Wall || IsSlab(); }
  [[nodiscard]] bool HasLower() const { return kind == Floor || (IsSlab() && floorBelow); }
};

Piece::Kind KindOf(Name tag) {
  if (tag == TerrainTag::Plane) return Piece::Floor;
  if (tag == TerrainTag::Wall) return Piece::Wall;
  if (tag == TerrainTag::AirPlane) return Piece::Slab;
  if (tag == TerrainTag::AerialLadder) return Piece::Ladder;
  if (tag == TerrainTag::Stair) return Piece::Stair;
  if (tag == TerrainTag::Slide) return Piece::Slide;
  return tag == TerrainTag::Forbid ? Piece::Strip : Piece::Void;
}

// The ray starts 1 above the upper floor and ends 0.1 below the lower one, so that it meets
// surfaces at both heights. The first hit is taken as the top of the cell and the last as its
// bottom, which relies on hits that come nearest first.
Piece ScanCell(int cell) {
  constexpr float kTop = Board::kUpperY + 1;
  const std::vector<Hit> hits = CastRayAll(WithY(CentreOf(cell), kTop), kDown, kTop - Board::kLowerY + 0.1f,
                                           {Layer::Env, Layer::Forbid, Layer::Plane});
  if (hits.empty()) return {};
  return {KindOf(hits.front().node->Tag()), NearestAxis(hits.front().node->Forward()),
          hits.back().node->HasTag(TerrainTag::Plane)};
}

/// What a requester must be able to do to take a link.
enum class Way { Walk, UnderSlab, SlideUp, WallUp, SlabUp, WallDown, EdgeDown };

bool Allows(const RouteLinks& links, Way way) {
  switch (way) {
    case Way::Walk:
      return true;
    case Way::UnderSlab:
      return links.underSlabs;
    case Way::SlideUp:
      return links.slideUp;
    case Way::WallUp:
      return links.wallUp;
    case Way::SlabUp:
      return links.slabUp;
    case Way::WallDown:
      // Whoever may drop from an edge may also drop from a wall, but not the reverse.
      return links.wallDown || links.edgeDown;
    case Way::EdgeDown:
      return links.edgeDown;
  }
  return false;
}

struct Link {
  int to;
  Way way;
};

/// In cells along the axes: what a link costs, and the least that a whole route can.
int CellsBetween(int a, int b) {
  // The floor does not count: column 2, row 3 below and column 5, row 1 above are 3 + 2 = 5 apart.
  // No link costs less than this distance between its ends, so as an estimate it never exceeds the
  // true cost, and the search finds the cheapest route.
  return std::abs(a % Board::kColumns - b % Board::kColumns) +
         std::abs(a % kCells / Board::kColumns - b % kCells / Board::kColumns);
}

/// An entry of the search's open list, which orders by the least total cost, then the least cost to go, then the place:
/// all three in one number, which is quicker to compare than three.
using Open = std::uint64_t;
constexpr int kTotalShift = 32;
constexpr int kToGoShift = 16;
constexpr int kFieldMask = 0xffff;
// The cost to go and the place must each fit in 16 bits, or they would spill into the field above.
static_assert(kPlaces <= kFieldMask && Board::kColumns + Board::kRows <= kFieldMask);

// Total 7 with 3 to go sorts before total 7 with 4 to go, and both before any total of 8. Negative
// arguments would spoil the other fields.
Open Pack(int total, int toGo, int place) {
  return static_cast<Open>(total) << kTotalShift | static_cast<Open>(toGo) << kToGoShift | static_cast<Open>(place);
}

}  // namespace

/// The places of the board and the links between them.
class PathService::Graph {
 public:
  void Scan() {
    // All cells are scanned before any are linked, because a link looks up to two cells ahead.
    for (int cell = 0; cell < kCells; ++cell) _pieces[cell] = ScanCell(cell);
    // A scan forgets the tags, so closed cells must be tagged again after it.
    _tags.fill(0);
    for (int place = 0; place < kPlaces; ++place) {
      _links[place].clear();
      if (!Walkable(place)) continue;
      for (const Vec3 direction : kDirections) {
        IsUpper(place) ? LinkUpper(place, direction) : LinkLower(place, direction);
      }
    }
  }

  void Tag(const Bounds& box, int tag) {
    for (int place = 0; place < kPlaces; ++place) {
      // The box must reach the centre of a place, at its floor's height, to tag it. A tag of 0
      // opens the place again.
      if (box.Overlaps({CentreOf(place), CentreOf(place)})) _tags[place] = tag;
    }
  }

  [[nodiscard]] bool Walkable(int place) const {
    if (place == kNowhere) return false;
    return IsUpper(place) ? _pieces[place - kCells].HasUpper() : _pieces[place].HasLower();
  }

  // Gives kNowhere only if the board has no walkable place at all. Distance includes height, and
  // the lower index wins a tie.
  [[nodiscard]] int NearestWalkable(Vec3 point) const {
    if (Walkable(PlaceAt(point))) return PlaceAt(point);
    int nearest = kNowhere;
    for (int place = 0; place < kPlaces; ++place) {
      if (!Walkable(place)) continue;
      if (nearest == kNowhere || SqrDistance(CentreOf(place), point) < SqrDistance(CentreOf(nearest), point)) {
        nearest = place;
      }
    }
    return nearest;
  }

  [[nodiscard]] const std::vector<Link>& LinksOf(int place) const { return _links[place]; }

  /// A*. When the goal is cut off it has visited all that can be reached, and takes the place nearest to the goal.
  [[nodiscard]] Route Search(int start, int goal, const RouteLinks& links) const {
    std::array<int, kPlaces> cost;
    // Left unfilled: it is read only for places that the search has reached, and those have been
    // written.
    std::array<int, kPlaces> previous;
    cost.fill(std::numeric_limits<int>::max());
    cost[start] = 0;
    previous[start] = kNowhere;
    std::vector<Open>& open = _open;  // A heap, least first.
    open.clear();
    const auto push = [&open](Open entry) {
      open.push_back(entry);
      std::ranges::push_heap(open, std::greater<>());
    };
    push(Pack(CellsBetween(start, goal), CellsBetween(start, goal), start));

    const auto gap = [goal](int place) { return SqrDistance(CentreOf(place), CentreOf(goal)); };
    int best = start;
    float bestGap = gap(start);
    // The goal's gap is 0, less than that of any other place, so `best` becomes the goal as soon
    // as that is taken from the heap.
    while (!open.empty() && best != goal) {
      std::ranges::pop_heap(open, std::greater<>());
      const Open top = open.back();
      open.pop_back();
      const int total = static_cast<int>(top >> kTotalShift);
      const int toGo = static_cast<int>(top >> kToGoShift) & kFieldMask;
      const int place = static_cast<int>(top) & kFieldMask;
      // An entry is not removed when a cheaper way to its place turns up. One pushed with total 9
      // and 4 to go stood for a cost of 5; if the cost is now 3, it is out of date.
      if (total - toGo > cost[place]) continue;
      if (const float placeGap = gap(place); placeGap < bestGap) {
        best = place;
        bestGap = placeGap;
      }
      for (const Link& link : _links[place]) {
        const bool closed = _tags[link.to] != 0;
        // A closed place can be entered only by those who may pass, and only from the same floor:
        // nobody climbs or drops into one.
        if (closed && !(links.throughClosed && IsUpper(place) == IsUpper(link.to))) continue;
        // A link spans at most two cells and a route visits a place once, so an open route costs
        // less than 2 * kPlaces. One closed step therefore costs more than any open detour.
        const int reached = cost[place] + CellsBetween(place, link.to) + (closed ? kClosedCost : 0);
        if (!Allows(links, link.way) || reached >= cost[link.to]) continue;
        cost[link.to] = reached;
        previous[link.to] = place;
        push(Pack(reached + CellsBetween(link.to, goal), CellsBetween(link.to, goal), link.to));
      }
    }

    Route route;
    // Follows the links back to the start, whose predecessor is kNowhere. The route includes the
    // start's own centre, so it has at least one point.
    for (int place = best; place != kNowhere; place = previous[place]) route.push_back(CentreOf(place));
    std::ranges::reverse(route);
    return route;
  }

 private:
  struct Ahead {
    int cell;
    Piece piece;
  };

  // Off the board the piece is Void, which passes none of the tests below, so kNowhere never
  // becomes the end of a link.
  [[nodiscard]] Ahead Look(int place, Vec3 direction, float cells) const {
    const int cell = CellAt(CentreOf(place) + direction * (cells * Board::kCell));
    return {cell, cell == kNowhere ? Piece() : _pieces[cell]};
  }

  void LinkLower(int place, Vec3 direction) {
    const Ahead next = Look(place, direction, 1);
    const Ahead beyond = Look(place, direction, 2);
    std::vector<Link>& links = _links[place];
    if (next.piece.HasLower()) links.push_back({next.cell, next.piece.IsSlab() ? Way::UnderSlab : Way::Walk});
    // The ramp must rise in the direction of travel. From column 4, a stair in column 5 leads to
    // the upper floor of column 6, at a cost of 2.
    if (next.piece.IsRamp() && next.piece.axis == direction && beyond.piece.HasUpper()) {
      links.push_back({beyond.cell + kCells, next.piece.kind == Piece::Slide ? Way::SlideUp : Way::Walk});
    }
    if (_pieces[place].IsSlab()) return;  // No room to climb.
    if (next.piece.HasUpper()) links.push_back({next.cell + kCells, next.piece.IsSlab() ? Way::SlabUp : Way::WallUp});
    // A strip is crossed only backward on the way up; LinkUpper has the matching drop, forward.
    if (next.piece.kind == Piece::Strip && direction == kBack && beyond.piece.kind == Piece::Wall) {
      links.push_back({beyond.cell + kCells, Way::WallUp});
    }
  }

  void LinkUpper(int place, Vec3 direction) {
    const Piece& own = _pieces[place - kCells];
    // A ladder can be left only along its axis. Stepping onto it from the side is not prevented.
    if (own.kind == Piece::Ladder && Dot(own.axis, direction) == 0) return;
    const Ahead next = Look(place, direction, 1);
    const Ahead beyond = Look(place, direction, 2);
    std::vector<Link>& links = _links[place];
    const Way down = own.kind == Piece::Wall ? Way::WallDown : Way::EdgeDown;
    if (next.piece.HasUpper()) links.push_back({next.cell + kCells, Way::Walk});
    if (next.piece.kind == Piece::Floor) links.push_back({next.cell, down});
    // Here the ramp must fall in the direction of travel. Going down needs no ability, even on a
    // slide.
    if (next.piece.IsRamp() && next.piece.axis == -direction && beyond.piece.HasLower()) {
      links.push_back({beyond.cell, Way::Walk});
    }
    if (next.piece.kind == Piece::Strip && direction == kForward && beyond.piece.kind == Piece::Floor) {
      links.push_back({beyond.cell, down});
    }
  }

  // Indexed by cell, while the links and tags are indexed by place.
  std::array<Piece, kCells> _pieces{};
  std::array<std::vector<Link>, kPlaces> _links;
  std::array<int, kPlaces> _tags{};
  mutable std::vector<Open> _open;  // Kept for its room; a search calls nothing that could search.
};

struct PathService::Pending {
  NodeRef requester;
  Vec3 from;
  Vec3 to;
  RouteLinks links;
  std::function<void(const Route&)> answer;
};

PathService::PathService() : _graph(std::make_unique<Graph>()) {}

// Defined here because deleting the graph needs its full type, which the header does not give.
PathService::~PathService() = default;

void PathService::Rescan() { _graph->Scan(); }

void PathService::TagCells(Vec3 center, Vec3 size, int tag) {
  _graph->Tag({center - size / 2.f, center + size / 2.f}, tag);
}

void PathService::Request(Node& requester, Vec3 from, Vec3 to, const RouteLinks& links,
                          std::function<void(const Route&)> answer) {
  for (std::vector<Pending>* list : {&_pending, &_answering}) {
    for (Pending& earlier : *list) {
      // The earlier request loses its requester but stays in the list, since Answer may be walking
      // that list when an answer asks for a new route. Only a requester's latest request is
      // answered.
      if (earlier.requester == &requester) earlier.requester = {};
    }
  }
  _pending.push_back({&requester, from, to, links, std::move(answer)});
}

Route PathService::Search(Vec3 from, Vec3 to, const RouteLinks& links) const {
  const int start = _graph->NearestWalkable(from);
  // If a start was found the board has a walkable place, so a goal is found too.
  return start == kNowhere ? Route() : _graph->Search(start, _graph->NearestWalkable(to), links);
}

std::vector<Vec3> PathService::StepsFrom(Vec3 from, const RouteLinks& links) const {
  std::vector<Vec3> steps;
  // Unlike a search, this does not move to the nearest walkable place. The test also keeps
  // kNowhere from being used as an index.
  if (!Walkable(from)) return steps;
  for (const Link& link : _graph->LinksOf(PlaceAt(from))) {
    // Tags are not looked at, so a closed place can be among the steps.
    if (Allows(links, link.way)) steps.push_back(CentreOf(link.to));
  }
  return steps;
}

bool PathService::Walkable(Vec3 point) const { return _graph->Walkable(PlaceAt(point)); }

void PathService::Answer() {
  // Requests made by the answers go to the other list and wait for the next call, so the list
  // walked here does not grow.
  _answering.swap(_pending);
  for (const Pending& request : _answering) {
    // Tested when its turn comes, because an earlier answer may have switched this requester off
    // or replaced its request.
    if (request.requester) request.answer(Search(request.from, request.to, request.links));
  }
  _answering.clear();
}

}  // namespace tt
