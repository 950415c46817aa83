#pragma once

#include <optional>

#include "bot/situation.h"

namespace tt {

class RandomStream;

/// A move order for one archaeologist.
struct Order {
  int slot = 0;
  Site::Place place = 0;
};

/// One of the few places that best overlook the monsters' ways and have room to build round them.
Site::Place ChooseCamp(const Site& site, const Situation& now, RandomStream& whim);

/// Decides where the archaeologists go. Each question gives the one order that is most needed, if any is.
class Marshal {
 public:
  Marshal(const Site& site, Site::Place camp) : _site(site), _camp(camp) {}

  /// Out of reach, for one who is hurt or hard pressed.
  [[nodiscard]] std::optional<Order> Retreat(const Situation& now) const;
  /// To a pickup that is safe to fetch.
  [[nodiscard]] std::optional<Order> Fetch(const Situation& now) const;
  /// Back to the camp.
  [[nodiscard]] std::optional<Order> Regroup(const Situation& now) const;
  /// To where an enemy that will not come can be shot; to another such place each time.
  [[nodiscard]] std::optional<Order> Hunt(const Situation& now, RandomStream& whim) const;
  /// To the edge of the defences, when there is no room left to build.
  [[nodiscard]] std::optional<Order> Spread(const Situation& now, RandomStream& whim) const;

 private:
  /// The order to the best free place that `member` can walk to, by a `score(place, ways)` that may give nothing.
  template <class Judge>
  [[nodiscard]] std::optional<Order> Best(const Situation::Member& member, const Situation& now, Judge score) const;
  [[nodiscard]] float Danger(Site::Place place, const Situation& now) const;
  [[nodiscard]] float DangerOnWay(Site::Place place, const Site::Ways& ways, const Situation& now) const;
  [[nodiscard]] float FromCamp(Site::Place place) const;

  const Site& _site;
  Site::Place _camp;
};

}  // namespace tt
