/*
 * Searches the board for the cell and facing where a card is worth most. PlotFor recounts the fire
 * of the standing guns, scores each permitted cell through Worth, and takes the best plot that
 * ShutsIn does not reject. Guns are scored by the traffic in their field of fire, other cards by
 * traffic, friends or menace nearby. Built has to follow each successful placement, or the next
 * search will not know what the new gun covers.
 */
#include "bot/builder.h"

#include <array>

#include "battle/game_controller.h"
#include "battle/placement_rules.h"
#include "core/card_data.h"
#include "core/layer_mask_manager.h"

namespace tt {
namespace {

using enum CardUse;

/// In the order of their signs.
constexpr std::array kSides{kForward, kRight, kBack, kLeft};
constexpr LayerSet kCover = LayerMaskManager::_Env_1 | Layer::CardObj;
/// Shares of the traffic: too little to look at, and too little to build for.
constexpr float kNoTraffic = 0.0005f;
constexpr float kLeastWorth = 0.002f;
/// How much less a place wants another gun for each that covers it.
constexpr float kSaturation = 0.3f;
/// How much a gun fears the traffic on its own cell, where it would be knocked down.
constexpr float kCaution = 25;
/// What is left of a cell's worth when it lies in a fixed gun's lane.
constexpr float kInLane = 0.4f;
/// A card may cut the squad off from this many places, its own included.
constexpr int kMostPlacesLost = 3;

/// The friends within `reach` of `cell`; with a `direction`, only those on that line.
float FriendsNear(const Situation& now, Vec3 cell, float reach, Vec3 direction = kZero) {
  // Used for both counts below, where a squad member weighs as much as three cards: two cards and
  // one member give 5.
  const auto near = [=](const Situation::Unit& unit) {
    const Vec3 offset = unit.position - cell;
    return Length(offset) <= reach && (direction == kZero || SamePoint(Normalized(offset), direction));
  };
  return static_cast<float>(std::ranges::count_if(now.cards, near) + 3 * std::ranges::count_if(now.squad, near));
}

}  // namespace

// The reach falls back on the lore when the card data has none, so `lore` must stay declared
// before `reach`.
HandCard::HandCard(int cardId)
    : id(cardId),
      lore(CardLore::Of(cardId)),
      cost(CardData::IsMonsterId(id) ? 0 : CardData::GetFloat(id, MyConst::CardData_Consume).value_or(0)),
      reach(CardData::GetFloat(id, MyConst::CardData_Range).value_or(lore.reach)) {}

std::optional<Plot> Builder::PlotFor(const HandCard& card, const PlaceableCard& held, const Situation& now) {
  CountFire();
  const PlacementRules rules = GameController::_Instance->Rules();
  const bool onWall = card.lore.use == WallGun || card.lore.use == WallHealer;
  const bool floorOnly = onWall || held._cardPlaceType == MyConst::CardPlaceType::FloorTile;
  std::vector<Plot> plots;
  for (Site::Place place = 0; place < _site.Size(); ++place) {
    const Vec3 cell = _site.Centre(place);
    if (!_site.Touchable(place) || (floorOnly && cell.y > 0) || !rules.Allows(held, cell)) continue;
    const bool turns = onWall || card.lore.use == LaneGun;
    // A card that is not turned gets the first side alone, so its cell is scored once and not four
    // times.
    const Signs facings = turns ? rules.Facings(held, cell) : Signs(1);
    for (std::size_t sign = 0; sign < kSides.size(); ++sign) {
      if (!facings[sign]) continue;
      // In a fixed gun's lane an obstructing card worth 0.01 keeps 0.004 and stays in the running,
      // while one worth 0.004 falls to 0.0016 and is dropped.
      const float worth = Worth(card, place, kSides[sign], now) * (held._isObstruct && _lanes[place] ? kInLane : 1);
      if (worth >= kLeastWorth) plots.push_back({cell, kSides[sign], worth});
    }
  }
  // Sorting first means that ShutsIn, which explores the board twice for a squad member, runs only
  // until one plot passes. Equal plots keep the order of the board.
  std::ranges::stable_sort(plots, std::greater(), &Plot::worth);
  const auto best = std::ranges::find_if(
      plots, [&](const Plot& plot) { return !held._isObstruct || !ShutsIn(*_site.At(plot.spot), now); });
  return best != plots.end() ? std::optional(*best) : std::nullopt;
}

void Builder::Built(const HandCard& card, Node& node, const Plot& plot) {
  if (!card.lore.IsGun()) return;
  // This leans on the order of CardUse: LaneGun and all values after it count as fixed, and their
  // fields become lanes.
  _guns.push_back({&node, card.lore.use >= LaneGun, FieldOfFire(card, plot.spot, plot.facing)});
}

void Builder::CountFire() {
  // A gun whose node is gone is forgotten, so the cells it covered want a new one again.
  std::erase_if(_guns, [](const Gun& gun) { return !gun.node; });
  _fire.assign(_site.Size(), 0);
  _lanes.reset();
  for (const Gun& gun : _guns) {
    for (const Site::Place place : gun.field) {
      ++_fire[place];
      if (gun.fixed) _lanes.set(place);
    }
  }
}

std::vector<Site::Place> Builder::FieldOfFire(const HandCard& card, Vec3 cell, Vec3 facing) const {
  const CardUse use = card.lore.use;
  std::vector<Site::Place> field;
  if (use == LaneGun || use == WallGun) {
    // A wall card faces its wall, and fires over its own cell.
    const Vec3 step = (use == WallGun ? -facing : facing) * Board::kCell;
    // With a reach of 3.5 cells, a lane gun covers the three cells ahead, and a wall gun its own
    // cell as well. The first cell behind cover ends the line.
    for (Vec3 at = use == WallGun ? cell : cell + step; Distance(at, cell) <= card.reach; at += step) {
      if (!ClearLine(cell, at, kCover)) break;
      if (const auto place = _site.At(at)) field.push_back(*place);
    }
    return field;
  }
  // A tower looks from one cell up, which lets it see over low cover, but its reach is measured
  // from there too.
  const Vec3 eye = use == Tower ? cell + Board::kCell * kUp : cell;
  for (Site::Place place = 0; place < _site.Size(); ++place) {
    const Vec3 at = _site.Centre(place);
    if (at == cell || _traffic.At(place) < kNoTraffic || Distance(at, eye) > card.reach) continue;
    if (use == Lobber || ClearLine(eye, at, kCover)) field.push_back(place);
  }
  return field;
}

float Builder::GunWorth(const HandCard& card, Site::Place place, Vec3 facing) const {
  const Vec3 cell = _site.Centre(place);
  // A lobber with something overhead within a cell's height is worth nothing.
  if (card.lore.use == Lobber && CastRay(cell + kUp, kUp, Board::kCell, Layer::Env)) return 0;
  float worth = 0;
  for (const Site::Place covered : FieldOfFire(card, cell, facing)) {
    // Traffic of 0.08 that two guns already cover counts as 0.08 / 1.6 = 0.05, which draws new
    // guns to open stretches.
    worth += _traffic.At(covered) / (1 + kSaturation * _fire[covered]);
  }
  // Traffic of 0.04 on the gun's own cell halves its worth.
  return worth / (1 + kCaution * _traffic.At(place));
}

float Builder::Worth(const HandCard& card, Site::Place place, Vec3 facing, const Situation& now) const {
  const Vec3 cell = _site.Centre(place);
  const float traffic = _traffic.At(place);
  switch (card.lore.use) {
    case Trap:
      return traffic;
    case Obstacle:
      // An obstacle is worth nothing where no gun fires, and gains no more beyond three guns.
      return traffic * std::min(_fire[place], 3.f) / 3;
    case Cover: {
      // Exactly one card may stand on the cell, so a cover is not laid over another. Cells nearer
      // the busiest place score higher.
      const bool bare = std::ranges::count(now.cards, cell, &Situation::Unit::position) == 1;
      return bare && now.blocked[place] ? 1 / (1 + Distance(cell, _site.Centre(_traffic.Busiest()))) : 0;
    }
    case Station:
      return FriendsNear(now, cell, card.reach) / (1 + kCaution * traffic);
    case WallHealer:
      return FriendsNear(now, cell, card.reach, -facing);
    case Charge:
      return now.MenaceNear(cell, card.reach);
    case Monster:
      return now.MenaceNear(cell, 3 * Board::kCell) + traffic;
    default:
      return GunWorth(card, place, facing);
  }
}

bool Builder::ShutsIn(Site::Place place, const Situation& now) const {
  const Site::Places closed = Site::Places(now.blocked).set(place);
  return std::ranges::any_of(now.squad, [&](const Situation::Member& member) {
    const Site::Place standing = _site.Nearest(member.position);
    if (place == standing || place == member.goal) return true;
    // The places a member can reach are counted with and without the card. Going from 40 to 37 is
    // allowed, to 36 is not.
    return _site.WaysFrom(standing, now.blocked).Count() - _site.WaysFrom(standing, closed).Count() > kMostPlacesLost;
  });
}

}  // namespace tt
