#pragma once

#include <array>
#include <vector>

#include "engine/behaviour.h"
#include "engine/sound.h"

namespace tt {

/// Plays the music and the effect sounds for the whole run. Effects go through channels that each let one sound
/// pass now and then, so that a volley is heard as a few shots and not as dozens.
class SoundController final : public Behaviour, public SceneSingleton<SoundController> {
  TT_BEHAVIOUR(SoundController, Behaviour);

 public:
  enum class MusicState { Null, Start, Idle, Fight, Win, Lose };

  void OnCreate() override;
  void Update() override;

  /// Plays `clip` unless channel `id` (1 to 10) is cooling down. Channel 11 plays a hit instead, any other nothing.
  void PlaySound(int id, SoundClip clip);
  /// One of the hit sounds.
  void MakeSound_Id_11();
  /// Counts gold that was picked up. One sound, as rich as the sum, follows the last pickup of a run.
  void MakeSound_Id_12(int gold);
  /// "That cannot be done."
  void MakeSound_Id_13();

  /// Unthrottled, but silent between a level's end and the closing of its panel.
  void MakeEffectSound(SoundClip clip);
  /// Heard at any time.
  void UISound(SoundClip clip);
  void MakeSoundInto() { MakeEffectSound(_into); }
  void MonsterAppear() { MakeEffectSound(_monsterApp); }
  void Delivery() { MakeEffectSound(_delivery); }
  void PickUpCard() { MakeEffectSound(_pickUpCard); }

  /// Starts the state's intro, also when it is the current state; its loop follows.
  void SetMusicState(MusicState state);
  [[nodiscard]] MusicState NowMusicState() const { return _NowMusicState; }
  /// Fades the music out for a change of scene, and then gives it its volume back.
  void TransformationScene();

  [[nodiscard]] float EffectVolume() const { return _effectVolume; }
  [[nodiscard]] float MusicVolume() const { return _musicVolume; }
  void SetEffectVolume(float volume) { _effectVolume = volume; }
  void SetMusicVolume(float volume);

 private:
  static constexpr int kChannelCount = 13;

  void LevelFinish() { _CanPlayEffectVoice = false; }
  void QuitLevelOverPanel() { _CanPlayEffectVoice = true; }
  /// True, and the channel begins to cool down, when it is ready.
  bool TakeChannel(int id);
  void PlayGoldBatch();
  void MusicPlay();
  void PlayIntroOrLoop(SoundClip intro, SoundClip loop);
  Routine FadeMusic();

  SoundSource* _effectAudio = nullptr;
  SoundSource* _musicAudio = nullptr;
  SoundClip _starMusic;
  SoundClip _idleMusic_Start, _idleMusic_Loop;
  SoundClip _fightMusic_Start, _fightMusic_Loop;
  SoundClip _winMusic_Start, _winMusic_Loop;
  SoundClip _loseMusic_Start, _loseMusic_Loop;
  std::vector<SoundClip> _audioClips;       // Hits.
  std::vector<SoundClip> _audioClip_Golds;  // Small, medium, large.
  SoundClip _monsterApp, _delivery, _unable, _into, _pickUpCard;

  float _effectVolume = 0;
  float _musicVolume = 0;
  MusicState _NowMusicState = MusicState::Null;
  bool _MusicIsStart = false;  // The intro is still to be played.
  bool _CanPlayEffectVoice = true;
  int _GCount = 0;                                   // Gold in the batch.
  std::array<float, kChannelCount + 1> _timeLeft{};  // Seconds, by channel number.
};

/// A clip, and the controller's channel that it goes through: `ChannelSound{3, _soundClip}.Play()`.
struct ChannelSound {
  int channel = 0;
  SoundClip clip;

  /// Does nothing without a clip or without a controller.
  void Play() const;
};

/// Plays one of the hit sounds, if there is a controller.
void PlayHitSound();

/// The sounds of the game scene's buttons.
class UISound final : public Behaviour, public SceneSingleton<UISound> {
  TT_BEHAVIOUR(UISound, Behaviour);

 public:
  void OnCreate() override;

  void Sound_Enter() { Play(_Enter); }
  /// Also marks an action that is refused.
  void Sound_Back() { Play(_Back); }
  void Sound_Into() { Play(_Into); }
  void Sound_Into2() { Play(_Into2); }
  void Sound_Unable() { Play(_Unable); }
  void Sound_Select() { Play(_Select); }
  void Sound_Golds() { Play(_golds); }
  void Sound_luckDraw() { Play(_luckDraw); }

 private:
  static void Play(SoundClip clip);

  SoundClip _Enter, _Back, _Into, _Into2, _Unable, _Select, _golds, _luckDraw;
};

}  // namespace tt
