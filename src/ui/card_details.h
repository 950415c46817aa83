#pragma once

#include "engine/node.h"

namespace tt {

class Image;
class Label;

/// One card's picture, stats and description. Showing an upgraded card compares its old and new values, once.
class CardSheet final : public Behaviour {
  TT_BEHAVIOUR(CardSheet, Behaviour);

 public:
  void Show(int id) const;

 private:
  Image* _cardImage = nullptr;
  /// The name and the stats.
  Label* _cardText1 = nullptr;
  /// The description.
  Label* _cardText2 = nullptr;
};

/// The deck screen's close look at a card, or at an archaeologist and its skill.
class DetailsData final : public Behaviour {
  TT_BEHAVIOUR(DetailsData, Behaviour);

 public:
  void GridPinter(int id);
  void BackButton() { node().SetActive(false); }

 private:
  CardSheet* _normalPanel = nullptr;
  Node* _arcPanel = nullptr;
  CardSheet* _arcSheet = nullptr;
  CardSheet* _skillSheet = nullptr;
};

}  // namespace tt
