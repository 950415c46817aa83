/*
 * Describes `MyReward` to the engine, with no fields or handlers listed.
 */
#include "units/my_reward.h"

#include "engine/describe.h"

namespace tt {

TT_DESCRIBE(MyReward) {}

}  // namespace tt
