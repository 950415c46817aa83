#include "platform/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>

#include "engine/log.h"
#include "engine/resources.h"
#include "platform/limiter.h"
#include "platform/music_player.h"
#include "platform/muted_stderr.h"

namespace tt {
namespace {

constexpr int kBufferFrames = 1024;  // 23 ms.
constexpr int kVoices = 48;
/// The volumes start at a half. That should be loud enough, yet leave the limiter little to do in a busy battle.
constexpr float kMasterGain = 1.7f;

std::span<float> Samples(Uint8* bytes, int count) { return {reinterpret_cast<float*>(bytes), count / sizeof(float)}; }

/// Mixes the effect sounds over the music. Its sums are floats, which may pass 1 until the limiter has seen them.
class Mixer final : public SoundDevice {
 public:
  Mixer() {
    Mix_AllocateChannels(kVoices);
    Mix_HookMusic(RenderMusic, &_music);
    Mix_SetPostMix(Limit, &_limiter);
  }
  ~Mixer() override {
    Mix_HookMusic(nullptr, nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    for (const auto& [file, chunk] : _chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayOnce(SoundClip clip, float volume) override {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    const int voice = FreeVoice();
    Mix_Volume(voice, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    Mix_PlayChannel(voice, chunk, 0);
  }

  void PlayTrack(SoundClip clip, SoundClip sequel) override { _music.Play(clip, sequel); }
  void StopTrack() override { _music.Stop(); }
  void SetTrackVolume(float volume) override { _music.SetVolume(volume); }
  [[nodiscard]] bool TrackPlaying() const override { return _music.Playing(); }

 private:
  static void RenderMusic(void* music, Uint8* bytes, int count) {
    static_cast<MusicPlayer*>(music)->Render(Samples(bytes, count));
  }
  static void Limit(void* limiter, Uint8* bytes, int count) {
    static_cast<Limiter*>(limiter)->Process(Samples(bytes, count), kMasterGain);
  }

  /// When all are busy, the one that began longest ago.
  static int FreeVoice() {
    constexpr int kAnyGroup = -1;
    const int idle = Mix_GroupAvailable(kAnyGroup);
    return idle >= 0 ? idle : std::max(0, Mix_GroupOldest(kAnyGroup));
  }

  /// Decoded on first use. Null for a clip that cannot be, which is logged once.
  Mix_Chunk* Chunk(SoundClip clip) {
    const auto [entry, isNew] = _chunks.try_emplace(clip.File(), nullptr);
    if (isNew) {
      entry->second = Mix_LoadWAV(Assets().DiskPath(clip.File()).c_str());
      if (!entry->second) LogError("Cannot play {}: {}", clip.File(), Mix_GetError());
    }
    return entry->second;
  }

  MusicPlayer _music;
  Limiter _limiter;
  std::map<std::string, Mix_Chunk*> _chunks;
};

bool StartAudio() {
  const MutedStderr muted;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

std::unique_ptr<SoundDevice> OpenSoundDevice() {
  if (StartAudio()) return std::make_unique<Mixer>();
  LogWarning("No sound device, so the game runs silent: {}", SDL_GetError());
  return nullptr;
}

}  // namespace tt
