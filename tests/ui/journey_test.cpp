// Whole sittings, played with the mouse alone.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "battle/env_controller.h"
#include "battle/game_controller.h"
#include "bot/referee.h"
#include "core/card_data.h"
#include "support/screen_test.h"
#include "ui/battle_slots.h"

namespace tt {
namespace {

// Adds a shortcut to the screen fixture that starts the battle from the built deck and then
// declares it won, so that the settlement and the save follow without any fighting.
class Journey : public ScreenTest {
 protected:
  /// For a battle whose course does not matter.
  void WinAtOnce() {
    _player.StartBattle();
    EnvController::_Instance->LevelOver(true);
  }
};

TEST_F(Journey, ANewPlayerWinsLevelOneAndFindsLevelTwoOpenAndTheDeckKept) {
  OpenScene("Logo");
  _player.PassIntro();
  // On a new save the second level is still locked.
  EXPECT_THROW(_player.ShowLevel(2), std::runtime_error);
  _player.ChooseLevel(1);
  // With no deck built yet, the battle cannot be started.
  EXPECT_FALSE(Clickable("Deck/Start"));
  EXPECT_FALSE(Clickable("Deck/GoldBox"));
  // The cards are out of order on purpose, so the comparison after the relaunch also shows that
  // the order was kept.
  const Deck deck{.weapons = {2, 1, 3, 4, 5, 6, 8, 7}, .squad = {53, 51, 52}};
  _player.BuildDeck(deck);
  _player.StartBattle();
  // Each skill id is the archaeologist's plus 10, in the order of the squad: 53, 51, 52 give 63,
  // 61, 62.
  EXPECT_THAT(GameController::_Instance->SkillCardIds, testing::ElementsAre(63, 61, 62));

  EnvController::_Instance->SetRewardCard({102, 1});  // A capture is a matter of luck.
  ASSERT_EQ(PlayBattle({.frame = [] { TheWorld().Step(); }}).outcome, BattleRecord::Outcome::Won);
  const int gold = FileManager::Gold();
  EXPECT_GT(gold, 0);
  EXPECT_EQ(TextOf("LevelOver/Total/Text"), std::to_string(gold));
  EXPECT_EQ(TextOf("LevelOver/Cell_0/Name"), CardData::DisplayName(102));

  Relaunch();  // With the level-over panel still up.
  EXPECT_TRUE(CardData::IsUnlocked(102));
  EXPECT_EQ(TextOf("Briefing/Number"), "02");
  _player.ChooseLevel(2);
  EXPECT_EQ(TextOf("Deck/Purse/Text"), std::to_string(gold));
  _player.StartBattle();
  EXPECT_EQ(EnvController::_Instance->PresentLevel(), 2);
  EXPECT_EQ(GameController::_Instance->UseWeaponCards, deck.weapons);
  EXPECT_EQ(GameController::_Instance->UseArcCards, deck.squad);
}

TEST_F(Journey, AVeteranDrawsClaimsAndWinsAMedalAndKeepsItAll) {
  // With all levels but the last one won, the last one is open.
  FileManager::WriteInXML_Normal(MyConst::AlreadyLevel, kLevelCount - 1);
  OpenGame();
  _player.ChooseLevel(kLevelCount);
  _player.BuildDeck({});
  WinAtOnce();
  _player.LeaveSettlement("Shop");
  const int earned = FileManager::Gold();
  // The draw below costs 1000, so the win has to pay for it.
  ASSERT_GE(earned, 1000);

  const std::vector<int> drawn = _player.Draw();
  ASSERT_EQ(drawn.size(), 10u);
  // Weapons 1 to 8 fill the ordinary decks of these tests, so a higher id is one that the draw
  // brought.
  const auto prize = std::ranges::find_if(drawn, [](int id) { return id > 8 && CardData::IsWeaponId(id); });
  ASSERT_NE(prize, drawn.end());
  _player.OpenRewards();
  const int monster = FileManager::LoadInt_ADDate(MyConst::ADDayRewardID);
  for (const int offer : {1, 2, 3}) {
    EXPECT_TRUE(_player.ClaimReward(offer));
    // A second claim straight after the first must be refused.
    EXPECT_FALSE(_player.ClaimReward(offer));
  }
  // The draw took 1000 and the claims brought 500 and 5000 in gold. A repeated claim that paid
  // after all would break the sum.
  EXPECT_EQ(FileManager::Gold(), earned - 1000 + 500 + 5000);
  _player.Tap("Rewards/Back");
  _player.LeaveDraw();

  _player.FindCard(*prize);
  // The mark for an improved card shows the first time its details are opened and is gone the
  // second time.
  for (const bool firstLook : {true, false}) {
    _player.Tap(fmt::format("Deck/Card_{}", *prize));
    const auto saysUp = [](const Label* line) {
      return line->Live() && line->Text().find("> Up <") != std::string::npos;
    };
    EXPECT_EQ(std::ranges::any_of(RequireShowing("Details/Table").GetAllInTree<Label>(), saysUp), firstLook);
    _player.Tap("Details/Anywhere");
  }

  _player.Tap("Deck/Back");
  _player.ChooseMedal(3, 47);
  // The prize takes the first slot in place of weapon 1, which is where it is looked for after the
  // relaunch.
  _player.BuildDeck({.weapons = {*prize, 2, 3, 4, 5, 6, 7, 8}, .monster = monster});
  WinAtOnce();
  EXPECT_NE(CardButton(*prize), nullptr);
  EXPECT_NE(CardButton(monster), nullptr);
  _player.LeaveSettlement();
  _player.Tap("LevelSelection/Medals");
  // A medal just won is marked as new. After the relaunch it shows as gold without that mark,
  // while its neighbour 46 shows that medals not won stay plain.
  EXPECT_TRUE(FindShowing("Medal_47/New"));
  EXPECT_FALSE(FindShowing("Medal_46/Gold"));
  const int gold = FileManager::Gold();

  // From here on, everything checked has to come from the save.
  Relaunch();
  _player.Tap("LevelSelection/Medals");
  EXPECT_EQ(TextOf("MedalMap/Count/Text"), "1");
  EXPECT_TRUE(FindShowing("Medal_47/Gold"));
  EXPECT_FALSE(FindShowing("Medal_47/New"));
  _player.Tap("MedalMap/Back");
  _player.ChooseLevel(1);
  EXPECT_EQ(RequireShowing("Deck/Weapon_1").Get<UIUseCardGrid>()->CardId(), *prize);
  EXPECT_EQ(FileManager::Gold(), gold);
  _player.OpenDraw();

  // The medal was a win, so only the mission reward is due; the others follow the clock.
  const auto claims = [this](LocalTime now) {
    _device.now = now;
    _player.OpenRewards();
    const std::vector<bool> paid{_player.ClaimReward(1), _player.ClaimReward(2), _player.ClaimReward(3)};
    _player.Tap("Rewards/Back");
    return paid;
  };
  EXPECT_THAT(claims({2025, 3, 5, 11, 29}), testing::ElementsAre(true, false, false));
  // Twelve hours and a minute later on the same day, the second offer pays again and the third
  // does not.
  EXPECT_THAT(claims({2025, 3, 5, 23, 30}), testing::ElementsAre(false, true, false));
  // Half an hour later the date has changed. That is enough for the third offer, but not for the
  // second, which has just paid.
  EXPECT_THAT(claims({2025, 3, 6, 0, 0}), testing::ElementsAre(false, false, true));
}

TEST_F(Journey, APlayerWhoseProgressCannotBeSavedIsToldOnce) {
  namespace fs = std::filesystem;
  const auto told = [] { return FindShowing("SaveNotice/Notice") != nullptr; };
  for (const bool atStartUp : {true, false}) {
    SCOPED_TRACE(atStartUp ? "a folder stands in the save's place at start-up" : "one is put there later");
    const std::string file = FileManager::CompletePath();
    // Clears the save, or the folder that the round before left in its place, so that each round
    // starts as a new player.
    fs::remove_all(file);
    // A folder under the save's name makes every write to it fail. It has to stand there before
    // the restart for the start-up to meet it.
    if (atStartUp) fs::create_directory(file);
    Restart();
    OpenGame();
    EXPECT_EQ(told(), atStartUp);
    if (atStartUp) {
      _player.Tap("SaveNotice/Close");
    } else {
      // In this round the start-up could write its save, so that file has to go before a folder
      // can take its name.
      fs::remove(file);
      fs::create_directory(file);
    }
    _player.ChooseLevel(1);
    _player.BuildDeck({.weapons = {2, 1, 3, 4, 5, 6, 8, 7}, .squad = {53, 51, 52}});
    _player.StartBattle();
    EXPECT_EQ(told(), !atStartUp) << "over the battle, when the write at its start is the first to fail";
    if (!atStartUp) _player.Tap("SaveNotice/Close");
    // The win brings another write that fails, and the notice must not come up a second time.
    EnvController::_Instance->LevelOver(true);
    _player.LeaveSettlement();
    EXPECT_FALSE(told());
    // The game must not have cleared the folder away to get its save written.
    EXPECT_TRUE(fs::is_directory(file));
  }
}

TEST_F(Journey, ADefeatShowsNothingOfTheWinBeforeIt) {
  OpenGame();
  _player.ChooseLevel(1);
  _player.BuildDeck({});
  WinAtOnce();
  // Playing again from the settlement brings the level back without a relaunch, so figures left
  // over from the win could still be showing.
  _player.LeaveSettlement("Again");
  EnvController::_Instance->LevelOver(false);
  // Gives the panel time to appear. Checked too early, the missing figures would prove nothing.
  _player.Pause(4);
  EXPECT_TRUE(FindShowing("LevelOver/Defeat"));
  EXPECT_FALSE(FindShowing("LevelOver/Figures"));
  EXPECT_FALSE(FindShowing("LevelOver/Total"));
}

TEST_F(Journey, TheIntroIgnoresEarlyKeysAndMovesOnByItself) {
  OpenScene("Logo");
  // Pressed as soon as the scene is open, when the intro must not yet be skipped. It is still
  // running after 10.3 seconds and has moved on by 16.3 without another key.
  TheWorld().input().PressKey();
  RunFor(10.3f);
  EXPECT_EQ(TheWorld().SceneName(), "Logo");
  RunFor(6);
  ASSERT_EQ(TheWorld().SceneName(), "Start");
  EXPECT_FALSE(FindShowing("Block_1"));
  for (const char* control : {"Invitation/Help", "HelpBook/Later", "HelpBook/Close"}) _player.Tap(control);
  EXPECT_TRUE(FindShowing("Prompt")) << "reading the manual must not start the game";
  TheWorld().input().PressKey();
  // The change of scene takes between 1.9 and 2.2 seconds from the key press, so both sides of
  // that span are checked.
  RunFor(1.9f);
  EXPECT_EQ(TheWorld().SceneName(), "Start");
  RunFor(0.3f);
  EXPECT_EQ(TheWorld().SceneName(), "GamePlay");
}

}  // namespace
}  // namespace tt
