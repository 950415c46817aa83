#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/sound.h"
#include "platform/music_stream.h"

namespace tt {

/// The track of a `SoundDevice`. `Render` may be called on another thread than the rest.
class MusicPlayer {
 public:
  void Play(SoundClip clip, SoundClip sequel);
  void Stop();
  void SetVolume(float volume);
  [[nodiscard]] bool Playing() const;

  /// Overwrites `samples` with the music's next stretch.
  void Render(std::span<float> samples);

 private:
  struct Track {
    SoundClip clip;
    /// Null for a clip that cannot be played: it is silent and never ends, so it is not asked for again and again.
    std::unique_ptr<MusicStream> stream;
  };

  /// Lossy files never meet exactly. This bends the start of one towards the end of the last, so that nothing ticks.
  class Splicer {
   public:
    void BeginFile() { _framesLeft = kFrames; }
    void Process(std::span<float> samples);

   private:
    static constexpr int kFrames = 64;
    std::array<float, kSpeakers> _last{}, _slope{}, _mismatch{};
    int _framesLeft = 0;
  };

  static Track Open(SoundClip clip);
  void ReadTrack(std::span<float> samples);
  /// Puts the track aside to fade out: cutting it off would click.
  void RetireTrack();
  void AddRetired(std::span<float> samples);

  mutable std::mutex _mutex;
  Track _track;
  Track _sequel;
  Splicer _splicer;
  bool _ended = true;  // What was asked for is over, although its sequel may be sounding.
  float _volume = 1;
  float _gain = 1;  // Follows the volume smoothly.
  std::unique_ptr<MusicStream> _retired;
  float _retiredGain = 0;
  std::vector<float> _retiredSamples;
};

}  // namespace tt
