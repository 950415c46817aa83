/*
 * Registers the pool's two messages as handlers that derived behaviours override.
 */
#include "core/reusable_object.h"

#include "engine/describe.h"

namespace tt {

TT_DESCRIBE(ReusableObject) {
  TT_HANDLER(OnSpawn);
  TT_HANDLER(OnUnspawn);
}

}  // namespace tt
