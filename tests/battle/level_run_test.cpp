/*
 * Plays level 1 from preparation to settlement and checks countdowns, waves, breaks, pay, restarts
 * and the pause menu. The fixture replaces the monsters by bare cards, and the tests drive the
 * level through player taps or direct calls on Env(), then let time run. Wave() and Enemies() read
 * progress from the running battle. FightUntil() stands in for the player's defence by removing
 * monsters as they appear.
 */
#include <gmock/gmock.h>

#include "battle/monster_waves.h"
#include "battle/pause_menu.h"
#include "core/file_manager.h"
#include "core/sound_controller.h"
#include "engine/log.h"
#include "engine/widgets/controls.h"
#include "plain_cards.h"
#include "units/card_object.h"

namespace tt {
namespace {

/// Level 1, whose monsters stand where they appear.
class LevelRunTest : public PlainCardsTest {
 protected:
  LevelRunTest() {
    // These five ids are the monsters of level 1, so they must be defined before the level starts.
    for (int id = 101; id <= 105; ++id) Define(id, "LooseCard");
    StartLevel({}, {}, ".");
  }

  // The batches already sent, as the total less those still to come; 0 during the first
  // preparation.
  static int Wave() { return Env().MonsterBatch() - Env().LeftMonsterBatch(); }
  static bool NextWaveOn() { return BattleControl("NextWave").Get<Button>()->Clickable(); }
  static int Gold() { return FileManager::Gold(); }

  // Skips inactive children, so monsters that were taken out of play are not counted. The result
  // is a copy, which lets a caller kill while looping over it.
  static std::vector<Node*> Enemies() {
    std::vector<Node*> enemies;
    for (const auto& child : Env().EnvMonsterParent->Children()) {
      if (child->Active()) enemies.push_back(child.get());
    }
    return enemies;
  }

  /// The bare templates have no hit points, which are what tells a boss its card.
  static void Kill(Node& enemy) {
    enemy.Send(MyConst::ActionBegin, 101);
    enemy.Get<CardObject>()->Disappear();
  }

  /// Kills whatever appears until `done`.
  static bool FightUntil(const std::function<bool()>& done) {
    // Killing comes before the question, so `done` sees the battle after this round's removals.
    // The 400 s limit turns a level that hangs into a failure.
    return RunUntil(
        [&done] {
          for (Node* enemy : Enemies()) Kill(*enemy);
          return done();
        },
        400);
  }

  void BeginFirstWave() {
    // The tap does not send monsters at once. The start banner comes first, hence the wait.
    _player.Tap("Fight");
    ASSERT_TRUE(RunUntil([] { return Wave() == 1; }, 2));
  }

  // Restart, Back and Quit take effect only after the question that follows has been confirmed.
  void ChooseInPauseMenu(std::string_view way) {
    for (const std::string_view control : {std::string_view("Pause"), way, std::string_view("Confirm")})
      _player.Tap(control);
  }
};

TEST_F(LevelRunTest, ThePreparationRunsOutByItself) {
  Energy().ChangeUseEnergy(-15);
  // Stops just before the countdown ends, when less than a second is left and the label reads 0.
  RunFor(89.5f);
  EXPECT_EQ(Energy().Energy(), 93);
  EXPECT_TRUE(Shown("Fight"));
  EXPECT_EQ(BattleControl("Fight/Seconds").Get<Label>()->Text(), "0");

  RunFor(1);
  EXPECT_FALSE(Shown("Fight"));
  EXPECT_TRUE(Shown("StartBanner"));
  EXPECT_FALSE(NextWaveOn());
  EXPECT_EQ(Wave(), 0);

  RunFor(1.1f);
  EXPECT_EQ(Wave(), 1);
  EXPECT_TRUE(NextWaveOn());
  EXPECT_EQ(Energy().Energy(), 100);
  // In the fight energy returns at 3 a second: 100 - 15 + 2.5 * 3 = 92.5.
  Energy().ChangeUseEnergy(-15);
  RunFor(2.5f);
  EXPECT_NEAR(Energy().Energy(), 92.5f, 0.01f);
  EXPECT_EQ(Enemies().size(), 7);
  EXPECT_FALSE(Shown("StartBanner"));
}

TEST_F(LevelRunTest, AWonLevelPaysAndIsRecorded) {
  std::vector<int> breaksAfter;
  std::size_t cardsOffered = 0;
  Listener listener;
  // The boss waves of level 1 are 5, 13 and 23. The first two are followed by a break, while the
  // last ends the level and so adds no entry.
  MyConst::BreakTime.Subscribe(&listener, [&] { breaksAfter.push_back(Wave()); });
  EnvController::RewardCardGridGetID_LevelOver.Subscribe(&listener,
                                                         [&] { cardsOffered = Env().RewardCardDatas.size(); });
  const int before = Gold();
  Env().TurretPunishment(30);
  // More cards than can be offered; 24 of the 30 reach the reward grid.
  for (int i = 0; i < 30; ++i) Env().SetRewardCard({101, 1});
  KnockOut(*Env()._AllArcInScenes[0]);
  BeginFirstWave();

  ASSERT_TRUE(FightUntil([] { return !Env().Fighting(); }));
  EXPECT_THAT(breaksAfter, testing::ElementsAre(5, 13));
  EXPECT_EQ(Wave(), 23);

  // Until the settlement, pickups still pay and knock-outs no longer count.
  Env().PickUpGold(900);
  KnockOut(*Env()._AllArcInScenes[1]);
  EXPECT_TRUE(RunUntil([] { return Shown("CompleteBanner"); }, 3.1f));
  EXPECT_EQ(SoundController::_Instance->NowMusicState(), SoundController::MusicState::Win);
  // The win is announced but not yet paid.
  EXPECT_EQ(Gold(), before);
  RunFor(7.1f);
  // Pickups, the reward for level 1, the turret penalty and one knock-out at 500 make 570. The
  // second archaeologist fell after the win and costs nothing.
  EXPECT_EQ(Gold() - before, 900 + 200 - 30 - 500);
  EXPECT_EQ(FileManager::LoadInt_Normal(MyConst::AlreadyLevel), 1);
  EXPECT_EQ(cardsOffered, 24);
  EXPECT_TRUE(Env().RewardCardDatas.empty());
}

TEST_F(LevelRunTest, TheNextWaveComesWhenAThirdIsLeftOrWhenItIsCalled) {
  BeginFirstWave();
  RunFor(3);
  // A third of 7 is 2.33. Four kills leave 3, which is still too many, and the fifth leaves 2 and
  // brings the next wave.
  for (int i = 0; i < 4; ++i) Kill(*Enemies().front());
  EXPECT_EQ(Wave(), 1);
  Kill(*Enemies().front());
  EXPECT_EQ(Wave(), 2);

  _player.Tap("NextWave");
  // Two monsters of wave 1 and seven of wave 2 are left, and the call pays 2 gold for each beyond
  // the first two, 14 in all.
  EXPECT_EQ(Env().IncomeGold(), (9 - 2) * 2);
  // Three taps bring waves 3, 4 and 5; the fourth must do nothing.
  for (int i = 0; i < 4; ++i) _player.Tap("NextWave");
  EXPECT_EQ(Wave(), 5) << "a boss wave cannot be skipped";
  EXPECT_FALSE(NextWaveOn());
  RunFor(3);
  // Two left from wave 1, seven each from waves 2 to 4, and the two bosses of wave 5.
  EXPECT_EQ(Enemies().size(), 2 + 3 * 7 + 2);
}

TEST_F(LevelRunTest, AnEnemyThatComesAndGoesInABreakStartsNoWave) {
  BeginFirstWave();
  ASSERT_TRUE(FightUntil([] { return Shown("Fight"); }));
  // Removing this monster leaves no enemies, just as clearing a wave does, but in a break that
  // must not send the next one.
  Kill(SpawnEnemy(101, Lower(0, 0)));
  Env().AgainButton();
  RunFor(2);
  EXPECT_TRUE(Shown("BreakBanner"));
  EXPECT_EQ(Wave(), 5);
  EXPECT_FALSE(NextWaveOn());

  _player.Tap("Fight");
  RunFor(5);
  EXPECT_EQ(Wave(), 6);
  EXPECT_EQ(Enemies().size(), 7);
}

TEST_F(LevelRunTest, MonstersThatCannotEnterDoNotHoldTheLevelUp) {
  // The template has no behaviours, so monster 101 cannot be set up as a card. It must still be
  // counted off, or its wave would never end.
  const ProvidedAsset broken(CardData::TemplatePath(101) + ".yaml", "tag: Enemy");
  const LogCapture log(LogLevel::Error);
  BeginFirstWave();
  EXPECT_TRUE(FightUntil([] { return !Env().Fighting(); }));
  EXPECT_TRUE(log.Contains("Monster 101"));
}

TEST_F(LevelRunTest, ALostLevelPaysNothingAndSendsNoMoreMonsters) {
  const int before = Gold();
  Env().PickUpGold(900);
  KnockOut(*Env()._AllArcInScenes[0]);
  KnockOut(*Env()._AllArcInScenes[1]);
  BeginFirstWave();
  // The third knock-out leaves nobody standing and loses the level in the middle of wave 1.
  KnockOut(*Env()._AllArcInScenes[2]);
  ASSERT_FALSE(Env().Fighting());

  // Both buttons and the placing of a card must have no effect once the level is lost.
  Env().AgainButton();
  Env().StartDirectlyButton();
  EXPECT_FALSE(_player.Hold(1, Lower(0, 0)));
  RunFor(12);
  EXPECT_TRUE(Enemies().empty());
  EXPECT_EQ(Wave(), 1);
  EXPECT_EQ(Gold(), before);
  EXPECT_EQ(FileManager::LoadInt_Normal(MyConst::AlreadyLevel), 0);
  EXPECT_EQ(SoundController::_Instance->NowMusicState(), SoundController::MusicState::Lose);
}

TEST_F(LevelRunTest, ADefeatTakesTheFightButtonAwayInThePreparationAndInABreak) {
  const std::function<void()> countdowns[] = {
      [] {},
      [this] {
        BeginFirstWave();
        ASSERT_TRUE(FightUntil([] { return Shown("Fight"); }));
      },
  };
  for (const auto& reach : countdowns) {
    // Starts afresh, since the previous round left the archaeologists knocked out.
    Env().ContinueRestarButton();
    reach();
    // A failed assertion inside reach() returns from that function alone, so the state is asserted
    // again here.
    ASSERT_TRUE(Shown("Fight"));
    for (Node* archaeologist : Env()._AllArcInScenes) KnockOut(*archaeologist);
    ASSERT_FALSE(Env().Fighting());
    EXPECT_FALSE(Shown("Fight"));
    // A countdown that was still running would bring the button back within this second.
    RunFor(1);
    EXPECT_FALSE(Shown("Fight"));
  }
}

TEST_F(LevelRunTest, ARestartBeginsAfresh) {
  KnockOut(*Env()._AllArcInScenes[0]);
  BeginFirstWave();
  // Reaches wave 5, so that a boss batch has been counted before the restart has to clear it.
  for (int i = 0; i < 4; ++i) _player.Tap("NextWave");
  RunFor(0.4f);
  ASSERT_EQ(Env().BossBatchCount(), 1);

  ChooseInPauseMenu("Restart");
  RunFor(5);
  EXPECT_TRUE(Enemies().empty());
  EXPECT_EQ(Wave(), 0);
  EXPECT_EQ(Env().BossBatchCount(), 0);
  EXPECT_EQ(Env().IncomeGold(), 0);
  EXPECT_EQ(Env()._SoberArchaeologists.size(), 3);
  EXPECT_EQ(Controller()._ArcPlaceArea.size(), 3);
  EXPECT_EQ(TheWorld().TimeScale(), 1);
  EXPECT_TRUE(Shown("Fight"));
  EXPECT_FALSE(Shown("Member1/Portrait/Cross"));
  EXPECT_FALSE(Shown("Member1/Skill/Lost"));
}

TEST_F(LevelRunTest, LeavingAWonLevelBeforeItsSettlementPaysNothing) {
  const int before = Gold();
  Env().LevelOver(true);
  ChooseInPauseMenu("Back");
  // Longer than the banner and the settlement take together, so a settlement still pending would
  // show up in the gold.
  RunFor(12);
  EXPECT_EQ(Gold(), before);
  EXPECT_EQ(FileManager::LoadInt_Normal(MyConst::AlreadyLevel), 0);
  EXPECT_EQ(SoundController::_Instance->NowMusicState(), SoundController::MusicState::Idle);
  EXPECT_FALSE(Env()._AllArcInScenes[0]->Active());
}

TEST_F(LevelRunTest, APauseInTheVeryStepOfADefeatOrOfItsPanelHolds) {
  PauseMenu& menu = *BattleControl("PauseMenu").Get<PauseMenu>();
  menu.Open();
  // The defeat arrives while the menu is open and must not set time going again.
  Env().LevelOver(false);
  EXPECT_EQ(TheWorld().TimeScale(), 0);

  // As a tap does, this pauses a step whose length is already set.
  for (int steps = RoundToInt(4 / World::kMaxStep); steps > 0; --steps) {
    menu.Resume();
    TheWorld().Post(&menu, [&menu] { menu.Open(); });
    TheWorld().Step();
    ASSERT_TRUE(Shown("Resume"));
  }
  _player.Tap("Resume");
  RunFor(0.1f);
  EXPECT_FALSE(Shown("Pause"));
}

TEST_F(LevelRunTest, MonstersAreSentAnewAtMostOnceInFiveSecondsOfOneBattle) {
  int calls = 0;
  Battlefield::MonsterAgainPathfinding.Subscribe(&Env(), [&calls] { ++calls; });
  // The waits add up: 4.8 s after the first call is too early, 5.2 s is late enough.
  for (const auto& [seconds, expected] : {std::pair(0.f, 1), {4.8f, 1}, {0.4f, 2}}) {
    RunFor(seconds);
    Env().EnemyMonsterAgainPathfinding();
    EXPECT_EQ(calls, expected);
  }
  // A new battle forgets the wait, so the very next request goes through.
  Env().ContinueRestarButton();
  Env().EnemyMonsterAgainPathfinding();
  EXPECT_EQ(calls, 3);
}

TEST_F(LevelRunTest, AMonsterThatIsRemovedTwiceIsCountedOffOnce) {
  BeginFirstWave();
  ASSERT_TRUE(RunUntil([] { return !Enemies().empty(); }, 1));
  Node& enemy = *Enemies().front();
  Kill(enemy);
  Kill(enemy);
  EXPECT_EQ(Env().Waves().LeftMonsterCount(), 6);
}

TEST_F(LevelRunTest, ThePauseMenuHoldsTheBattleAndAsksBeforeQuitting) {
  _player.Tap("Pause");
  const double pausedAt = TheWorld().Time();
  _player.Tap("Fight");
  _player.Select({0});
  EXPECT_FALSE(_player.Hold(1, Lower(0, 0)));
  EXPECT_TRUE(Shown("Fight"));
  EXPECT_TRUE(Controller().Selected().empty());

  // Both drags go to corners of the screen, far past the sliders, so the volumes must stop at 0
  // and 1.
  _player.finger().Drag(BattleControl("MusicVolume"), Vec2(0, 0));
  _player.finger().Drag(BattleControl("EffectVolume"), TheWorld().ScreenSize());
  EXPECT_EQ(SoundController::_Instance->MusicVolume(), 0);
  EXPECT_EQ(SoundController::_Instance->EffectVolume(), 1);
  EXPECT_EQ(FileManager::LoadFloat_Normal(MyConst::MusicVolume), 0.f);
  EXPECT_EQ(FileManager::LoadFloat_Normal(MyConst::EffectVolume), 1.f);

  _player.Tap("Quit");
  EXPECT_EQ(BattleControl("Question").Get<Label>()->Text(), WordManager::GetWord(WordNumber::_5));
  _player.Tap("Decline");
  // None of the taps and drags since the pause may have moved game time on.
  EXPECT_EQ(TheWorld().Time(), pausedAt);
  _player.Tap("Resume");
  EXPECT_EQ(TheWorld().TimeScale(), 1);
  EXPECT_FALSE(TheWorld().QuitRequested());

  ChooseInPauseMenu("Quit");
  EXPECT_TRUE(TheWorld().QuitRequested());
}

}  // namespace
}  // namespace tt
