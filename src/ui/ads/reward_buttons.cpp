/*
 * Runs the advertisement buttons from offer to payment. Check decides a button's state: without a
 * network or before its time it shows a caption, with a loaded advertisement it becomes usable,
 * and otherwise it requests one, whose Loaded event leads back to Check. A press shows the
 * advertisement, and its Closed event leads to Grant, which stamps the claim in the save and opens
 * the reward panel. The panel script has to call Initialization first, since that supplies the
 * advertiser and the subscriptions.
 */
#include "ui/ads/reward_buttons.h"

#include <array>

#include "core/card_data.h"
#include "core/file_manager.h"
#include "engine/describe.h"
#include "engine/log.h"
#include "engine/widgets/visuals.h"
#include "engine/world.h"
#include "ui/ads/ad_id_manager.h"
#include "ui/ads/advertisements.h"
#include "ui/ads/claim_stamps.h"
#include "ui/ads/house_advertiser.h"
#include "ui/ads/reward_panel.h"
#include "ui/panel_manager.h"

namespace tt {
namespace {

constexpr WordNumber kClickToCollect = WordNumber::_10;
constexpr WordNumber kNoNetwork = WordNumber::_11;
constexpr WordNumber kNotAvailable = WordNumber::_12;
constexpr WordNumber kLoading = WordNumber::_13;
constexpr WordNumber kNextTime = WordNumber::_14;
constexpr WordNumber kMinutesLeft = WordNumber::_15;
constexpr WordNumber kTomorrow = WordNumber::_16;
constexpr Color kUnusable{0.5f, 0.5f, 0.5f, 0.5f};

/// The daily reward counts its minutes only in the day's last hour.
constexpr int kMostMinutesShown = 60;
/// Levels won for each further family that the daily card may come from.
constexpr int kLevelsPerFamily = 3;
/// A draw from 1 to 100 takes the first of a family's monsters whose threshold it does not pass.
constexpr std::array kTierThresholds{30, 60, 90, 98, 100};

// A platform that supplies no network service counts as offline.
bool NetAvailable() {
  const Network* network = TheWorld().services().network;
  return network != nullptr && network->Reachable();
}

LocalTime Now() {
  const WallClock* clock = TheWorld().services().clock;
  return clock != nullptr ? clock->Now() : LocalTime();
}

// Nothing, rather than an empty text, tells the caller that the reward is due.
std::optional<std::string> MinutesLeft(int minutes) {
  if (minutes == 0) return std::nullopt;
  return WordManager::GetWord(kNextTime) + std::to_string(minutes) + WordManager::GetWord(kMinutesLeft);
}

int GetRandomMonsterID() {
  const int won = FileManager::LoadInt_Normal(MyConst::AlreadyLevel, kLevelCount);
  // The upper bound is exclusive: 1 to 3 levels won give family 0 alone, and 4 give (4 - 1) / 3 +
  // 1 = 2, so family 0 or 1. With 0 won the division yields 0, which still leaves family 0.
  const int family = Random().Int(0, std::min((won - 1) / kLevelsPerFamily + 1, kThemeCount));
  // A draw of 30 gives index 0, 31 gives 1 and 99 gives 4, so the five monsters have chances of
  // 30, 30, 30, 8 and 2 in 100.
  const auto tier = std::ranges::lower_bound(kTierThresholds, Random().Int(1, 101)) - kTierThresholds.begin();
  return CardData::kFirstMonsterId + family * CardData::kFamilySize + static_cast<int>(tier);
}

/// Chosen once, and saved at once so that a restart does not choose another.
int TodaysMonster() {
  int id = FileManager::LoadInt_ADDate(MyConst::ADDayRewardID);
  // A saved id is used only if it names a monster card that exists; otherwise a new one is drawn.
  if (CardData::IsMonsterId(id) && CardData::Exists(id)) return id;
  id = GetRandomMonsterID();
  FileManager::WriteInXML_ADDate(MyConst::ADDayRewardID, std::to_string(id));
  FileManager::XmlSave();
  return id;
}

}  // namespace

TT_DESCRIBE(ADButton) {
  TT_REQUIRED(_T);
  TT_REQUIRED(_TBG);
  TT_REQUIRED(_captions);
  TT_REQUIRED(_TextBG);
  TT_REQUIRED(_BottomText);
  TT_REQUIRED(_glow);
  TT_REQUIRED(_adRewardPanel);
}

void ADButton::Initialization(Advertiser& advertiser) {
  _advertiser = &advertiser;
  MyConst::UI_EnterADPanel.Subscribe(this, &Self::Check);
  MyConst::LevelFinish.Subscribe(this, &Self::Check);
  ADPanelScript::ReturnADPanel.Subscribe(this, [] { LogDebug("退出界面"); });
  Check();
}

// Runs again whenever something may have changed: the panel is entered, a level is finished or an
// advertisement has loaded.
void ADButton::Check() {
  if (!NetAvailable()) {
    LogDebug("无联网");
    return SetCaptions(WordManager::GetWord(kNoNetwork));
  }
  const std::optional<std::string> waiting = WaitingCaption();
  ShowOffer(!waiting);
  // Here `waiting` is either the caption to show or, with an advertisement loaded, nothing, which
  // makes the button usable. This is the one path that enables it, so a press can count on `_ad`
  // being set.
  if (waiting || (_ad && _ad->IsLoaded())) return SetCaptions(waiting);
  SetCaptions(WordManager::GetWord(kLoading));
  RequestAd();
}

void ADButton::SetCaptions(const std::optional<std::string>& caption) {
  // The caption alone decides whether presses count, so the look and `canUse` cannot drift apart.
  canUse = !caption;
  _T->SetColor(canUse ? Color{} : kUnusable);
  _TBG->SetColor(canUse ? Color{} : kUnusable);
  _glow->SetActive(canUse);
  _TextBG->SetActive(!canUse);
  _captions->SetText(caption.value_or(""));
  _BottomText->SetText(WordManager::GetWord(canUse ? kClickToCollect : _label));
}

void ADButton::RequestAd() {
  // Replacing `_ad` lets go of an earlier interstitial, whose late answers are then dropped.
  ListenTo(std::make_shared<Interstitial>(*_advertiser, UnitId()));
  _ad->Load();
}

void ADButton::ListenTo(std::shared_ptr<Advertisement> ad) {
  _ad = std::move(ad);
  _ad->Loaded.Subscribe(this, &Self::Check);
  // Only the text changes, so the button stays unusable, and the next Check requests again.
  _ad->FailedToLoad.Subscribe(this, [this](const std::string& reason) { _captions->SetText(reason); });
  _ad->Closed.Subscribe(this, &Self::HandleOnAdClosed);
}

void ADButton::PointerDown(const PointerEvent&) {
  if (!canUse) return;
  // Disables the button before the advertisement opens, so a second press cannot show it twice.
  SetCaptions(WordManager::GetWord(kNotAvailable));
  _ad->Show();
}

void ADButton::HandleOnAdClosed() {
  // Let go before Grant, because the pass button's Grant already requests the next advertisement,
  // which a later reset would throw away.
  _ad.reset();
  Grant();
  // Has to follow Grant: for the daily reward it clears the card id that Grant pays out.
  ShowOffer(false);
  SetCaptions(WaitingCaption().value_or(WordManager::GetWord(kNotAvailable)));
}

TT_DESCRIBE(ADPassButton) {}

const std::string& ADPassButton::UnitId() const { return ADIDManager::GetPassRewardID_Android(); }

std::optional<std::string> ADPassButton::WaitingCaption() const {
  // A saved 0 means that the reward is open; Grant writes 1, which closes it until the value is 0
  // again.
  if (FileManager::LoadInt_ADDate(MyConst::ADDateMissionIsPass) == 0) return std::nullopt;
  return WordManager::GetWord(kNotAvailable);
}

void ADPassButton::Grant() {
  FileManager::WriteInXML_ADDate(MyConst::ADDateMissionIsPass, "1");
  _adRewardPanel->SetADRewardPanel(ADButtonTeyp::Pass);
  RequestAd();  // The next win may be minutes away.
}

TT_DESCRIBE(ADHourButton) {}

const std::string& ADHourButton::UnitId() const { return ADIDManager::GetHoueRewardID_Android(); }

std::optional<std::string> ADHourButton::WaitingCaption() const {
  return MinutesLeft(MinutesToHourReward(FileManager::LoadXML_ADDate(MyConst::ADDateHourLastTime), Now()));
}

void ADHourButton::Grant() {
  FileManager::WriteInXML_ADDate(MyConst::ADDateHourLastTime, HourStamp(Now()));
  _adRewardPanel->SetADRewardPanel(ADButtonTeyp::Hour);
}

TT_DESCRIBE(DailyButton) { TT_REQUIRED(_imageV); }

std::optional<std::string> DailyButton::WaitingCaption() const {
  const int minutes = MinutesToDayReward(FileManager::LoadXML_ADDate(MyConst::ADDateDayLastTime), Now());
  // With 1200 minutes to go it says tomorrow; with 45 it counts them.
  return minutes > kMostMinutesShown ? WordManager::GetWord(kTomorrow) : MinutesLeft(minutes);
}

void DailyButton::ShowOffer(bool due) {
  // The id is kept from the offer to the payment, so the player receives the card that was
  // pictured.
  TodayAwardID = due ? TodaysMonster() : 0;
  _T->SetPicture(due ? CardData::PicturePath(TodayAwardID) : _imageV);
}

void DailyButton::Grant() {
  FileManager::WriteInXML_ADDate(MyConst::ADDateDayLastTime, DayStamp(Now()));
  FileManager::WriteInXML_ADDate(MyConst::ADDayRewardID, "0");
  _adRewardPanel->SetADRewardPanel(ADButtonTeyp::Day, TodayAwardID);
}

TT_DESCRIBE(ADDayButton_C) {}

const std::string& ADDayButton_C::UnitId() const { return ADIDManager::GetDayRewardID_Android_C(); }

TT_DESCRIBE(ADDayButton) {}

const std::string& ADDayButton::UnitId() const { return ADIDManager::GetDayRewardID_Android(); }

void ADDayButton::RequestAd() {
  // The video is made and subscribed to once, then only loaded again, so its handlers are not
  // added twice.
  if (!_ad) {
    const auto video = std::make_shared<RewardedVideo>(*_advertiser, UnitId());
    video->Rewarded.Subscribe(this, [this] { _IsGetReward = true; });
    video->FailedToLoad.Subscribe(this, [](const std::string& reason) {
      LogInfo("HandleRewardBasedVideoFailedToLoad event received with message: {}", reason);
    });
    ListenTo(video);
  }
  _ad->Load();
}

// The day is stamped only now, with the payment, so that quitting on the video's last picture loses nothing.
void ADDayButton::HandleOnAdClosed() {
  // The flag is cleared as it is read, so one watched video pays once. A video closed early leaves
  // it false, and Check then loads the video again for another try.
  if (std::exchange(_IsGetReward, false)) Grant();
  Check();
}

TT_DESCRIBE(ADPanelScript) {
  TT_REQUIRED(_houseAdvertiser);
  TT_REQUIRED(_passButton);
  TT_REQUIRED(_hourButton);
  TT_REQUIRED(_dayButton);
  TT_REQUIRED(_dayVideoButton);
  TT_HANDLER(BackButton);
}

void ADPanelScript::OnCreate() {
  Advertiser* lent = TheWorld().services().advertiser;
  Advertiser& advertiser = lent != nullptr ? *lent : *_houseAdvertiser;
  advertiser.Initialize(ADIDManager::GetAppID_Android());
  _passButton->Initialization(advertiser);
  _hourButton->Initialization(advertiser);
  // The daily button of the other edition is never initialized, so it stays inert.
  WordManager::IsEnglish() ? _dayVideoButton->Initialization(advertiser) : _dayButton->Initialization(advertiser);
}

void ADPanelScript::BackButton() {
  Sounds().Sound_Enter();
  ReturnADPanel.Raise();
  FileManager::XmlSave();
  Panels().SetADPanel(false);
  Panels().SetLuckDrawPanel(true);
}

}  // namespace tt
