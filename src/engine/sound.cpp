/*
 * Turns written clip names into asset paths and passes requests to the world's sound device, which
 * may be null. `_hasTrack` records that a source has asked for the device's one track, and it is
 * kept up even when there is no device.
 */
#include "engine/sound.h"

#include <algorithm>

#include "engine/describe.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/world.h"

namespace tt {
namespace {

SoundDevice* Device() { return TheWorld().services().sound; }

}  // namespace

// "shot_cannon" becomes "sounds/shot_cannon.ogg", while "music/title" has a slash and becomes
// "music/title.ogg".
SoundClip::SoundClip(std::string_view name)
    : _file(fmt::format("{}{}.ogg", name.find('/') == std::string_view::npos ? "sounds/" : "", name)) {}

void Read(const Value& value, SoundClip& out) {
  out = value ? SoundClip(value.Text()) : SoundClip();
  if (!out || Assets().HasFile(out.File())) return;
  LogError("{}: there is no clip {}", value.Where(), out.File());
  out = {};
}

TT_DESCRIBE(SoundSource) {}

void SoundSource::PlayOnce(SoundClip clip, float volume) const {
  if (clip && Device()) Device()->PlayOnce(clip, std::clamp(volume * _volume, 0.f, 1.f));
}

void SoundSource::Play(SoundClip clip, SoundClip sequel) {
  if (!clip) return Stop();
  _hasTrack = true;
  if (!Device()) return;
  Device()->SetTrackVolume(_volume);
  Device()->PlayTrack(clip, sequel);
}

void SoundSource::Stop() {
  // The flag is cleared with or without a device. A source that holds no track does nothing here,
  // so disabling it leaves another source's track running.
  if (std::exchange(_hasTrack, false) && Device()) Device()->StopTrack();
}

bool SoundSource::IsPlaying() const { return _hasTrack && (!Device() || Device()->TrackPlaying()); }

void SoundSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.f, 1.f);
  if (_hasTrack && Device()) Device()->SetTrackVolume(_volume);
}

}  // namespace tt
