/*
 * Plays one track and then its sequel, adding up the sound in the buffer that Render is given. The
 * control methods and Render share the tracks, gains and `_ended` under one mutex. Play opens its
 * files before it takes the lock, so that Render need not wait for the disk. A track that is
 * replaced or stopped moves to `_retired`, which Render mixes in until its gain has glided to
 * zero.
 */
#include "platform/music_player.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/resources.h"

namespace tt {
namespace {

constexpr float kGlideSeconds = 0.1f;  // From full volume to silence.
// 1 / (0.1 * 44100 * 2), or 1/8820. The speakers count because Glide steps once for each
// interleaved float, not for each frame.
constexpr float kGlidePerSample = 1 / (kGlideSeconds * kSampleRate * kSpeakers);

/// Scales `samples` by `gain`, which moves towards `target` on the way.
void Glide(std::span<float> samples, float& gain, float target) {
  for (float& sample : samples) {
    // Clamping the target to within one step of the gain makes the gain land on it exactly, which
    // AddRetired needs for its test against 0.
    gain = std::clamp(target, gain - kGlidePerSample, gain + kGlidePerSample);
    sample *= gain;
  }
}

}  // namespace

void MusicPlayer::Splicer::Process(std::span<float> samples) {
  for (std::size_t frame = 0; frame < samples.size(); frame += kSpeakers) {
    for (int speaker = 0; speaker < kSpeakers; ++speaker) {
      float& sample = samples[frame + speaker];
      // Carries the old sound on in a straight line and keeps its gap to the new file. With a last
      // sample of 0.5, a slope of 0.1 and a new sample of 0.2, the mismatch is 0.4 and the output
      // starts at 0.6. The gap then shrinks to nothing over kFrames.
      if (_framesLeft == kFrames) _mismatch[speaker] = _last[speaker] + _slope[speaker] - sample;
      sample += _mismatch[speaker] * static_cast<float>(_framesLeft) / kFrames;
      _slope[speaker] = sample - std::exchange(_last[speaker], sample);
    }
    if (_framesLeft > 0) --_framesLeft;
  }
}

MusicPlayer::Track MusicPlayer::Open(SoundClip clip) {
  if (!clip) return {};
  Track track{clip, MusicStream::Open(Assets().DiskPath(clip.File()))};
  if (!track.stream) LogError("Cannot play {}: music must be stereo Ogg Vorbis at {} Hz", clip.File(), kSampleRate);
  return track;
}

void MusicPlayer::Play(SoundClip clip, SoundClip sequel) {
  Track first = Open(clip);
  Track second = Open(sequel);
  const std::lock_guard lock(_mutex);
  // The clip may already be sounding as the sequel of the last request; then it plays on and only
  // its own sequel is replaced.
  const bool runningAlready = _ended && _track.clip == clip;
  if (!runningAlready) {
    RetireTrack();
    _track = std::move(first);
    _gain = _volume;
  }
  _sequel = std::move(second);
  _ended = false;
}

void MusicPlayer::Stop() {
  const std::lock_guard lock(_mutex);
  RetireTrack();
  _sequel = {};
  _ended = true;
}

void MusicPlayer::SetVolume(float volume) {
  const std::lock_guard lock(_mutex);
  _volume = volume;
}

bool MusicPlayer::Playing() const {
  const std::lock_guard lock(_mutex);
  return !_ended;
}

void MusicPlayer::Render(std::span<float> samples) {
  const std::lock_guard lock(_mutex);
  std::ranges::fill(samples, 0.f);
  ReadTrack(samples);
  Glide(samples, _gain, _volume);
  if (_retired) AddRetired(samples);
}

void MusicPlayer::ReadTrack(std::span<float> samples) {
  // A file may end inside the buffer, so the sequel fills the rest from the very next sample.
  // Without a stream to follow, the rest stays silent.
  while (_track.stream) {
    const std::span<float> rest = _track.stream->Read(samples);
    _splicer.Process(samples.first(samples.size() - rest.size()));
    if (rest.empty()) return;
    samples = rest;
    _ended = true;
    _track = std::exchange(_sequel, {});
    if (_track.stream) _splicer.BeginFile();
  }
}

void MusicPlayer::RetireTrack() {
  if (_track.stream) {
    _retired = std::move(_track.stream);
    _retiredGain = _gain;
  }
  _track = {};
}

void MusicPlayer::AddRetired(std::span<float> samples) {
  // The zeros stand for whatever the stream can no longer fill, so the fade still runs its course
  // when the file ends first.
  _retiredSamples.assign(samples.size(), 0.f);
  _retired->Read(_retiredSamples);
  Glide(_retiredSamples, _retiredGain, 0);
  std::ranges::transform(samples, _retiredSamples, samples.begin(), std::plus());
  if (_retiredGain == 0) _retired = nullptr;
}

}  // namespace tt
