#pragma once

#include "core/my_const.h"
#include "engine/behaviour.h"
#include "engine/widgets/pointer.h"

namespace tt {

class Slider;

/// Sits on a slider of the settings: shows a volume, and stores the new one when the slider is let go.
/// While it is dragged, the slider's own `_change` binding is what changes the volume.
class StoredVolumeSlider : public Behaviour, public PressListener {
  TT_BEHAVIOUR(StoredVolumeSlider, Behaviour);

 public:
  void OnEnable() override;
  void PointerUp(const PointerEvent& event) override;

 private:
  [[nodiscard]] virtual float Volume() const = 0;
  [[nodiscard]] virtual const char* SaveKey() const = 0;

  Slider* _VSlider = nullptr;
};

/// The slider of the music's volume.
class MusicVolumeSlider final : public StoredVolumeSlider {
  TT_BEHAVIOUR(MusicVolumeSlider, StoredVolumeSlider);

  [[nodiscard]] float Volume() const override;
  [[nodiscard]] const char* SaveKey() const override { return MyConst::MusicVolume; }
};

/// The slider of the effect sounds' volume.
class VolumeSlider final : public StoredVolumeSlider {
  TT_BEHAVIOUR(VolumeSlider, StoredVolumeSlider);

  [[nodiscard]] float Volume() const override;
  [[nodiscard]] const char* SaveKey() const override { return MyConst::EffectVolume; }
};

}  // namespace tt
