/*
 * Describes the placement settings of PlaceableCard to the engine; the steps of placing are left
 * to subclasses.
 */
#include "battle/placeable_card.h"

#include "engine/describe.h"
#include "engine/view.h"

namespace tt {

TT_DESCRIBE(PlaceableCard) {
  TT_FIELD(_cardPlaceType);
  TT_FIELD(_needRotate);
  TT_FIELD(_IsSeatPos);
  TT_FIELD(_isObstruct);
  TT_FIELD(_isShowRangeDisplay);
  TT_FIELD(_planeFree);
  TT_FIELD(_rederers);
}

}  // namespace tt
