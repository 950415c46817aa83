#pragma once

#include "engine/behaviour.h"

namespace tt {

/// What the level run needs to know of a map; it stands on the root of every environment.
class LevelEnvData final : public Behaviour {
  TT_BEHAVIOUR(LevelEnvData, Behaviour);

 public:
  /// The archaeologists start on the lower floor only.
  bool OnlyDown = false;
};

}  // namespace tt
