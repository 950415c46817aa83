#pragma once

#include <vector>

#include "engine/material.h"

namespace tt {

class PlaceableCard;
class View;

/// Where whatever is not in use waits, far off the board.
inline constexpr Vec3 kParkingPoint{100, 100, 100};

/// The card in the player's hand, which wears the placement material until it is committed or put back.
class GhostCard {
 public:
  /// Parks `card`, fresh from the pool.
  GhostCard(PlaceableCard& card, int id, const Material& look);

  [[nodiscard]] PlaceableCard& Card() const { return *_CardObjectScript; }
  [[nodiscard]] int Id() const { return _cardId; }

  void Commit() const;
  void PutBack() const;

 private:
  struct Dressed {
    View* view;
    Material own;
  };

  void Undress() const;

  PlaceableCard* _CardObjectScript;
  int _cardId;
  std::vector<Dressed> _CardObjectMaterials;
};

}  // namespace tt
