#pragma once

#include <optional>
#include <vector>

#include "bot/card_lore.h"
#include "bot/situation.h"

namespace tt {

class PlaceableCard;

/// A card of the deck, as its button and its details show it.
struct HandCard {
  explicit HandCard(int cardId);

  int id;
  CardLore lore;
  float cost;
  float reach;
};

/// Where to put a card, and how to turn it.
struct Plot {
  Vec3 spot{0};
  Vec3 facing = kBack;
  float worth = 0;
};

/// Finds the cell on which a card would do the most good, of those that do not wall the squad in where it stands.
class Builder {
 public:
  Builder(const Site& site, const Traffic& traffic) : _site(site), _traffic(traffic) {}

  /// For the card in the player's hand; nothing when no cell in reach is worth it.
  [[nodiscard]] std::optional<Plot> PlotFor(const HandCard& card, const PlaceableCard& held, const Situation& now);
  /// Notes what the card now covers.
  void Built(const HandCard& card, Node& node, const Plot& plot);

 private:
  struct Gun {
    NodeRef node;
    bool fixed = false;
    std::vector<Site::Place> field;
  };

  void CountFire();
  [[nodiscard]] std::vector<Site::Place> FieldOfFire(const HandCard& card, Vec3 cell, Vec3 facing) const;
  [[nodiscard]] float Worth(const HandCard& card, Site::Place place, Vec3 facing, const Situation& now) const;
  [[nodiscard]] float GunWorth(const HandCard& card, Site::Place place, Vec3 facing) const;
  [[nodiscard]] bool ShutsIn(Site::Place place, const Situation& now) const;

  const Site& _site;
  const Traffic& _traffic;
  std::vector<Gun> _guns;
  std::vector<float> _fire;  // How many guns cover each place.
  Site::Places _lanes;       // In front of the fixed guns.
};

}  // namespace tt
