/*
 * Plays battles through fingers, a mouse and the on-screen controls, then checks game state,
 * energy, time scale and what is shown. The first fixture defines a few plain cards and starts a
 * battle with three squad members. Its tests mostly take a card up, choose a cell and, where the
 * card needs it, a facing. The view tests start their own battle or level and look at the camera,
 * the selection rectangle and the layout of the controls.
 */
#include <gmock/gmock.h>

#include "battle/battle_camera.h"
#include "battle/card_bar.h"
#include "battle/map_layout.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/model_view.h"
#include "engine/widgets/layer.h"
#include "engine/widgets/visuals.h"
#include "plain_cards.h"
#include "units/card_object.h"

namespace tt {
namespace {

using enum GameController::NewState;

constexpr int kCannon = 1;
constexpr int kTrap = 2;
constexpr int kMonster = 101;
constexpr int kSkill = 61;
constexpr Vec3 kCell = Lower(0, -2);

class BattleInputTest : public PlainCardsTest {
 protected:
  BattleInputTest() {
    // The one card here that must be faced after it is placed, which gives the tests a state
    // between paid and finished.
    Define(kCannon, "BlockingCard", "_needRotate: true, _effect: [Smoke]",
           "model: models/weapons/FieldCannon\nchildren: {Smoke: {}}");
    Define(kTrap, "FlatCard");
    Define(kMonster, "LooseCard", "_cardPlaceType: Ordinary");
    Define(kSkill, "LooseCard");
    CardData::SetCardData(kCannon, MyConst::CardData_Consume, 20);
    CardData::SetCardData(kTrap, MyConst::CardData_Consume, 15);
    StartBattle();
    // Slots 0 to 2 hold members 51 to 53, standing at x 0, 2 and 4. The movement test counts on
    // these starting places.
    for (int slot = 0; slot < 3; ++slot) AddArchaeologist(51 + slot, Lower(2.f * static_cast<float>(slot), 0));
  }

  void TapCard(int id) { _player.finger().Tap(*CardButton(id)); }
  static bool Usable(int id) { return CardButton(id)->Get<UIFightCardGrid>()->CanUse(); }
  static float CoverOf(int id) { return CardButton(id)->Find("Cover")->Get<Image>()->Fill(); }
  static Shading LookOf(const Node& card) { return card.GetInTree<ModelView>()->GetMaterial().shading; }
  static Node* Member(int slot) { return Env()._AllArcInScenes.at(slot); }
};

TEST_F(BattleInputTest, TimeIsSlowFromThePressUntilTheCardIsFaced) {
  TapCard(kCannon);
  Node& card = Controller().HeldCard()->node();
  EXPECT_EQ(TheWorld().TimeScale(), 0.1f);
  EXPECT_EQ(LookOf(card), Shading::Ghost);
  EXPECT_TRUE(Shown("SightFrame"));

  _player.finger().Tap(TouchPointFor(kCell));
  EXPECT_EQ(Controller().GameState(), SetCardDir);
  EXPECT_EQ(TheWorld().TimeScale(), 0.1f);
  // Choosing the cell pays the 20 at once, before the card is faced. The tolerance allows for
  // energy that flows back meanwhile.
  EXPECT_NEAR(Energy().Energy(), 80, 0.1f);
  EXPECT_FALSE(Shown("SightFrame"));

  _player.Face(kLeft);
  EXPECT_EQ(TheWorld().TimeScale(), 1);
  EXPECT_EQ(card.Position(), kCell);
  EXPECT_EQ(LookOf(card), Shading::Lit);
}

// Runs each interruption twice: before a cell is chosen, when nothing has been paid, and after it,
// while the card waits for its facing.
TEST_F(BattleInputTest, AnInterruptionPutsAnUnpaidCardBackAndCommitsAPaidOne) {
  const struct {
    const char* control;
    // The state that the interruption leads to. In the first row the card's own button puts an
    // unpaid card back, but takes up a new one once the first is paid.
    GameController::NewState unpaid, paid;
  } cases[] = {
      {"Weapon1", Origin, CardReady},
      {"Weapon2", CardReady, CardReady},
      {"Member2/Portrait", Origin, Origin},
      {"Pause", Origin, Origin},
  };
  float x = -2;
  for (const auto& c : cases) {
    for (const bool paid : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.control << (paid ? ", paid" : ", unpaid"));
      // An earlier paid round has spent 20, and the energy check below counts from 100.
      Energy().FullEnergy();
      TapCard(kCannon);
      Node& card = Controller().HeldCard()->node();
      // `x` moves on in paid rounds only, to 0, 2, 4 and 6, so no card is put on a cell that an
      // earlier one holds.
      if (paid) _player.finger().Tap(TouchPointFor(Lower(x += 2, -2)));
      _player.Tap(c.control);

      EXPECT_EQ(Controller().GameState(), paid ? c.paid : c.unpaid);
      EXPECT_EQ(card.Active(), paid);
      EXPECT_NEAR(Energy().Energy(), paid ? 80 : 100, 0.2f);
      EXPECT_EQ(LookOf(card), Shading::Lit);
      EXPECT_TRUE(card.Find("Smoke")->ActiveSelf()) << "a wave monster may be the next to use this instance";
      // The pause would otherwise last into the next round, as would a card that the control has
      // just taken up.
      if (Env().IsPause()) _player.Tap("Resume");
      Controller().StateBackOrigin();
    }
  }
}

TEST_F(BattleInputTest, AMouseAimsWhereItPointsAndDragsASkillAsAWeapon) {
  for (const int id : {kSkill, kTrap}) {
    std::optional<Vec3> placedAt;
    Listener listener;
    // The place is noted while the signal is raised, when the card is still the held one.
    Controller().SetCardPosOK.Subscribe(&listener, [&] { placedAt = Controller().HeldCard()->node().Position(); });
    Finger(Input::kMouse).Drag(*CardButton(id), Vec2(Camera::Main()->WorldToScreenPoint(kCell)));
    ASSERT_TRUE(placedAt.has_value()) << id;
    // The pointer's place on the screen is turned back into a point on the board, so the match is
    // close rather than exact.
    EXPECT_LT(glm::distance(*placedAt, kCell), 0.5f) << id;
  }
  EXPECT_TRUE(Controller().CheckCardSeatPos(kCell));
}

// A tap takes a card up and a press on it again puts it back, but a drag from its button always carries it.
TEST_F(BattleInputTest, ADragFromTheButtonOfTheCardInHandCarriesIt) {
  for (const int id : {kSkill, kTrap}) {
    std::optional<Vec3> placedAt;
    Listener listener;
    Controller().SetCardPosOK.Subscribe(&listener, [&] { placedAt = Controller().HeldCard()->node().Position(); });
    Finger mouse(Input::kMouse);
    mouse.Tap(*CardButton(id));
    // The tap has to leave the card in hand, or the drag below would be an ordinary first one.
    ASSERT_EQ(Controller().GameState(), CardReady) << id;
    mouse.Drag(*CardButton(id), Vec2(Camera::Main()->WorldToScreenPoint(kCell)));
    ASSERT_TRUE(placedAt.has_value()) << id;
    EXPECT_LT(glm::distance(*placedAt, kCell), 0.5f) << id;
  }
  TapCard(kCannon);
  TapCard(kCannon);
  EXPECT_EQ(Controller().GameState(), Origin) << "a second tap no longer puts the card back";

  const LogCapture log(LogLevel::Error);
  // No card has id 0, so this finds a button without one. The drag must change no state and log no
  // error.
  Finger(Input::kMouse).Drag(*CardButton(0), Vec2(Camera::Main()->WorldToScreenPoint(kCell)));
  EXPECT_EQ(Controller().GameState(), Origin) << "an empty button gave a card";
  EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

TEST_F(BattleInputTest, ButtonsAnswerNoSecondFinger) {
  Finger other(2);
  // This finger stays down to the end of the test, which makes the taps that follow those of a
  // second finger.
  other.Press(Vec2(640, 700));
  TapCard(kCannon);
  _player.Select({0});
  EXPECT_EQ(Controller().GameState(), Origin);
  EXPECT_TRUE(Controller().Selected().empty());
}

TEST_F(BattleInputTest, ACardThatCannotBeMadeIsNotTakenUp) {
  // Replaces the template of card 3 with one that holds nothing but a tag. The tap must then log
  // one error and leave neither a held card nor slowed time behind.
  const ProvidedAsset broken(CardData::TemplatePath(3) + ".yaml", "tag: Enemy");
  const LogCapture log(LogLevel::Error);
  TapCard(3);
  EXPECT_EQ(Controller().GameState(), Origin);
  EXPECT_EQ(TheWorld().TimeScale(), 1);
  EXPECT_EQ(log.Lines().size(), 1);
}

TEST_F(BattleInputTest, AButtonShowsWhatIsMissingAndAsksHalfDuringEveryPreparation) {
  // Leaves 5 of 100. The cannon costs 20, so 15 are missing and the cover shows 15 / 20 = 0.75.
  Energy().ChangeUseEnergy(-95);
  TapCard(kCannon);
  EXPECT_EQ(Controller().GameState(), Origin);
  EXPECT_NEAR(CoverOf(kCannon), 0.75f, 0.01f);
  EXPECT_TRUE(RunUntil([] { return Usable(kCannon); }, 5.1f));

  Env().ContinueRestarButton();
  // Written as twice 93 because a preparation halves what is charged. What is left has to cover
  // half of the trap's 15, but not half of the cannon's 20.
  Energy().ChangeUseEnergy(-2 * 93);
  EXPECT_TRUE(Usable(kTrap));
  EXPECT_FALSE(Usable(kCannon));
}

TEST_F(BattleInputTest, TheMonsterCardIsFreeAndRestsAfterItsMonsterIsGone) {
  Node* monster = PlaceCard(kMonster, kCell);
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(Controller().MonsterCardObj(), monster);
  EXPECT_EQ(monster->GetLayer(), Layer::FriendlyBody);
  EXPECT_EQ(Energy().Energy(), 100);
  // Longer than the whole rest of 30 seconds, which shows that the rest does not begin while the
  // monster is there.
  RunFor(31);
  EXPECT_FALSE(Usable(kMonster));

  monster->Get<CardObject>()->Disappear();
  RunFor(15);
  // Half of the 30 seconds have passed. The further 15.1 below take it just beyond the end.
  EXPECT_NEAR(CoverOf(kMonster), 0.5f, 0.01f);
  EXPECT_FALSE(Usable(kMonster));
  RunFor(15.1f);
  EXPECT_TRUE(Usable(kMonster));
}

TEST_F(BattleInputTest, AKnockOutTakesItsSkillOutOfTheHandAndItsOwnerOutOfTheSelection) {
  _player.Select({0, 1});
  Hurt(*Member(0), 1, MyConst::AttackType::Normal);
  EXPECT_TRUE(RunUntil([] { return Shown("Member1/Blink"); }, 0.4f));
  RunFor(5);
  ASSERT_TRUE(_player.Hold(kSkill, kCell));
  // The owner falls while its skill is held over a cell, so dropping it must place nothing.
  KnockOut(*Member(0));
  EXPECT_EQ(_player.Drop(), nullptr);
  EXPECT_FALSE(Usable(kSkill));
  // Member 1 still stands, so its skill, the next id, stays usable.
  EXPECT_TRUE(Usable(kSkill + 1));
  EXPECT_THAT(Controller().Selected(), testing::ElementsAre(Member(1)));

  _player.Select({2, 0});
  EXPECT_THAT(Controller().Selected(), testing::ElementsAre(Member(2)));
  // Widget names count from 1 and slots from 0, so this is the member in slot 0.
  EXPECT_TRUE(Shown("Member1/Cross"));
  EXPECT_FALSE(Shown("Member2/Selected"));
  EXPECT_TRUE(Shown("Member3/Selected"));
}

TEST_F(BattleInputTest, TheShortestWayAndThenTheFastestWalkerGetsTheCell) {
  const auto sendAndWait = [this](const std::vector<int>& slots, Vec3 cell) {
    OrderMove(slots, cell);
    RunFor(6);
  };
  // The members start at x 0, 2 and 4. The nearest, in slot 2, gets the cell, and the others line
  // up behind it at 10 and 8.
  sendAndWait({0, 1, 2}, Lower(12, 0));
  EXPECT_EQ(Member(2)->Position(), Lower(12, 0));
  EXPECT_EQ(Member(1)->Position(), Lower(10, 0));
  EXPECT_EQ(Member(0)->Position(), Lower(8, 0));

  sendAndWait({2}, Lower(8, -8));
  // Now the ways are equally long: slot 0 comes from z 0 and slot 2 from z -8, both 4 from the
  // cell. The faster walker, slot 0, gets it, and the other stops a cell short at -6.
  sendAndWait({2, 0}, Lower(8, -4));
  EXPECT_EQ(Member(0)->Position(), Lower(8, -4));
  EXPECT_EQ(Member(2)->Position(), Lower(8, -6));
  EXPECT_EQ(Member(1)->Position(), Lower(10, 0));
}

TEST_F(BattleInputTest, TestModeTakesCostsAndReachFromTheRatedRanges) {
  Define(kTrap, "FlatCard", "_isShowRangeDisplay: 1");
  CardData::SetCardData(kTrap, MyConst::CardData_Range, 99);
  const Projector& ring = *Controller().node().GetInTree<Projector>();
  for (const bool test : {false, true}) {
    Controller().SetDemoTest(test);
    // The battle is started again after the switch, and the label is expected to show the cost for
    // the new mode.
    Controller().FightStart();
    const auto rated = [](int column) { return CardData::GetRandomMonsterValue_int(kTrap, column, 0); };
    EXPECT_EQ(CardButton(kTrap)->Find("Cost/Text")->Get<Label>()->Text(),
              std::to_string(test ? rated(MyConst::CardData_Consume) : 15));
    ASSERT_TRUE(_player.Hold(kTrap, kCell));
    EXPECT_TRUE(ring.Live());
    // The projector's size spans the whole ring, so half of it is the reach.
    EXPECT_EQ(ring._size.x / 2, test ? rated(MyConst::CardData_Range) : 99);
    EXPECT_EQ(Level(ring.node().Position()), Level(kCell));
    _player.Drop();
    EXPECT_FALSE(ring.Live());
    // The second round holds its card over the same cell, so the first has to give it back.
    Controller().CardSeatPosReduce(kCell);
  }
}

using BattleViewTest = BattleTest;

TEST_F(BattleViewTest, TheSelectionRectangleFollowsThePointerUntilACancel) {
  StartBattle();
  CameraScript& script = *Camera::Main()->node().Get<CameraScript>();
  _player.finger().Press(Vec2(600, 400));
  script.StartDraw(true);
  _player.finger().MoveTo(Vec2(500, 450));
  ASSERT_EQ(script.Quads().size(), 5);
  EXPECT_EQ(script.Quads()[1].from, Vec2(500, 450));
  // This strip runs from the pointer's corner to 3 short of the pressed x of 600, and is 3 high,
  // from 450 to 447.
  EXPECT_EQ(script.Quads()[1].to, Vec2(597, 447));
  Controller().StateBackOrigin();
  EXPECT_TRUE(script.Quads().empty());
}

TEST_F(BattleViewTest, TheWholeBoardIsInViewAndClearOfTheControls) {
  StartLevel({}, {}, ".");
  EXPECT_EQ(Camera::Main()->node().Position(), kBoardEye) << "the maps are checked from there";
  // The shapes run from 4:3 to 21:9, so both narrow and wide screens are covered.
  for (const Vec2 size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(2400, 1080), Vec2(2520, 1080)}) {
    TheWorld().SetScreenSize(size);
    // The new size is given a step to take effect before the points are measured.
    TheWorld().Step();
    for (int column = 0; column < Board::kColumns; ++column) {
      for (int row = 0; row < Board::kRows; ++row) {
        // A floor, a wall top, and the head of one who stands there.
        for (const float y : {Board::kLowerY, Board::kUpperY, Board::kUpperY + 1.8f}) {
          const Vec2 point = Camera::Main()->WorldToScreenPoint(Board::CellCentre(column, row, y));
          // The topmost widget at the point must be the touch area, so a control lying over the
          // cell would fail here.
          ASSERT_EQ(WidgetAt(point), &BattleControl("TouchArea")) << size.x << ": " << column << ", " << row;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tt
