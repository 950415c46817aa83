#pragma once

#include "engine/node.h"
#include "engine/sound.h"

namespace tt {

class Label;

/// Shows the battle's banners: its start, each break, and the victory.
class UIEffectsManager_Fight final : public Behaviour {
  TT_BEHAVIOUR(UIEffectsManager_Fight, Behaviour);

 public:
  void OnCreate() override;

 private:
  Routine MissonStarFight();
  Routine BreakTimeEvent();
  Routine MissonCompleteEvent();
  void LevelFinish();

  Node* _MissonStar = nullptr;
  Node* _BreakTime = nullptr;
  Node* _MissonComplete = nullptr;
  SoundClip _startSound;
  SoundClip _breakSound;
};

/// The Fight button, which is there while a countdown runs and shows its seconds, and goes at a defeat.
class StartDirectlyButton final : public Behaviour {
  TT_BEHAVIOUR(StartDirectlyButton, Behaviour);

 public:
  void OnCreate() override;
  void Update() override;

 private:
  void CountdownStart(float seconds);
  void CountdownEnd() { node().SetActive(false); }

  Label* _timeUI = nullptr;

  float _NewCountDown = 0;
};

}  // namespace tt
