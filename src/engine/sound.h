#pragma once

#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/name.h"

namespace tt {

class Value;

/// Names a baked sound, or none. Cheap to copy.
class SoundClip {
 public:
  SoundClip() = default;
  /// "shot_cannon" is in the sounds folder; a clip elsewhere is named with its folder, as "music/title".
  explicit SoundClip(std::string_view name);

  explicit operator bool() const { return !_file.Empty(); }
  bool operator==(const SoundClip&) const = default;
  /// Relative to the assets folder.
  [[nodiscard]] const std::string& File() const { return _file.Text(); }

 private:
  Name _file;
};

/// A clip whose file is missing is logged as an error and reads as none: the game can go on without it.
void Read(const Value& value, SoundClip& out);

/// The loudspeaker: any number of short sounds at once, over one long track. Volumes run from 0 to 1.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;

  virtual void PlayOnce(SoundClip clip, float volume) = 0;

  /// Replaces the track. `sequel`, if any, is the clip that will be asked for when this one has ended. The game
  /// notices an end up to a frame late, so the device runs on into the sequel without a gap; the track counts as
  /// ended all the same, and asking for the sequel then takes it over where it is.
  virtual void PlayTrack(SoundClip clip, SoundClip sequel) = 0;
  virtual void StopTrack() = 0;
  virtual void SetTrackVolume(float volume) = 0;
  [[nodiscard]] virtual bool TrackPlaying() const = 0;
};

/// Plays clips on the world's sound device, whatever the time scale. With no device nothing is heard, and a clip
/// given to `Play` never ends.
class SoundSource final : public Behaviour {
  TT_BEHAVIOUR(SoundSource, Behaviour);

 public:
  /// Plays `clip` over whatever else is sounding. It cannot be stopped.
  void PlayOnce(SoundClip clip, float volume) const;

  /// Plays `clip` once as the device's track, of which there is one: only one source at a time should use it.
  void Play(SoundClip clip, SoundClip sequel = {});
  void Stop();
  [[nodiscard]] bool IsPlaying() const;
  /// Scales all that it plays.
  void SetVolume(float volume);

  void OnDisable() override { Stop(); }

 private:
  float _volume = 1;
  bool _hasTrack = false;
};

}  // namespace tt
