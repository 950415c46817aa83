/*
 * Describes the map's `OnlyDown` flag as a field of `LevelEnvData`.
 */
#include "battle/level_env_data.h"

#include "engine/describe.h"

namespace tt {

TT_DESCRIBE(LevelEnvData) { TT_FIELD(OnlyDown); }

}  // namespace tt
