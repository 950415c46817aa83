/*
 * Pays out a reward and plays its effects. SetADRewardPanel shows the picture for the kind of
 * reward, starts its sound, and then either hands over cards through the level controller or adds
 * gold and invokes the gold binding. The coin effect runs separately, started through its own
 * handler.
 */
#include "ui/ads/reward_panel.h"

#include "battle/env_controller.h"
#include "core/file_manager.h"
#include "engine/describe.h"
#include "ui/card_progress.h"
#include "ui/panel_manager.h"

namespace tt {
namespace {

constexpr int kMissionGold = 500;
constexpr int kHourGold = 5000;
constexpr int kDailyCards = 10;

constexpr float kCoinsTime = 2;  // seconds
constexpr Vec3 kCoinsPlace{0, -997, 2};

void GiveCards(int id) {
  EnvController& level = *EnvController::_Instance;
  level.RewardCardDatas.clear();
  // The grade is asked for anew for each of the ten cards, so copies of one monster may differ in
  // grade.
  for (int i = 0; i < kDailyCards; ++i) level.SetRewardCard({id, EarnedCardGrade()});
  // Both events come after the list is filled, so their handlers find all ten cards.
  EnvController::RewardCardGridGetID_DayReward.Raise();
  EnvController::RewardFile_DayReward.Raise();
}

}  // namespace

TT_DESCRIBE(ADRewardPanel) {
  TT_REQUIRED(PassReward);
  TT_REQUIRED(HourReward);
  TT_REQUIRED(DayReward);
  TT_FIELD(_goldPaid);
  TT_HANDLER(BackButton);
}

void ADRewardPanel::SetADRewardPanel(ADButtonTeyp kind, int Value) {
  PassReward->SetActive(kind == ADButtonTeyp::Pass);
  HourReward->SetActive(kind == ADButtonTeyp::Hour);
  DayReward->SetActive(kind == ADButtonTeyp::Day);
  node().SetActive(true);
  StartRoutine(SoundEffect(kind));
  if (kind == ADButtonTeyp::Day) return GiveCards(Value);
  // The daily reward has already returned, so whatever is not hourly here is the pass reward.
  FileManager::AddGold(kind == ADButtonTeyp::Hour ? kHourGold : kMissionGold);
  _goldPaid.Invoke();
}

Routine ADRewardPanel::SoundEffect(ADButtonTeyp kind) {
  co_await NextStep();
  kind == ADButtonTeyp::Day ? Sounds().Sound_luckDraw() : Sounds().Sound_Golds();
}

void ADRewardPanel::BackButton() {
  Sounds().Sound_Enter();
  FileManager::XmlSave();
  node().SetActive(false);
}

TT_DESCRIBE(AddCoinsEffect) {
  TT_REQUIRED(cam);
  TT_REQUIRED(T);
  TT_REQUIRED(_spark);
  TT_HANDLER(EffectStart);
}

void AddCoinsEffect::EffectStart() {
  // Ends an earlier run first. If one began 1.5 seconds ago, its closing Film(false) would
  // otherwise cut the new film off after half a second.
  StopRoutines();
  StartRoutine(Play());
}

Routine AddCoinsEffect::Play() {
  Film(true);
  _spark.Spawn(EnvController::_Instance->Effect, kCoinsPlace);
  co_await Wait(kCoinsTime);
  Film(false);
}

void AddCoinsEffect::Film(bool running) const {
  cam->SetActive(running);
  T->SetActive(running);
}

}  // namespace tt
