/*
 * Throttles effect sounds by channel and keeps the music going. A throttled request passes
 * TakeChannel, which tests the countdown of its channel, and then MakeEffectSound, which applies
 * the mute and the volume. Update runs the countdowns, plays the gold sound once pickups pause,
 * and starts music whenever the source is silent, so SetMusicState only has to record the state
 * and stop the source. Button sounds skip both the channels and the mute.
 */
#include "core/sound_controller.h"

#include <algorithm>

#include "core/file_manager.h"
#include "core/my_const.h"
#include "engine/describe.h"
#include "engine/world.h"

namespace tt {
namespace {

constexpr int kRapidChannel = 10;
constexpr int kHitChannel = 11;
constexpr int kGoldChannel = 12;
constexpr int kUnableChannel = 13;

// Sums below 30 take the first gold clip, 30 to 79 the second, 80 and more the third.
constexpr int kMediumGold = 30;
constexpr int kLargeGold = 80;
constexpr float kDefaultVolume = 0.5f;
constexpr float kFadeSeconds = 2.2f;

/// In seconds. Most vary, so that steady fire does not sound like a metronome.
float CoolDown(int channel) {
  // The gold channel's time is no throttle but the pause that ends a run of pickups.
  switch (channel) {
    case kRapidChannel:
    case kGoldChannel:
      return 0.05f;
    case kUnableChannel:
      return 0.3f;
    default:
      return LooksRandom().Float(0.05f, 0.1f);
  }
}

float LoadVolume(const char* key) {
  if (const auto stored = FileManager::LoadFloat_Normal(key)) return *stored;
  FileManager::WriteInXML_Normal(key, kDefaultVolume);
  return kDefaultVolume;
}

}  // namespace

TT_DESCRIBE(SoundController) {
  TT_REQUIRED(_effectAudio);
  TT_REQUIRED(_musicAudio);
  TT_FIELD(_starMusic);
  TT_FIELD(_idleMusic_Start);
  TT_FIELD(_idleMusic_Loop);
  TT_FIELD(_fightMusic_Start);
  TT_FIELD(_fightMusic_Loop);
  TT_FIELD(_winMusic_Start);
  TT_FIELD(_winMusic_Loop);
  TT_FIELD(_loseMusic_Start);
  TT_FIELD(_loseMusic_Loop);
  TT_FIELD(_audioClips);
  TT_FIELD(_audioClip_Golds);
  TT_FIELD(_monsterApp);
  TT_FIELD(_delivery);
  TT_FIELD(_unable);
  TT_FIELD(_into);
  TT_FIELD(_pickUpCard);
}

void SoundController::OnCreate() {
  if (!ClaimInstance()) return;
  SetEffectVolume(LoadVolume(MyConst::EffectVolume));
  SetMusicVolume(LoadVolume(MyConst::MusicVolume));
  MyConst::LevelFinish.Subscribe(this, &SoundController::LevelFinish);
  MyConst::QuitLevelOverPanel.Subscribe(this, &SoundController::QuitLevelOverPanel);
}

void SoundController::Update() {
  // Taken before the countdown, because the batch is due only in the step where the time reaches
  // zero. With steps of 0.02 s, 0.05 falls to 0.03, 0.01 and then 0, clamped so that the test for
  // zero holds.
  const bool gatheringGold = _timeLeft[kGoldChannel] > 0;
  for (float& left : _timeLeft) left = std::max(0.f, left - DeltaTime());
  if (gatheringGold && _timeLeft[kGoldChannel] == 0) PlayGoldBatch();
  if (!_musicAudio->IsPlaying()) MusicPlay();
}

bool SoundController::TakeChannel(int id) {
  if (_timeLeft[id] > 0) return false;
  _timeLeft[id] = CoolDown(id);
  return true;
}

void SoundController::PlaySound(int id, SoundClip clip) {
  if (id == kHitChannel) return MakeSound_Id_11();
  // The range also guards the index into _timeLeft, and keeps callers off the gold and refusal
  // channels.
  if (id >= 1 && id < kHitChannel && TakeChannel(id)) MakeEffectSound(clip);
}

void SoundController::MakeSound_Id_11() {
  // The empty list is tested first, so that Pick has something to choose from and the channel is
  // not spent in vain.
  if (!_audioClips.empty() && TakeChannel(kHitChannel)) MakeEffectSound(LooksRandom().Pick(_audioClips));
}

void SoundController::MakeSound_Id_12(int gold) {
  // Set without a test, so each pickup restarts the wait: 10, 15 and 10 gold in quick succession
  // make one batch of 35 and the medium sound.
  _timeLeft[kGoldChannel] = CoolDown(kGoldChannel);
  _GCount += gold;
}

void SoundController::MakeSound_Id_13() {
  if (TakeChannel(kUnableChannel)) MakeEffectSound(_unable);
}

void SoundController::PlayGoldBatch() {
  const std::size_t size = _GCount < kMediumGold ? 0 : _GCount < kLargeGold ? 1 : 2;
  if (size < _audioClip_Golds.size()) MakeEffectSound(_audioClip_Golds[size]);
  // Cleared even when nothing was heard, so that the next batch starts from zero.
  _GCount = 0;
}

void SoundController::MakeEffectSound(SoundClip clip) {
  if (_CanPlayEffectVoice && _effectVolume != 0) _effectAudio->PlayOnce(clip, _effectVolume);
}

void SoundController::UISound(SoundClip clip) { _effectAudio->PlayOnce(clip, _effectVolume); }

void SoundController::SetMusicVolume(float volume) {
  _musicVolume = volume;
  _musicAudio->SetVolume(volume);
}

void SoundController::SetMusicState(MusicState state) {
  _MusicIsStart = true;
  _NowMusicState = state;
  // The next Update finds the source silent and calls MusicPlay, which leaves it so for Null.
  _musicAudio->Stop();
}

void SoundController::MusicPlay() {
  switch (_NowMusicState) {
    case MusicState::Null:
      return;
    case MusicState::Start:
      return _musicAudio->Play(_starMusic);
    case MusicState::Idle:
      return PlayIntroOrLoop(_idleMusic_Start, _idleMusic_Loop);
    case MusicState::Fight:
      return PlayIntroOrLoop(_fightMusic_Start, _fightMusic_Loop);
    case MusicState::Win:
      return PlayIntroOrLoop(_winMusic_Start, _winMusic_Loop);
    case MusicState::Lose:
      return PlayIntroOrLoop(_loseMusic_Start, _loseMusic_Loop);
  }
}

void SoundController::PlayIntroOrLoop(SoundClip intro, SoundClip loop) {
  // The flag is read and cleared in one go: the first call after SetMusicState passes the intro,
  // later ones the loop in both places.
  _musicAudio->Play(std::exchange(_MusicIsStart, false) ? intro : loop, loop);
}

void SoundController::TransformationScene() {
  if (_musicVolume != 0) StartRoutine(FadeMusic());
}

Routine SoundController::FadeMusic() {
  for (float left = kFadeSeconds - DeltaTime(); left > 0; left -= DeltaTime()) {
    // Scaled from _musicVolume, which the fade leaves alone: at 0.5 with 1.1 s left the source
    // gets 0.25. A volume changed meanwhile is taken up in the next step.
    _musicAudio->SetVolume(_musicVolume * left / kFadeSeconds);
    co_await NextStep();
  }
  _musicAudio->SetVolume(_musicVolume);
}

void ChannelSound::Play() const {
  if (clip && SoundController::_Instance) SoundController::_Instance->PlaySound(channel, clip);
}

void PlayHitSound() {
  if (SoundController::_Instance) SoundController::_Instance->MakeSound_Id_11();
}

TT_DESCRIBE(UISound) {
  TT_FIELD(_Enter);
  TT_FIELD(_Back);
  TT_FIELD(_Into);
  TT_FIELD(_Into2);
  TT_FIELD(_Unable);
  TT_FIELD(_Select);
  TT_FIELD(_golds);
  TT_FIELD(_luckDraw);
  TT_HANDLER(Sound_Enter);
  TT_HANDLER(Sound_Back);
  TT_HANDLER(Sound_Into);
  TT_HANDLER(Sound_Into2);
  TT_HANDLER(Sound_Unable);
  TT_HANDLER(Sound_Select);
  TT_HANDLER(Sound_Golds);
  TT_HANDLER(Sound_luckDraw);
}

void UISound::OnCreate() { ClaimInstance(); }

void UISound::Play(SoundClip clip) {
  if (SoundController::_Instance) SoundController::_Instance->UISound(clip);
}

}  // namespace tt
