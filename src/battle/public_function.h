#pragma once

#include "engine/math.h"

namespace tt::PublicFunction {

/// Shows an exclamation mark over an archaeologist at `position`, who cannot go where it was sent.
void Unreachable(Vec3 position);

}  // namespace tt::PublicFunction
