#pragma once

#include <memory>

#include "engine/sound.h"

namespace tt {

/// Opens the system's sound output. When there is none it logs why and gives null: the game then runs silent.
std::unique_ptr<SoundDevice> OpenSoundDevice();

}  // namespace tt
