/*
 * Sends archaeologists about by squad slot and checks where they come to rest. A test starts a
 * battle on a map, adds members, gives an order and calls Settle, which runs time until nobody
 * moves; it then compares positions with the cells expected, with those reserved in _arcLocatePos,
 * or with the warning mark. Several cases interrupt a walk with a crate, a timeout, an unreachable
 * goal or a knock-out.
 */
#include <functional>

#include "engine/describe.h"
#include "engine/view.h"
#include "squad/archaeologist_ai.h"
#include "squad/placing_range.h"
#include "squad_test.h"
#include "units/harm.h"
#include "units/my_reward.h"

namespace tt {
namespace {

/// A stair, a wall top, a ladder, a platform, a bridge, a second wall top and a slide, from x = -8 to 8.
constexpr const char* kCourse = ". > # - o = # w .";

/// Where an order sends the scout, along a row beside the wall.
constexpr Vec3 kGoal = Lower(8, 4);

/// A pickup that is worth nothing.
class TestPickup final : public MyReward {
  TT_BEHAVIOUR(TestPickup, MyReward);

  void InitializeReward() override {}
  // Switching the node off empties the reference that the test holds to it, which is how the test
  // sees the pickup taken.
  void Pickup() override { node().SetActive(false); }
};
TT_DESCRIBE(TestPickup) {}

class OrdersTest : public SquadTest {
 protected:
  static bool Still() {
    return std::ranges::none_of(Env()._AllArcInScenes, [](const Node* member) {
      return member->Get<LandMove>()->Moving() || member->Get<LandMove>()->IsRun();
    });
  }
  static bool Settle() {
    // Right after an order nobody may be moving yet, and Still would be true at once.
    RunFor(0.1f);
    return RunUntil(Still, 60);
  }
  static bool MarkShown() {
    const Node* mark = Env()._UIPool->Find("ExclamationMark");
    return mark != nullptr && mark->ActiveSelf();
  }
  static bool IsReserved(Vec3 cell) { return std::ranges::count(Env()._arcLocatePos, cell) > 0; }
};

TEST_F(OrdersTest, TouchesWalkAnArchaeologistOverEveryTerrain) {
  StartBattle(kCourse);
  const Node& scout = AddArchaeologist(kScout, Lower(-10, 0));
  for (const Vec3 cell :
       {Upper(-4, 0), Upper(-2, 0), Upper(0, 0), Upper(2, 0), Upper(4, 0), Lower(8, 0), Upper(4, 0)}) {
    OrderMove({0}, cell);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(scout.Position(), cell);
  }
  EXPECT_TRUE(scout.Find("Selected")->Active());
}

TEST_F(OrdersTest, TwoThousandRandomOrdersLeaveEveryoneOnACellAndObeying) {
  StartBattle(kCourse);
  const Node* squad[] = {&AddArchaeologist(kScout, Lower(-10, 0)), &AddArchaeologist(kDemolisher, Lower(0, -4)),
                         &AddArchaeologist(kMechanic, Upper(0, 0))};
  const std::vector<std::vector<int>> selections{{0}, {1}, {2}, {0, 1}, {2, 1}, {0, 1, 2}};
  // The fixed seed makes each run give the same orders.
  RandomStream dice(7);
  for (int order = 1; order <= 2000; ++order) {
    const float x = 2.f * static_cast<float>(dice.Int(-5, 6));
    // The course can be stood on from x = -4 to 4 in row 0. The other orders go to rows with
    // negative z, beside it.
    const bool upstairs = std::abs(x) <= 4 && dice.Int(0, 2) == 0;
    OrderMove(dice.Pick(selections), upstairs ? Upper(x, 0) : Lower(x, -2.f * static_cast<float>(dice.Int(1, 3))));
    // Up to 1.2 seconds, so that an order can catch members still on their way from the last one.
    RunFor(dice.Float(0, 1.2f));
    // Everyone gets time to stop only after each twentieth order, which makes 100 checks.
    if (order % 20 != 0) continue;
    ASSERT_TRUE(Settle()) << order;
    for (const Node* member : squad) {
      const Vec3 at = member->Position();
      ASSERT_EQ(at, MyConst::StipulateObjectPos(at)) << order;
      ASSERT_TRUE(IsReserved(at)) << order;
      // The one found is the member itself, so two on one cell make 2 and fail.
      ASSERT_EQ(std::ranges::count_if(squad, [&](const Node* one) { return one->Position() == at; }), 1) << order;
    }
  }
  for (int slot = 0; slot < 3; ++slot) {
    const Vec3 home = Lower(2.f * static_cast<float>(slot), -10);
    OrderMove({slot}, home);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(squad[slot]->Position(), home);
  }
}

TEST_F(OrdersTest, TheNearestTakesTheCellAndTheOthersQueueBehind) {
  StartBattle();
  const Node& far = AddArchaeologist(kScout, Lower(-12, 0));
  const Node& slow = AddArchaeologist(kDemolisher, Lower(8, 0));
  const Node& fast = AddArchaeologist(kSurveyor, Lower(-8, 0));
  // Two of them start 8 away, so distance does not decide between them: the one added last takes
  // the cell. The others stop on the sides they come from, at 2 and -2.
  OrderMove({0, 1, 2}, Lower(0, 0));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(fast.Position(), Lower(0, 0));
  EXPECT_EQ(slow.Position(), Lower(2, 0));
  EXPECT_EQ(far.Position(), Lower(-2, 0));
}

TEST_F(OrdersTest, AWalkerTakesOnlyThePickupsOnItsWay) {
  StartBattle("o");
  AddArchaeologist(kScout, Lower(-4, 0));
  const auto drop = [](Vec3 cell) {
    Node& pickup =
        Make("layer: Reward\nbehaviours: {TestPickup: {}, Body: {_trigger: true, _center: [0, 0.6, 0], _size: 1.2}}");
    pickup.SetPosition(cell);
    return NodeRef(&pickup);
  };
  // The walk passes under the platform along row 0. The bodies are 1.2 wide, so the one in the
  // next row, 2 away, is not touched, and the one on top must stay too.
  const NodeRef onTheWay = drop(Lower(0, 0)), beside = drop(Lower(0, 2)), overhead = drop(Upper(0, 0));
  OrderMove({0}, Lower(4, 0));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(!onTheWay && beside && overhead);
}

TEST_F(OrdersTest, OneStoppedOnItsWayHoldsTheCellWhereItStops) {
  StartBattle();
  Node& walker = AddArchaeologist(kDemolisher, Lower(0, 0));
  const Node& follower = AddArchaeologist(kScout, Lower(2, -6));
  OrderMove({0}, Lower(10, 0));
  ASSERT_TRUE(RunUntil([&] { return walker.Position().x > 0; }, 1));
  // The walker is between two cells when the new order comes. It is the nearest and takes (2, 0);
  // the scout, coming from z = -6, stops one cell short at -2.
  OrderMove({0, 1}, Lower(2, 0));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(walker.Position(), Lower(2, 0));
  EXPECT_EQ(follower.Position(), Lower(2, -2));
}

TEST_F(OrdersTest, AnOrderThatCannotBeCarriedOutShowsTheMark) {
  StartBattle("#");
  const Node& scout = AddArchaeologist(kScout, Lower(-6, -6));
  // The map has a wall but no stair, so its top cannot be reached.
  OrderMove({0}, Upper(0, 0));
  RunFor(0.2f);
  EXPECT_TRUE(MarkShown());
  EXPECT_EQ(scout.Position(), Lower(-6, -6));
  // The mark has to go first, or the second half would see the old one.
  ASSERT_TRUE(RunUntil([] { return !MarkShown(); }, 10));

  OrderMove({0}, Lower(6, -6));
  // Blocks the row after the order was given; the last free cell before x = 2 is 0.
  Crate(Lower(2, -6));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(MarkShown());
  EXPECT_EQ(scout.Position(), Lower(0, -6));
  EXPECT_TRUE(Controller()._ArcPlaceArea[0]->CanPlace());
}

TEST_F(OrdersTest, NoneIsSentOntoTheCellWhereAnotherCameToRest) {
  const struct {
    const char* how;
    std::function<void(Node& stopped)> stop;
  } cases[] = {
      {"blocked on its way",
       [this](Node&) {
         OrderMove({0}, kGoal);
         Crate(Lower(4, 4));
       }},
      {"after the answers timed out",
       [](Node& stopped) {
         stopped.Get<ArchaeologistAI>()->SetPathfindingPos(kGoal);
         RunFor(0.1f);
         MyConst::PathOvertime.Raise();
       }},
      {"sent on its way where it cannot go",
       [this](const Node& stopped) {
         OrderMove({0}, kGoal);
         ASSERT_TRUE(RunUntil([&] { return stopped.Position().x > 0; }, 2));
         // The wall top has no way up, so this order stops a walk already begun.
         OrderMove({0}, Upper(0, 0));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    StartBattle("#");
    Node& stopped = AddArchaeologist(kScout, Lower(-2, 4));
    const Node& other = AddArchaeologist(kSurveyor, Lower(-2, 8));
    c.stop(stopped);
    ASSERT_TRUE(Settle());
    const Vec3 rest = stopped.Position();
    // Guards the case itself: a member that reached its goal was not stopped.
    ASSERT_NE(rest, kGoal);
    OrderMove({1}, rest);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(stopped.Position(), rest);
    EXPECT_NE(other.Position(), rest);
  }
}

TEST_F(OrdersTest, OneThatComesToRestOnATeammatesCellStepsOnToAFreeOne) {
  // Lies on the row from -2 to kGoal at 8, so the walker's way leads over the other's cell.
  constexpr Vec3 kHeld = Lower(2, 4);
  const struct {
    const char* how;
    std::function<void(Node& walker)> stop;
  } cases[] = {
      {"blocked ahead while it crosses the cell",
       [this](Node&) {
         OrderMove({0}, kGoal);
         Crate(Lower(4, 4));
       }},
      {"sent where it cannot go as it steps in",
       [this](const Node& walker) {
         OrderMove({0}, kGoal);
         ASSERT_TRUE(RunUntil([&] { return walker.Position().x > 0; }, 2));
         OrderMove({0}, Upper(0, 0));
       }},
      {"its answers timed out as it steps in",
       [this](Node& walker) {
         OrderMove({0}, kGoal);
         ASSERT_TRUE(RunUntil([&] { return walker.Position().x > 0; }, 2));
         walker.Get<ArchaeologistAI>()->SetPathfindingPos(kGoal);
         MyConst::PathOvertime.Raise();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    StartBattle("#");
    Node& walker = AddArchaeologist(kScout, Lower(-2, 4));
    const Node& holder = AddArchaeologist(kSurveyor, kHeld);
    c.stop(walker);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(holder.Position(), kHeld);
    EXPECT_FLOAT_EQ(Distance(walker.Position(), kHeld), Board::kCell);
    // Reservations are kept by squad slot, and the walker's has to follow it to its new cell.
    EXPECT_EQ(Env()._arcLocatePos[0], walker.Position());
    EXPECT_EQ(Env()._arcLocatePos[1], kHeld);
    EXPECT_TRUE(Controller()._ArcPlaceArea[0]->CanPlace());
  }
}

TEST_F(OrdersTest, OneKnockedOutBeforeItsRankReservesNoCell) {
  StartBattle();
  Node& scout = AddArchaeologist(kScout, Lower(0, 0));
  AddArchaeologist(kSurveyor, Lower(8, 8));
  auto& brain = *scout.Get<ArchaeologistAI>();
  brain.SetPathfindingPos(Lower(6, 0));
  RunFor(0.1f);
  Hurt(scout, 9999);
  // The rank is given by hand after the knock-out, as a late answer would be, and must neither
  // move the scout nor reserve its goal.
  brain.PathFinishRanking(1, true);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(scout.Position(), Lower(0, 0));
  EXPECT_FALSE(IsReserved(Lower(6, 0)) || IsReserved(Lower(0, 0)));
}

TEST_F(OrdersTest, TheRangeShowsWhereCardsMayGoAndHidesOnTheWay) {
  StartBattle(". > #");
  AddArchaeologist(kScout, Lower(0, -2));
  const auto squares = [] {
    std::pair<int, int> blueAndRed;
    for (const Sprite* square : TheWorld().Root().GetInTree<ArcPlaneArea>()->node().GetAllInTree<Sprite>()) {
      // A square counts as blue or red by the stronger of the two channels, and hidden ones are
      // left out.
      if (square->Live()) ++(square->_color.b > square->_color.r ? blueAndRed.first : blueAndRed.second);
    }
    return blueAndRed;
  };
  // Of 25: none on the stair or behind the wall, and red at the stair's foot and head.
  EXPECT_EQ(squares(), std::pair(21, 2));
  OrderMove({0}, Lower(14, -12));
  RunFor(0.2f);
  EXPECT_EQ(squares(), std::pair(0, 0));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(squares(), std::pair(10, 0)) << "none on the border";
}

}  // namespace
}  // namespace tt
