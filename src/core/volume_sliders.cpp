/*
 * Shows the controller's current volume when a slider is enabled and saves the slider's value on
 * release, under the key that SoundController reads when it is created.
 */
#include "core/volume_sliders.h"

#include "core/file_manager.h"
#include "core/sound_controller.h"
#include "engine/describe.h"
#include "engine/widgets/controls.h"

namespace tt {

TT_DESCRIBE(StoredVolumeSlider) { TT_REQUIRED(_VSlider); }

void StoredVolumeSlider::OnEnable() {
  // The test also covers Volume(), whose overrides use the instance unchecked.
  if (SoundController::_Instance) _VSlider->SetValue(Volume());
}

void StoredVolumeSlider::PointerUp(const PointerEvent&) {
  FileManager::WriteInXML_Normal(SaveKey(), _VSlider->GetValue());
}

TT_DESCRIBE(MusicVolumeSlider) {}

float MusicVolumeSlider::Volume() const { return SoundController::_Instance->MusicVolume(); }

TT_DESCRIBE(VolumeSlider) {}

float VolumeSlider::Volume() const { return SoundController::_Instance->EffectVolume(); }

}  // namespace tt
