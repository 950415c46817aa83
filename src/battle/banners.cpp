/*
 * Turns the battle's events into timed banners and runs the countdown button. An event starts a
 * routine that may wait, then shows its banner for a fixed time and hides it. The end of the level
 * cuts such routines short. The button is driven by the countdown events and just displays the
 * time; it does not decide when the countdown is over.
 */
#include "battle/banners.h"

#include "core/my_const.h"
#include "core/sound_controller.h"
#include "engine/describe.h"
#include "engine/widgets/visuals.h"
#include "engine/world.h"

namespace tt {
namespace {

// In seconds.
constexpr float kBannerTime = 3;
constexpr float kBreakDelay = 1;
// The victory banner is gone 3 + 3 = 6 seconds after its event, within the 10 seconds that
// EnvController waits before it raises LevelFinish.
constexpr float kVictoryDelay = 3;

// Without a clip an empty one goes to the sound controller, as for the victory, where the music
// changes instead.
Routine ShowBanner(Node* banner, SoundClip clip = {}) {
  if (SoundController* sound = SoundController::_Instance) sound->MakeEffectSound(clip);
  banner->SetActive(true);
  co_await Wait(kBannerTime);
  banner->SetActive(false);
}

}  // namespace

TT_DESCRIBE(UIEffectsManager_Fight) {
  TT_REQUIRED(_MissonStar);
  TT_REQUIRED(_BreakTime);
  TT_REQUIRED(_MissonComplete);
  TT_FIELD(_startSound);
  TT_FIELD(_breakSound);
}

void UIEffectsManager_Fight::OnCreate() {
  MyConst::MissonSter.Subscribe(this, [this] { StartRoutine(MissonStarFight()); });
  MyConst::BreakTime.Subscribe(this, [this] { StartRoutine(BreakTimeEvent()); });
  MyConst::MissonComplete.Subscribe(this, [this] { StartRoutine(MissonCompleteEvent()); });
  MyConst::LevelFinish.Subscribe(this, &Self::LevelFinish);
}

Routine UIEffectsManager_Fight::MissonStarFight() { return ShowBanner(_MissonStar, _startSound); }

Routine UIEffectsManager_Fight::BreakTimeEvent() {
  co_await Wait(kBreakDelay);
  co_await ShowBanner(_BreakTime, _breakSound);
}

Routine UIEffectsManager_Fight::MissonCompleteEvent() {
  co_await Wait(kVictoryDelay);
  if (SoundController* sound = SoundController::_Instance) sound->SetMusicState(SoundController::MusicState::Win);
  co_await ShowBanner(_MissonComplete);
}

// A stopped routine never reaches the line that hides its banner, so all three are hidden here.
// Stopping comes first, or a routine still in its delay could show a banner after the level has
// ended.
void UIEffectsManager_Fight::LevelFinish() {
  StopRoutines();
  for (Node* banner : {_MissonStar, _BreakTime, _MissonComplete}) banner->SetActive(false);
}

TT_DESCRIBE(StartDirectlyButton) { TT_REQUIRED(_timeUI); }

void StartDirectlyButton::OnCreate() {
  MyConst::FightCountdownStart.Subscribe(this, &Self::CountdownStart);
  MyConst::FightCountdownEnd.Subscribe(this, &Self::CountdownEnd);
  // A defeat stops the countdown where it stands, and nothing is left for the button to cut short.
  MyConst::MissonFail.Subscribe(this, &Self::CountdownEnd);
}

void StartDirectlyButton::CountdownStart(float seconds) {
  node().SetActive(true);
  _NewCountDown = seconds;
  _timeUI->SetNumber(static_cast<int>(seconds + 1));
}

void StartDirectlyButton::Update() {
  // The fraction is cut off, so 4.9 seconds left reads 4, and the count rests at 0 until
  // CountdownEnd hides the button.
  _NewCountDown = MoveTowards(_NewCountDown, 0, DeltaTime());
  _timeUI->SetNumber(static_cast<int>(_NewCountDown));
}

}  // namespace tt
