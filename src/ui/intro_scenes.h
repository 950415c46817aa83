#pragma once

#include "core/sound_controller.h"
#include "engine/countdown.h"

namespace tt {

class Image;

/// A scene before the game, which takes any key after a moment and leaves through black.
class IntroScene : public Behaviour {
  TT_BEHAVIOUR(IntroScene, Behaviour);

 protected:
  explicit IntroScene(float guardTime) : inputTime(guardTime) {}

  virtual void KeyPressed() = 0;
  virtual void Leave() = 0;
  Routine LeaveAfter(float seconds);
  void SetBlack(float alpha) const;

  SoundClip _effectAudio;

 private:
  void Update() override;

  Image* _BackPanel = nullptr;
  /// Keys are ignored while it runs.
  Countdown inputTime;
};

/// Shows the emblem for a while, or until a key.
class LogoScript final : public IntroScene {
  TT_BEHAVIOUR(LogoScript, IntroScene);

 public:
  LogoScript();

 private:
  void Start() override;
  void KeyPressed() override;
  void Leave() override;
};

/// The title screen, which waits for a key.
class StartUI final : public IntroScene {
  TT_BEHAVIOUR(StartUI, IntroScene);

 public:
  StartUI();
  void GameStartButton();

 private:
  void Start() override { _cardMaunalPanel->SetActive(false); }
  void KeyPressed() override;
  void Leave() override;

  /// The prompt, with the button that opens the manual.
  Node* Text = nullptr;
  Node* _cardMaunalPanel = nullptr;
  bool _CanContorl = true;
};

}  // namespace tt
