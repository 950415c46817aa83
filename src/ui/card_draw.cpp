/*
 * Sells a box of reward cards for gold and opens it. A press takes the price and starts a short
 * effect, and the cards are made when the effect runs out, a key cuts it short or the screen is
 * left. IsEffectTime stands for a draw that is paid for but not yet delivered, and the three ways
 * to the end meet in EffectFinsh, which clears it.
 */
#include "ui/card_draw.h"

#include "battle/env_controller.h"
#include "core/card_data.h"
#include "core/file_manager.h"
#include "engine/describe.h"
#include "engine/widgets/controls.h"
#include "engine/world.h"
#include "ui/card_progress.h"
#include "ui/panel_manager.h"

namespace tt {
namespace {

constexpr int kCardsInBox = 10;
constexpr float kEffectTime = 0.2f;  // seconds

}  // namespace

TT_DESCRIBE(UILuckDraw) {
  TT_REQUIRED(_goldCount);
  TT_REQUIRED(_LuckDraw_High);
  TT_REQUIRED(_AwardPanel);
  TT_REQUIRED(_box);
  TT_REQUIRED(_spark);
  TT_HANDLER(ButtonLuckDraw_High);
  TT_HANDLER(BackButton);
  TT_HANDLER(AdPanerButton);
}

void UILuckDraw::OnCreate() {
  MyConst::UI_EnterLuckDraw.Subscribe(this, &Self::LuckDrawShow);
  // Quitting during the effect would lose a draw whose gold is already spent, so it is delivered
  // and saved first.
  TheWorld().Quitting.Subscribe(this, [this] {
    if (IsEffectTime) Leave();
  });
}

void UILuckDraw::LuckDrawShow() {
  ShowAwardPanel(false);
  ShowGold();
}

void UILuckDraw::ShowGold() const {
  _goldCount->SetNumber(FileManager::Gold());
  _LuckDraw_High->SetClickable(FileManager::Gold() >= kPrice);
}

void UILuckDraw::ShowAwardPanel(bool shown) const {
  _AwardPanel->SetActive(shown);
  _box->SetActive(!shown);
  _spark->SetActive(shown);
}

void UILuckDraw::ButtonLuckDraw_High() {
  if (IsEffectTime || FileManager::Gold() < kPrice) return Sounds().Sound_Unable();
  StartRoutine(Effect());
  Sounds().Sound_luckDraw();
  FileManager::AddGold(-kPrice);
  ShowGold();
}

Routine UILuckDraw::Effect() {
  IsEffectTime = true;
  _box->SetActive(false);
  _spark->SetActive(true);
  co_await Wait(kEffectTime);
  EffectFinsh();
}

void UILuckDraw::Update() {
  if (!TheWorld().input().AnyKeyDown()) return;
  IsEffectTime ? EffectFinsh() : ShowAwardPanel(false);
}

void UILuckDraw::EffectFinsh() {
  // Clearing the flag in the same step as the test makes one draw pay out once; a call with
  // nothing owed, as when Leave finds no draw running, ends here.
  if (!std::exchange(IsEffectTime, false)) return;
  StopRoutines();
  ShowAwardPanel(true);

  std::vector<int> canUseCard = CardData::Ids();
  std::erase_if(canUseCard, CardData::IsMonsterId);
  EnvController& level = *EnvController::_Instance;
  level.RewardCardDatas.clear();
  // The ten picks come from one list, and nothing here keeps the same card from coming up twice.
  for (int i = 0; i < kCardsInBox; ++i) level.SetRewardCard({Random().Pick(canUseCard), EarnedCardGrade()});
  EnvController::RewardCardGridGetID_LuckDraw.Raise();
  EnvController::RewardFile_LockDraw.Raise();
}

void UILuckDraw::Leave() {
  EffectFinsh();
  FileManager::XmlSave();
  Panels().SetLuckDrawPanel(false);
}

void UILuckDraw::BackButton() {
  Sounds().Sound_Enter();
  Leave();
  Panels().SetCardPanel(true);
}

void UILuckDraw::AdPanerButton() {
  Sounds().Sound_Enter();
  Leave();
  Panels().SetADPanel(true);
}

}  // namespace tt
