/*
 * Drives walkers and a flyer over small text maps and checks which road a direction offers, where
 * a step ends, how a chase picks its way and how slows and boosts combine. TestWalker and
 * TestFlyer make the movers' own decisions callable, so a test picks the step, starts it and runs
 * the battle until the mover rests. Each character of a map is a cell 2 units wide, laid out
 * around 0, and Lower and Upper give the points on its two floors. Positions are mostly compared
 * exactly, as a finished step has to end on its cell.
 */
#include "engine/describe.h"
#include "support/battle_test.h"
#include "units/air_move.h"
#include "units/land_move.h"

namespace tt {
namespace {

/// A walker whose decisions the test makes.
class TestWalker final : public LandMove {
  TT_BEHAVIOUR(TestWalker, LandMove);

 public:
  using LandMove::BeginMoving;
  using LandMove::Chase;
  using LandMove::RotatingCheckAndMove;

  /// Like a monster's probe, it tells a card from any other obstacle.
  [[nodiscard]] Road LowerRoad(Vec3 direction) const override {
    // Asks first what stands ahead. A node whose road is FriendlyForces is reported as such, and
    // anything else falls back to the base answer.
    const auto obstacle = ObstacleAhead(direction);
    return obstacle && RoadOf(*obstacle->node) == Road::FriendlyForces ? Road::FriendlyForces
                                                                       : Base::LowerRoad(direction);
  }
};
TT_DESCRIBE(TestWalker) {}

class TestFlyer final : public AirMove {
  TT_BEHAVIOUR(TestFlyer, AirMove);

 public:
  using AirMove::RotatingCheckAndMove;
};
TT_DESCRIBE(TestFlyer) {}

class MovementTest : public BattleTest {
 protected:
  static TestWalker& Walker(Vec3 cell, Vec3 facing, const std::string& abilities = "", float speed = 4) {
    auto& walker = *Make("behaviours: {TestWalker: {" + abilities + "}}").Get<TestWalker>();
    walker.node().SetPosition(cell);
    walker.Rotating(facing);
    // Moving begins last, once the cell and the facing that it starts from are set. The abilities
    // are template text, such as "_canJump: true".
    walker.BeginMoving(speed);
    return walker;
  }
  static bool Finishes(const MoveObject& mover) {
    // False means that the mover was still under way after 10 seconds.
    return RunUntil([&] { return !mover.Moving(); }, 10);
  }
};

constexpr const char* kClimber = "_canClimbWall: true";
constexpr const char* kJumper = "_canClimbWall: true, _canJump: true";

TEST_F(MovementTest, ReadsEveryTerrainAndStepsExactlyOntoTheNextCell) {
  // A blocked road has the same point in from and to. Stairs and slides are crossed in one step of
  // two cells, from -2 below to 2 above, while a climb goes just one cell, from -2 to 0. The climb
  // that works in the open is blocked under a slab.
  const struct {
    const char* what;
    const char* map;
    const char* abilities;
    Vec3 from, direction;
    Road road;
    Vec3 to;
  } cases[] = {
      {"floor", ".", "", Lower(14, 0), kRight, Road::Open, Lower(16, 0)},
      {"board's edge", ".", "", Lower(16, 0), kRight, Road::Blocked, Lower(16, 0)},
      {"up a stair", ". > #", "_isFourFoot: true", Lower(-2, 0), kRight, Road::Stair, Upper(2, 0)},
      {"down a stair", ". > #", "_isFourFoot: true", Upper(2, 0), kLeft, Road::Stair, Lower(-2, 0)},
      {"stair's side", ". > #", "", Lower(0, -2), kForward, Road::Blocked, Lower(0, -2)},
      {"slide's foot", ". e #", "", Lower(-2, 0), kRight, Road::Blocked, Lower(-2, 0)},
      {"up a slide", ". e #", "_canUpSlide: true", Lower(-2, 0), kRight, Road::Slide, Upper(2, 0)},
      {"down a slide", ". e #", "", Upper(2, 0), kLeft, Road::Slide, Lower(-2, 0)},
      {"wall", "#", "", Lower(-2, 0), kRight, Road::Blocked, Lower(-2, 0)},
      {"climb up", "#", kClimber, Lower(-2, 0), kRight, Road::Wall, Upper(0, 0)},
      {"jump up", "#", kJumper, Lower(0, -2), kForward, Road::Wall, Upper(0, 0)},
      {"wall from under a slab", "o # .", kClimber, Lower(-2, 0), kRight, Road::Blocked, Lower(-2, 0)},
      {"wall's edge", "#", "", Upper(0, 0), kRight, Road::Blocked, Upper(0, 0)},
      {"climb down", "#", kClimber, Upper(0, 0), kBack, Road::Open, Lower(0, -2)},
      {"jump down", "#", kJumper, Upper(0, 0), kLeft, Road::Open, Lower(-2, 0)},
      {"platform's edge", "o", kClimber, Upper(0, 0), kRight, Road::Blocked, Upper(0, 0)},
      {"onto a platform", "# o .", "", Upper(-2, 0), kRight, Road::AirPlane, Upper(0, 0)},
      {"along a ladder", "# - #", "", Upper(0, 0), kLeft, Road::Wall, Upper(-2, 0)},
      {"off a ladder's side", "# | #", "", Upper(0, 0), kLeft, Road::Blocked, Upper(0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartBattle(c.map);
    TestWalker& walker = Walker(c.from, c.direction, c.abilities);
    EXPECT_EQ(walker.DirectionCheck(c.direction), c.road);
    // MoveChack is also given the blocked roads: the walker must come to rest again without having
    // left its cell.
    walker.MoveChack(c.road);
    ASSERT_TRUE(Finishes(walker));
    EXPECT_EQ(walker.node().Position(), c.to);
    EXPECT_EQ(walker.node().Forward(), c.direction);
    // The lower floor lies below zero, so the sign of y tells which floor the walker should
    // believe it is on.
    EXPECT_EQ(walker.IsDown(), c.to.y < 0);
  }
}

TEST_F(MovementTest, TheLongStepsCoverTheirCells) {
  // Wall_2 leads two cells on and to the other floor. Jump1 covers two cells and Jump2 three on
  // the upper floor, while Jump1 from the lower floor goes nowhere.
  const struct {
    const char* abilities;
    Vec3 from;
    Road road;
    Vec3 to;
  } cases[] = {
      {kClimber, Lower(0, 0), Road::Wall_2, Upper(4, 0)}, {kJumper, Lower(0, 0), Road::Wall_2, Upper(4, 0)},
      {kClimber, Upper(0, 0), Road::Wall_2, Lower(4, 0)}, {kJumper, Upper(0, 0), Road::Wall_2, Lower(4, 0)},
      {kJumper, Upper(0, 0), Road::Jump1, Upper(4, 0)},   {kJumper, Upper(0, 0), Road::Jump2, Upper(6, 0)},
      {kJumper, Lower(0, 0), Road::Jump1, Lower(0, 0)},
  };
  for (const auto& c : cases) {
    TestWalker& walker = Walker(c.from, kRight, c.abilities);
    walker.MoveChack(c.road);
    // The legs themselves must lead there, and not the snap at the end.
    Vec3 last = c.from;
    // While the walker moves, the comma expression stores its position and yields false, which
    // keeps the run going. What remains in last is the point just before it stopped.
    RunUntil([&] { return !walker.Moving() || (last = walker.node().Position(), false); }, 10);
    EXPECT_LT(Distance(last, c.to), 0.3f);
    EXPECT_EQ(walker.node().Position(), c.to);
  }
}

TEST_F(MovementTest, ChaseTakesARampOnlyForTheOtherFloor) {
  // Here to is where the first step of the chase ends, not the target. A ramp counts as one step:
  // from 0, over the ramp at 2, up to 4.
  const struct {
    const char* what;
    const char* map;
    Vec3 target, to;
  } cases[] = {
      {"straight at it", ".", Lower(10, 2), Lower(2, 0)},
      {"behind: to its side first", ".", Lower(-10, -2), Lower(0, -2)},
      {"round a wall on its side", ". . #", Lower(10, 2), Lower(0, 2)},
      {"up to its floor", ". . . > #", Upper(10, 0), Upper(4, 0)},
      {"past a ramp on its own floor", ". . . > #", Lower(10, 2), Lower(0, 2)},
      {"the ramp rather than back", ". . # . .\n. . . > #\n. . # . .", Lower(10, 0), Upper(4, 0)},
      {"boxed in", ". # .\n# . #\n. # .", Lower(10, 0), Lower(0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartBattle(c.map);
    TestWalker& walker = Walker(Lower(0, 0), kRight);
    EXPECT_EQ(walker.Chase(c.target), c.to != Lower(0, 0));
    // Boxed in, Chase returns false, but the walker still counts as moving for a while before it
    // comes to rest where it stood.
    EXPECT_TRUE(walker.Moving());
    ASSERT_TRUE(Finishes(walker));
    EXPECT_EQ(walker.node().Position(), c.to);
  }
}

TEST_F(MovementTest, ChaseWaitsAtACardHalfOfTheTimeAndAlwaysRatherThanGoBack) {
  // On the open map the walker may wait or step aside. Between two walls the way back is all that
  // is left, so it has to wait all 100 times, with no tolerance. An even chance has a standard
  // deviation of 5 in 100 tries, so the 20 allowed for the open map leave wide room.
  for (const auto& [map, waitsOfAHundred] : {std::pair(".", 50), std::pair("#\n.\n#", 100)}) {
    StartBattle(map);
    Make("extends: bases/BlockingCard\nposition: [2, -1, 0]");
    int waits = 0;
    for (int i = 0; i < 100; ++i) {
      TestWalker& walker = Walker(Lower(0, 0), kRight);
      // A refusal alone is not a wait: the walker must also still face the card.
      if (!walker.Chase(Lower(10, 0)) && walker.node().Forward() == kRight) ++waits;
    }
    EXPECT_NEAR(waits, waitsOfAHundred, waitsOfAHundred < 100 ? 20 : 0) << map;
  }
}

TEST_F(MovementTest, WanderersStayOnTheGrid) {
  StartBattle(". > # - o\n. . # . .\n. e # # .");
  // Speeds of 9.7 here and 7.3 for the flyer do not fit evenly into cells of 2, so small errors
  // would pile up over 300 steps if a step did not end exactly on the grid.
  TestWalker& walker = Walker(Lower(-4, 0), kRight, "_canClimbWall: true, _canUpSlide: true, _isFourFoot: true", 9.7f);
  auto& flyer = *Make("position: [0, -1, -6]\nbehaviours: {TestFlyer: {}}").Get<TestFlyer>();
  CardData::SetCardData(101, MyConst::CardData_MoveSpeed, 7.3f);
  flyer.ActionBegin(101);
  const auto onGrid = [](const Node& unit) {
    // Rounding to the grid must change nothing at all, and the point must lie on the board.
    return unit.Position() == MyConst::StipulateObjectPos(unit.Position()) && MoveObject::CheckScope(unit.Position());
  };
  for (int step = 0; step < 300; ++step) {
    ASSERT_TRUE(Finishes(walker) && Finishes(flyer));
    ASSERT_TRUE(onGrid(walker.node()) && onGrid(flyer.node()));
    // The flyer was made at a height of -1, yet it has to be on the upper level from its first
    // rest onwards.
    ASSERT_EQ(flyer.node().Position().y, Board::kUpperY);
    walker.RotatingCheckAndMove();
    flyer.RotatingCheckAndMove();
  }
}

TEST_F(MovementTest, SlowsAndBoostsReplaceEachOtherByTheRules) {
  StartBattle();
  TestWalker& walker = Walker(Lower(0, 0), kRight, "", 2.5f);
  // A slow of 4 takes 40 percent, from 2.5 to 1.5. The weaker slow after it leaves that speed
  // alone but sets the time, so all is over between 0.9 and 1.1 seconds.
  walker.ReduceMoveSpeed(4);
  walker.ReduceMoveSpeed(2);
  RunFor(0.9f);
  EXPECT_FLOAT_EQ(walker.MoveSpeed(), 1.5f) << "the stronger slow's speed";
  RunFor(0.2f);
  EXPECT_FLOAT_EQ(walker.MoveSpeed(), 2.5f) << "for the weaker slow's time";
  EXPECT_EQ(walker.node().Find("Slowed"), nullptr);

  // At ten percent a grade, 12 would turn the speed negative, so it stops at 0.
  walker.ReduceMoveSpeed(12);
  EXPECT_FLOAT_EQ(walker.MoveSpeed(), 0);
  EXPECT_NE(walker.node().Find("Slowed"), nullptr);
  // A boost ends the slow at once and holds off the next one: 3.5 is still the speed after 1.9
  // seconds, although a slow of 9 came in.
  walker.Strengthen(2);
  EXPECT_EQ(walker.node().Find("Slowed"), nullptr);
  walker.ReduceMoveSpeed(9);
  RunFor(1.9f);
  EXPECT_FLOAT_EQ(walker.MoveSpeed(), 3.5f);
  // Lets the boost run out, so that the boss's slow is not held off by it.
  RunFor(0.2f);

  walker.ActionBegin_Boss(101);
  walker.ReduceMoveSpeed(8);
  EXPECT_FLOAT_EQ(walker.MoveSpeed(), 1.75f);
}

TEST_F(MovementTest, ASlowDoesNotStickToAUnitInThePool) {
  StartBattle();
  TestWalker& walker = Walker(Lower(0, 0), kRight);
  walker.ReduceMoveSpeed(9);
  walker.OnUnspawn();
  walker.node().SetActive(false);
  // This slow arrives while the unit is switched off and must leave no trace when it is switched
  // on again.
  walker.ReduceMoveSpeed(9);
  walker.node().SetActive(true);
  EXPECT_FLOAT_EQ(walker.MoveSpeed(), 4);
  // Slows must work as usual in the new life: 5 halves the speed of 4, and it wears off within 2.6
  // seconds.
  walker.ReduceMoveSpeed(5);
  EXPECT_FLOAT_EQ(walker.MoveSpeed(), 2);
  RunFor(2.6f);
  EXPECT_FLOAT_EQ(walker.MoveSpeed(), 4);
}

}  // namespace
}  // namespace tt
