#pragma once

#include <vector>

#include "engine/sound.h"
#include "support/game_test.h"

namespace tt {

/// A sound device that notes the files it is given. A track plays until the test clears `trackPlaying`.
class NotingSoundDevice final : public SoundDevice {
 public:
  void PlayOnce(SoundClip clip, float volume) override {
    effects.push_back(clip.File());
    effectVolume = volume;
  }
  void PlayTrack(SoundClip clip, SoundClip sequel) override {
    tracks.push_back(clip.File());
    trackSequel = sequel;
    trackPlaying = true;
  }
  void StopTrack() override { trackPlaying = false; }
  void SetTrackVolume(float volume) override { trackVolume = volume; }
  [[nodiscard]] bool TrackPlaying() const override { return trackPlaying; }

  std::vector<std::string> effects;
  std::vector<std::string> tracks;
  SoundClip trackSequel;
  float effectVolume = 0;
  float trackVolume = 0;
  bool trackPlaying = false;
};

/// A base of its own, so that the device outlives the world.
struct WithSoundDevice {
  NotingSoundDevice _device;
};

/// The real game, with an ear on what it plays.
class SoundTest : protected WithSoundDevice, public GameTest {
 protected:
  SoundTest() : GameTest({.sound = &_device}) {}
};

}  // namespace tt
