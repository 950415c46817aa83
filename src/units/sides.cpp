/*
 * Derives a unit's side and its opponent from tags, and picks the layers to search for a side,
 * with a neutral answer when neither tag fits.
 */
#include "units/sides.h"

#include "core/layer_mask_manager.h"
#include "core/my_const.h"

namespace tt {

bool IsFriendly(const Node& unit) { return unit.HasTag(MyConst::TagFriendlyForces); }

bool IsEnemy(const Node& unit) { return unit.HasTag(MyConst::TagEnemy); }

Name OpposingTag(const Node& unit, Name neither) {
  if (IsFriendly(unit)) return MyConst::TagEnemy;
  return IsEnemy(unit) ? MyConst::TagFriendlyForces : neither;
}

LayerSet BodiesOf(Name side) {
  // The prefixes run crosswise: the `_F_` masks find enemies, the `_E_` masks friendly units.
  if (side == MyConst::TagEnemy) return LayerMaskManager::_F_ActMask;
  return side == MyConst::TagFriendlyForces ? LayerMaskManager::_E_ActMask : LayerSet();
}

LayerSet BodiesAndCoverOf(Name side) {
  if (side == MyConst::TagEnemy) return LayerMaskManager::_F_ActMask_2;
  return side == MyConst::TagFriendlyForces ? LayerMaskManager::_E_Actmask_2 : LayerSet();
}

}  // namespace tt
