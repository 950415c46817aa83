/*
 * Chooses a camp and answers where squad members should go next. ChooseCamp gives the place that
 * the other questions measure from. Each question picks a member, or tries several in turn, and
 * lets Best search the reachable free places with a judge of its own, which scores a place or
 * rules it out. Danger and distance from camp are the common measures. The site is held by
 * reference, so it must outlive the marshal.
 */
#include "bot/marshal.h"

#include "core/layer_mask_manager.h"
#include "engine/random.h"

namespace tt {
namespace {

using Member = Situation::Member;
using Score = std::optional<float>;

// In units.
constexpr float kGunshot = 10;
constexpr float kArmsLength = 3;
constexpr float kDangerReach = 7;
constexpr float kCampRadius = 4.5f;
constexpr float kOutskirts = 8;

// In steps.
constexpr int kLongestRetreat = 7;
constexpr int kLongestErrand = 14;
constexpr int kLongestStroll = 40;

/// Shares of full health: below the first one backs away from any monster, and below the second runs no errands.
constexpr float kHurt = 0.55f;
constexpr float kFit = 0.5f;
/// The menace within arm's length that even the healthy back away from.
constexpr float kHardPressed = 3;
/// The danger that an errand or the way home may pass through.
constexpr float kTolerable = 0.6f;

// Multiplies the traffic seen within gunshot by the root of the room to build, so four times the
// room only doubles the score. Entries nearby divide it: traffic 20, room 16 and two entries give
// 20 * 4 / 1.5, about 53.
float CampScore(const Site& site, Site::Place camp) {
  const Traffic traffic(site, camp);
  const Vec3 centre = site.Centre(camp);
  float watched = 0;
  float room = 0;
  float nearEntries = 0;
  for (Site::Place place = 0; place < site.Size(); ++place) {
    const float distance = Distance(site.Centre(place), centre);
    if (distance <= kGunshot && site.Sees(camp, place)) watched += traffic.At(place);
    if (distance <= kOutskirts && site.IsEntry(place)) ++nearEntries;
    if (distance <= kOutskirts && site.Touchable(place) && !site.IsEntry(place)) ++room;
  }
  return watched * std::sqrt(room) / (1 + nearEntries / 4);
}

}  // namespace

Site::Place ChooseCamp(const Site& site, const Situation& now, RandomStream& whim) {
  const Site::Ways ways = site.WaysFrom(now.squad.front().goal);
  // Stays the answer if no place scores above 0.
  Site::Place best = now.squad.front().goal;
  float bestScore = 0;
  for (Site::Place place = 0; place < site.Size(); ++place) {
    if (!ways.Reaches(place) || !site.Touchable(place) || Length(site.Centre(place)) > kGunshot) continue;
    // The whim lets a slightly worse place win: 100 at 0.7 loses to 75 at 1, while anything below
    // 70 cannot beat it.
    const float score = CampScore(site, place) * whim.Float(0.7f, 1);
    if (score <= bestScore) continue;
    best = place;
    bestScore = score;
  }
  return best;
}

// Searches the places that the member can reach past what is blocked, leaving out the goals of the
// others so that two do not share one. The member's own goal competes too; if it wins, no order is
// given and the member stays with it. On equal scores the earlier place is kept.
template <class Judge>
std::optional<Order> Marshal::Best(const Member& member, const Situation& now, Judge score) const {
  const Site::Ways ways = _site.WaysFrom(_site.Nearest(member.position), now.blocked);
  std::optional<Order> best;
  float bestScore = 0;
  for (Site::Place place = 0; place < _site.Size(); ++place) {
    const auto holds = [&](const Member& other) { return other.slot != member.slot && other.goal == place; };
    if (!ways.Reaches(place) || !_site.Touchable(place) || std::ranges::any_of(now.squad, holds)) continue;
    const Score value = score(place, ways);
    // Many scores are negative, so the first one is accepted whatever its value and only later
    // ones must beat it.
    if (!value || (best && *value <= bestScore)) continue;
    best = Order{member.slot, place};
    bestScore = *value;
  }
  return best && best->place != member.goal ? best : std::nullopt;
}

std::optional<Order> Marshal::Retreat(const Situation& now) const {
  std::vector<Member> squad = now.squad;
  // The weakest is looked after first, because only one order is given per call.
  std::ranges::stable_sort(squad, {}, &Member::share);
  for (const Member& member : squad) {
    const Vec3 goal = _site.Centre(member.goal);
    // Someone hurt moves for any menace within arm's length plus a cell; the others only for a
    // menace of 3 or more within arm's length.
    const bool pressed = member.share < kHurt ? now.MenaceNear(goal, kArmsLength + Board::kCell) > 0
                                              : now.MenaceNear(goal, kArmsLength) >= kHardPressed;
    if (!pressed) continue;
    const auto order = Best(member, now, [&](Site::Place place, const Site::Ways& ways) -> Score {
      if (ways.steps[place] > kLongestRetreat) return std::nullopt;
      // Danger at the goal counts in full, the worst on the way a quarter, and 25 units from camp
      // as much as 1 of danger. Danger 0.4, way 0.8 and 5 units give -0.4 - 0.2 - 0.2 = -0.8.
      return -Danger(place, now) - DangerOnWay(place, ways, now) / 4 - FromCamp(place) / 25;
    });
    if (order) return order;
  }
  return std::nullopt;
}

std::optional<Order> Marshal::Fetch(const Situation& now) const {
  Site::Places wanted;
  for (const Vec3 pickup : now.pickups) wanted.set(_site.Nearest(pickup));
  const Member* runner = nullptr;
  for (const Member& member : now.squad) {
    // The fastest who is fit enough runs; at equal speed the first in the squad is kept.
    if (member.share >= kFit && (runner == nullptr || member.speed > runner->speed)) runner = &member;
  }
  // A runner already on the way to a pickup is left alone, or a new order could turn it round
  // halfway. One walking elsewhere may be redirected.
  if (runner == nullptr || (runner->walking && wanted[runner->goal])) return std::nullopt;
  const int longest = now.enemies.empty() ? kLongestStroll : kLongestErrand;
  return Best(*runner, now, [&](Site::Place place, const Site::Ways& ways) -> Score {
    if (!wanted[place] || ways.steps[place] == 0 || ways.steps[place] > longest) return std::nullopt;
    // Fewer steps score higher: 3 steps give -3, which beats -9. Places too far, or past too much
    // danger, were never in the running.
    return DangerOnWay(place, ways, now) <= kTolerable ? Score(-ways.steps[place]) : std::nullopt;
  });
}

std::optional<Order> Marshal::Regroup(const Situation& now) const {
  for (const Member& member : now.squad) {
    // The limits differ on purpose of the search: a member standing beyond 4.5 units is called
    // back, but may be sent to a place up to 8 away when nearer ones are taken.
    if (member.walking || FromCamp(member.goal) <= kCampRadius) continue;
    const auto order = Best(member, now, [&](Site::Place place, const Site::Ways& ways) -> Score {
      if (FromCamp(place) > kOutskirts || DangerOnWay(place, ways, now) > kTolerable) return std::nullopt;
      return -FromCamp(place);
    });
    if (order) return order;
  }
  return std::nullopt;
}

// Takes one member at random and the enemy nearest to it; a member still walking gives no order
// this time. Danger is not weighed here.
std::optional<Order> Marshal::Hunt(const Situation& now, RandomStream& whim) const {
  if (now.enemies.empty()) return std::nullopt;
  const Member& hunter = whim.Pick(now.squad);
  if (hunter.walking) return std::nullopt;
  const Vec3 prey = std::ranges::min(now.enemies, {}, [&hunter](const Situation::Enemy& enemy) {
                      return Distance(enemy.position, hunter.position);
                    }).position;
  return Best(hunter, now, [&](Site::Place place, const Site::Ways& /*ways*/) -> Score {
    const Vec3 cell = _site.Centre(place);
    const bool clear = ClearLine(cell, prey, LayerMaskManager::_Env_1 | Layer::CardObj);
    // A clear line adds 10, and each unit nearer or farther than two cells from the prey costs 1.
    // The whim of up to a cell varies the choice among places that are about equally good.
    return (clear ? kGunshot : 0) - std::abs(Distance(cell, prey) - 2 * Board::kCell) + whim.Float(0, Board::kCell);
  });
}

std::optional<Order> Marshal::Spread(const Situation& now, RandomStream& whim) const {
  const Member& member = whim.Pick(now.squad);
  if (member.walking) return std::nullopt;
  return Best(member, now, [&](Site::Place place, const Site::Ways& ways) -> Score {
    if (FromCamp(place) > kOutskirts || DangerOnWay(place, ways, now) > kTolerable) return std::nullopt;
    // The opposite of Regroup: farther from camp is better, up to 8 units. The whim varies it, so
    // 8 at 0.5 loses to 5 at 1.
    return FromCamp(place) * whim.Float(0.5f, 1);
  });
}

// Adds up the enemies, each fading evenly to nothing at 7 units: a menace of 2 at 3.5 units adds
// 1.
float Marshal::Danger(Site::Place place, const Situation& now) const {
  float danger = 0;
  for (const Situation::Enemy& enemy : now.enemies) {
    danger += enemy.menace * Clamp01(1 - Distance(enemy.position, _site.Centre(place)) / kDangerReach);
  }
  return danger;
}

// Takes the worst step rather than the sum, so a long quiet way is not marked down: 0.1, 0.5 and
// 0.2 give 0.5.
float Marshal::DangerOnWay(Site::Place place, const Site::Ways& ways, const Situation& now) const {
  float worst = 0;
  for (const Site::Place step : ways.Back(place)) worst = std::max(worst, Danger(step, now));
  return worst;
}

// Measured in a straight line, not in steps walked.
float Marshal::FromCamp(Site::Place place) const { return Distance(_site.Centre(place), _site.Centre(_camp)); }

}  // namespace tt
