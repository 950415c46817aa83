#pragma once

#include "engine/node.h"

namespace tt {

class Image;
class Label;

/// One line of a card's stats, in two halves that meet at its colon.
class StatRow final : public Behaviour {
  TT_BEHAVIOUR(StatRow, Behaviour);

 public:
  /// Shows the column that is the number in its node's name, or hides when the card has no such stat.
  void Show(int id, bool upgraded) const;

 private:
  Label* _label = nullptr;
  Label* _value = nullptr;
};

/// One card's picture, stats and description. Showing an upgraded card compares its old and new values, once.
class CardSheet final : public Behaviour {
  TT_BEHAVIOUR(CardSheet, Behaviour);

 public:
  void Show(int id) const;

 private:
  Image* _cardImage = nullptr;
  /// The name.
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
