#pragma once

#include <vector>

#include "core/my_const.h"
#include "engine/behaviour.h"

namespace tt {

class View;

/// A card or a monster, as far as putting it on the board goes.
class PlaceableCard : public Behaviour {
  TT_BEHAVIOUR(PlaceableCard, Behaviour);

 public:
  /// It is taken up as the ghost card: bodies and effects go off.
  virtual void SetPosBegin(int cardId) = 0;
  /// The ghost card is about to go back to the pool: bodies and effects come on again for its next use.
  virtual void SetPosCancel() = 0;
  /// Its position is final. It may yet be turned.
  virtual void SetCardPosFinish() = 0;
  /// It starts to work.
  virtual void SetCardFinish() = 0;

  MyConst::CardPlaceType _cardPlaceType = MyConst::CardPlaceType::Ordinary;
  /// Whether the player chooses its facing.
  bool _needRotate = false;
  /// Whether it takes a seat cell.
  bool _IsSeatPos = false;
  /// Whether it blocks routes.
  bool _isObstruct = false;
  /// Non-zero when its reach is shown while it is held.
  int _isShowRangeDisplay = 0;
  /// False for a monster that enters 2 units above the lower floor.
  bool _planeFree = true;
  /// What wears the placement material while it is held. If none is listed, all its models do.
  std::vector<View*> _rederers;
};

}  // namespace tt
