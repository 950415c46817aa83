/*
 * Runs the logo and title scenes, which share one way out: LeaveAfter waits, fades to black and
 * calls the scene's own Leave, which sets the music and loads the next scene. Update passes a key
 * to KeyPressed once the guard time has run out; the logo then skips its wait and fade, while the
 * title begins them.
 */
#include "ui/intro_scenes.h"

#include "engine/describe.h"
#include "engine/widgets/layer.h"
#include "engine/widgets/visuals.h"

namespace tt {
namespace {

// In seconds.
constexpr float kLogoGuardTime = 0.5f;
constexpr float kLogoTime = 9;
constexpr float kStartGuardTime = 0.2f;
constexpr float kStartDelay = 0.5f;
/// The screen is black after the first second of it.
constexpr float kFadeTime = 1.5f;

}  // namespace

TT_DESCRIBE(IntroScene) {
  TT_REQUIRED(_BackPanel);
  TT_FIELD(_effectAudio);
}

void IntroScene::Update() {
  if (inputTime.Running()) {
    inputTime.Tick();
  } else if (TheWorld().input().AnyKeyDown()) {
    KeyPressed();
  }
}

Routine IntroScene::LeaveAfter(float seconds) {
  co_await Wait(seconds);
  for (float elapsed = 0;; co_await NextStep()) {
    // The elapsed seconds serve as the alpha: 0.4 s gives 0.4, and from 1 s until the end at 1.5 s
    // the screen is held black.
    SetBlack(Clamp01(elapsed));
    elapsed += DeltaTime();
    if (elapsed >= kFadeTime) break;
  }
  Leave();
}

void IntroScene::SetBlack(float alpha) const { _BackPanel->SetColor({0, 0, 0, alpha}); }

TT_DESCRIBE(LogoScript) {}

LogoScript::LogoScript() : IntroScene(kLogoGuardTime) {}

void LogoScript::Start() { StartRoutine(LeaveAfter(kLogoTime)); }

void LogoScript::KeyPressed() {
  // Otherwise LeaveAfter would go on and could call Leave a second time.
  StopRoutines();
  SetBlack(1);
  Leave();
  SoundController::_Instance->UISound(_effectAudio);
}

void LogoScript::Leave() {
  SoundController::_Instance->SetMusicState(SoundController::MusicState::Start);
  TheWorld().LoadScene("Start");
}

TT_DESCRIBE(StartUI) {
  TT_REQUIRED(Text);
  TT_REQUIRED(_cardMaunalPanel);
}

StartUI::StartUI() : IntroScene(kStartGuardTime) {}

void StartUI::KeyPressed() {
  const Input& input = TheWorld().input();
  // Without a touch the pointer is not looked at, so a key works wherever it rests.
  const bool onButton = input.TouchCount() > 0 && WidgetAt(input.Pointer()) != nullptr;
  if (onButton || _cardMaunalPanel->ActiveSelf()) return;
  // The first key uses the flag up, so keys during the fade start nothing.
  if (std::exchange(_CanContorl, false)) GameStartButton();
}

void StartUI::GameStartButton() {
  SoundController::_Instance->UISound(_effectAudio);
  Text->SetActive(false);
  SoundController::_Instance->TransformationScene();
  StartRoutine(LeaveAfter(kStartDelay));
}

void StartUI::Leave() {
  SoundController::_Instance->SetMusicState(SoundController::MusicState::Idle);
  TheWorld().LoadScene("GamePlay");
}

}  // namespace tt
