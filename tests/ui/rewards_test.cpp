// Reward rolls, the card draw and the advertisement rewards.

#include <gmock/gmock.h>

#include "core/card_data.h"
#include "support/screen_test.h"
#include "support/table_edit.h"
#include "ui/ads/claim_stamps.h"
#include "ui/ads/house_advertiser.h"
#include "ui/card_draw.h"
#include "ui/reward_cells.h"

namespace tt {
namespace {

using Rewards = ScreenTest;

/// Shows nothing, and is closed at once.
struct StandInAdvertiser final : Advertiser {
  // Answers before it returns. An empty error stands for a successful load.
  void Load(const std::string&, std::function<void(const std::string&)> done) override { done(error); }
  void Show(const std::string& unitId, std::function<void()> closed) override {
    shown.push_back(unitId);
    closed();
  }
  void ShowVideo(const std::string& unitId, std::function<void()> rewarded, std::function<void()> closed) override {
    // The reward comes before the closing call, and an unwatched video still closes. Going through
    // Show puts videos and interstitials into the same list.
    if (watchedToTheEnd) rewarded();
    Show(unitId, closed);
  }

  std::string error;
  bool watchedToTheEnd = false;
  std::vector<std::string> shown;
};

int CardsOwned() { return static_cast<int>(std::ranges::count_if(CardData::Ids(), CardData::IsUnlocked)); }

TEST_F(Rewards, OfSeveralRollsTheBestValuesStayWhateverTheirOrder) {
  const ProvidedAsset tables =
      EditedTables({{0, 9, 4, "10"}, {1, 9, 4, "10,100,Damage"}, {0, 9, 10, "99"}, {1, 9, 10, "99,9"}});
  Restart();
  const RewardDataGrid high({9, 9});
  const RewardDataGrid low({9, 3});
  ASSERT_TRUE(low.HasUpgrade());
  EXPECT_FALSE(CardData::IsUnlocked(9));
  // The better roll is saved first, so the poorer one has its chance to overwrite it. Better means
  // higher for damage but lower for consumption, hence the opposite bounds below.
  high.SeveData();
  low.SeveData();
  EXPECT_GE(CardData::GetInt(9, MyConst::CardData_Damage), 90);
  EXPECT_LE(CardData::GetInt(9, MyConst::CardData_Consume), 19);
  EXPECT_TRUE(CardData::IsUnlocked(9));
}

TEST_F(Rewards, DetailsCompareAnUpgradeWithWhatThePlayerLastSaw) {
  CardData::SetCardData(1, MyConst::CardData_Damage, 20);
  CardData::SetCardData(1, MyConst::CardData_Consume, 25);
  OpenGame();
  // Values set before OpenGame are the ones last seen, and those set after it are the upgrade.
  // Consumption falls from 25 to 22 and is still marked as an improvement.
  CardData::SetCardData(1, MyConst::CardData_Damage, 31);
  CardData::SetCardData(1, MyConst::CardData_Consume, 22);
  FileManager::WriteInXML_Normal(MyConst::SaveKey(MyConst::CardHaveUp, 1), 1);
  _player.ChooseLevel(1);
  _player.Tap("Card_1");
  EXPECT_EQ(TextOf("Details/Stat_4/Value"), "20<color=yellow> Up </color>31");
  EXPECT_EQ(TextOf("Details/Stat_10/Value"), "25<color=yellow> Up </color>22");
  EXPECT_THAT(TextOf("Details/Stat_11/Name") + TextOf("Details/Stat_11/Value"),
              testing::MatchesRegex("Health : [0-9]+"));
  EXPECT_FALSE(FindShowing("Details/Stat_12"));
}

TEST_F(Rewards, NoDrawStartsWithoutItsGold) {
  // Ten cards cost 1000, which leaves 999, one short of a second draw.
  OpenDraw(1999);
  EXPECT_EQ(_player.Draw().size(), 10u);
  EXPECT_FALSE(Clickable("CardDraw/Draw"));
  // Calling the handler directly gets past the disabled button, so the handler has to check the
  // gold by itself.
  RequireShowing("CardDraw").Get<UILuckDraw>()->ButtonLuckDraw_High();
  _player.Pause(1);
  EXPECT_FALSE(FindShowing("Award"));
  EXPECT_EQ(FileManager::Gold(), 999);
}

TEST_F(Rewards, ABoxThatIsPaidForIsKeptHoweverItsOpeningEnds) {
  const std::function<void()> endings[] = {
      [] { TheWorld().Quit(); },
      [] { RequireShowing("CardDraw").Get<UILuckDraw>()->BackButton(); },
  };
  for (const auto& end : endings) {
    OpenDraw(1000);
    const int owned = CardsOwned();
    _player.finger().Tap(RequireShowing("CardDraw/Draw"));
    // The tap alone hands over no card, so any card gained by the end of the loop came from the
    // ending or from the restart, though the gold was already spent.
    ASSERT_EQ(CardsOwned(), owned);
    end();
    Restart(static_cast<std::uint64_t>(owned));
    EXPECT_EQ(FileManager::Gold(), 0);
    EXPECT_GT(CardsOwned(), owned);
  }
}

TEST_F(Rewards, AKeyCutsTheOpeningShortWithoutHidingTheCards) {
  OpenDraw(1000);
  _player.finger().Tap(RequireShowing("CardDraw/Draw"));
  TheWorld().input().PressKey();
  TheWorld().Step();
  EXPECT_TRUE(FindShowing("Award"));
  const int owned = CardsOwned();
  // A second later the opening would have run on by itself. It must neither close the award nor
  // hand out the cards again.
  _player.Pause(1);
  EXPECT_TRUE(FindShowing("Award"));
  EXPECT_EQ(CardsOwned(), owned);
}

TEST(ClaimStamps, GiveTheMinutesThatAreLeft) {
  // A stamp holds day, hour and minute, and the reward is due 60 minutes after it. Stamped at
  // 23:30 and read at 00:10, it is due at 00:30, so 20 minutes are left, and a stamp one day older
  // gives the same 20. A stamp that cannot be read, with letters, an hour of 99 or a missing part,
  // gives 0 and does not lock the reward.
  const struct {
    const char* stamp;
    LocalTime now;
    int minutes;
  } hours[] = {{"05/10/30", {2025, 3, 5, 10, 30}, 60}, {"05/10/30", {2025, 3, 5, 11, 29}, 1},
               {"05/10/30", {2025, 3, 5, 11, 30}, 0},  {"05/23/30", {2025, 3, 6, 0, 10}, 20},
               {"05/23/30", {2025, 3, 7, 0, 10}, 20},  {"0", {2025, 3, 5, 0, 0}, 0},
               {"05/xx/30", {2025, 3, 5, 0, 0}, 0},    {"05/99/30", {2025, 3, 5, 0, 0}, 0},
               {"05/10", {2025, 3, 5, 10, 0}, 0}};
  for (const auto& [stamp, now, minutes] : hours) EXPECT_EQ(MinutesToHourReward(stamp, now), minutes) << stamp;
  EXPECT_EQ(HourStamp({2025, 3, 5, 9, 7}), "05/09/07");
  // The day stamp holds day and month and runs out at midnight, 15 minutes after 23:45. The same
  // day number in April gives 0, so the month counts too.
  EXPECT_EQ(MinutesToDayReward("05/03", {2025, 3, 5, 23, 45}), 15);
  EXPECT_EQ(MinutesToDayReward("05/03", {2025, 4, 5, 12, 0}), 0);
}

TEST_F(Rewards, TheDailyCardIsAMonsterThatOutlastsARestartAndIsNotPaidUnwatched) {
  // Card 7 lies outside 101 to 105, so opening the game has to replace this saved choice with a
  // monster.
  FileManager::WriteInXML_ADDate(MyConst::ADDayRewardID, "7");
  OpenDraw(0);
  const int monster = FileManager::LoadInt_ADDate(MyConst::ADDayRewardID);
  EXPECT_THAT(monster, testing::AllOf(testing::Ge(101), testing::Le(105)));
  _player.OpenRewards();
  _player.Tap("Offer_3");
  ASSERT_TRUE(FindShowing("Advertisement"));
  // The game is relaunched while the advertisement is still up, so the offer must survive without
  // being paid.
  Relaunch();
  EXPECT_EQ(FileManager::LoadInt_ADDate(MyConst::ADDayRewardID), monster);
  EXPECT_FALSE(CardData::IsUnlocked(monster));
}

TEST_F(Rewards, ButtonsSayWhyTheyRefuseAndTryAgainAtTheNextVisit) {
  StandInAdvertiser advertiser;
  advertiser.error = "No fill";
  TheWorld().services().advertiser = &advertiser;
  OpenDraw(0);
  for (const bool online : {false, true}) {
    _device.online = online;
    _player.OpenRewards();
    _player.Tap("Offer_1");
    EXPECT_EQ(TextOf("Offer_1/Caption"), online ? "No fill" : "Network Unavailability");
    _player.Tap("Rewards/Back");
  }
  EXPECT_EQ(FileManager::Gold(), 0);

  advertiser.error.clear();
  _player.OpenRewards();
  _player.Tap("Offer_1");
  EXPECT_EQ(FileManager::Gold(), 500);
}

TEST_F(Rewards, TheDailyVideoPaysOnlyWhenItIsWatchedToItsEnd) {
  StandInAdvertiser advertiser;
  TheWorld().services().advertiser = &advertiser;
  OpenDraw(0);
  const int monster = FileManager::LoadInt_ADDate(MyConst::ADDayRewardID);
  _player.OpenRewards();
  // The unwatched turn comes first, since it must leave the offer open for the second tap. Once
  // paid, the offer moves to the next day.
  for (const bool watched : {false, true}) {
    advertiser.watchedToTheEnd = watched;
    _player.Tap("Offer_3");
    EXPECT_EQ(CardData::IsUnlocked(monster), watched);
  }
  EXPECT_EQ(TextOf("Offer_3/Caption"), "Tomorrow Prize");
  EXPECT_THAT(advertiser.shown, testing::ElementsAre("trowel-en-day", "trowel-en-day"));
}

// The game's own advertiser: its button stands where it will be while the video runs, grey, so that a press on it is
// never lost to the bar that would have stood there, and counts once the video has run.
TEST_F(Rewards, TheHouseVideosButtonWaitsInItsPlaceAndTakesAPressMadeWhileItWaits) {
  OpenDraw(0);
  const int monster = FileManager::LoadInt_ADDate(MyConst::ADDayRewardID);
  _player.OpenRewards();
  _player.Tap("Offer_3");
  Finger& mouse = _player.finger();
  mouse.Tap(RequireShowing("Advertisement/Close"));
  EXPECT_FALSE(Clickable("Advertisement/Close"));
  EXPECT_TRUE(FindShowing("Rewards/Advertisement")) << "a press on the waiting button closed the video";

  // Press and Release are kept apart here so that one press spans the whole video: it begins on
  // the disabled button and ends on the enabled one.
  mouse.Press(RequireShowing("Advertisement/Close"));
  _player.Pause(HouseAdvertiser::kVideoTime);
  EXPECT_TRUE(Clickable("Advertisement/Close"));
  mouse.Release();
  _player.Pause(0.4f);
  EXPECT_FALSE(FindShowing("Rewards/Advertisement"));
  EXPECT_TRUE(CardData::IsUnlocked(monster));
}

TEST_F(Rewards, TheChineseEditionPaysTheDailyCardsForAnInterstitial) {
  WordManager::_NewGameEdition = WordManager::GameEdition::Chinese;
  StandInAdvertiser advertiser;
  TheWorld().services().advertiser = &advertiser;
  OpenDraw(0);
  const int monster = FileManager::LoadInt_ADDate(MyConst::ADDayRewardID);
  _player.OpenRewards();
  _player.Tap("Offer_3");
  EXPECT_TRUE(CardData::IsUnlocked(monster));
  EXPECT_THAT(advertiser.shown, testing::ElementsAre("trowel-day"));
}

}  // namespace
}  // namespace tt
