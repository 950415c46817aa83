/*
 * Drives monster brains without their real attacks and checks the cells, roads and facings that
 * they choose. AddBrain builds a monster from one brain and a weapon that counts its shots; Show
 * hands it a target in place of sight, while a brain without one looks for a route to a quarry by
 * itself. Steps and Reaches then let time run and report where the monster comes to rest, whereas
 * DirectionCheck asks about a single move with no time passing. StartBattle comes first in each
 * case, because it lays out the board that the units stand on.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "brain_test.h"
#include "core/card_data.h"
#include "engine/describe.h"
#include "engine/model_view.h"
#include "monsters/brain_weapon.h"
#include "monsters/climbers.h"
#include "monsters/fission_flower.h"
#include "monsters/walkers.h"
#include "projectiles/mines.h"
#include "units/harm.h"

namespace tt {

/// Counts how often its brain fires it.
class CountingWeapon final : public Behaviour, public BrainWeapon {
  TT_BEHAVIOUR(CountingWeapon, Behaviour);

 public:
  void Fire(Node& /*target*/) override { ++shots; }
  [[nodiscard]] bool Acting() const override { return acting; }

  int shots = 0;
  bool acting = false;
};
TT_DESCRIBE(CountingWeapon) {}

namespace {

constexpr int kId = 101;
constexpr const char* kClimbs = "_canClimbWall: true";
constexpr const char* kJumps = "_canClimbWall: true, _canJump: true";

using Cells = std::vector<Vec3>;

/// Brains by themselves: each is told what it sees, and has no attack.
class Brains : public BrainTest {
 protected:
  static Node& AddBrain(std::string_view brain, Vec3 cell, std::string_view fields = "", Vec3 facing = kRight,
                        Name side = MyConst::TagEnemy) {
    // Doubled braces come out single: GoldToadAI with kClimbs becomes GoldToadAI: {_canClimbWall:
    // true}, followed by an empty CountingWeapon.
    Node& monster =
        Make(fmt::format("{{extends: bases/Monster, model: models/monsters/Legionary, behaviours: {{{}: {{{}}}, "
                         "CountingWeapon: {{}}}}}}",
                         brain, fields));
    monster.SetPosition(cell);
    monster.Face(facing);
    Env().Enlist(monster, side);
    CardData::SetCardData(kId, MyConst::CardData_MoveSpeed, 4.f);
    // Sent last, so that the brain begins with its place, facing, side and speed already set.
    monster.Send(MyConst::ActionBegin, kId);
    return monster;
  }

  static void Show(const Node& monster, Node* target) { monster.Get<MoveObject>()->SetChaseTargetPos(target); }
  static int Shots(const Node& monster) { return monster.Get<CountingWeapon>()->shots; }

  /// Where its next `count` steps end. Fewer when it stays put.
  static Cells Steps(const Node& monster, std::size_t count, float seconds = 10) {
    Cells cells;
    Vec3 last = monster.Position();
    RunUntil(
        [&] {
          // Counts a place only when the monster rests there and it differs from the last one, so
          // a slope or a gap that is crossed without a stop is part of one step.
          if (Rests(monster) && monster.Position() != last) cells.push_back(last = monster.Position());
          return cells.size() == count;
        },
        seconds);
    return cells;
  }

  static bool Reaches(const Node& monster, Vec3 cell, float seconds = 20) {
    return RunUntil([&] { return Rests(monster) && monster.Position() == cell; }, seconds);
  }
};

// A map's middle cell is at 0 and cells are 2 units apart, so these five lie at x -4 to 4 and the
// monster starts on the leftmost. One row can give different routes: over ". o o . ."
// LandMonsterAI_3 stays on the lower floor, while LandMonsterAI_6 goes over the tops.
TEST_F(Brains, EachKindTakesTheRouteThatItCanWalk) {
  const struct {
    const char* brain;
    const char* fields;
    const char* map;
    Cells steps;
  } cases[] = {
      {"LandMonsterAI_1", "", ". > # w .", {Upper(0, 0), Lower(4, 0)}},
      {"GoldToadAI", "", ". > # w .", {Upper(0, 0), Lower(4, 0)}},
      {"LandMonsterAI_1", "_canUpSlide: true", ". e # < .", {Upper(0, 0), Lower(4, 0)}},
      {"LandMonsterAI_2", kClimbs, ". # # . .", {Upper(-2, 0), Upper(0, 0), Lower(2, 0), Lower(4, 0)}},
      {"GoldToadAI", kClimbs, ". # # . .", {Upper(-2, 0), Upper(0, 0), Lower(2, 0), Lower(4, 0)}},
      {"GoldToadAI", kJumps, ". # o . .", {Upper(-2, 0), Upper(0, 0), Lower(2, 0), Lower(4, 0)}},
      {"LandMonsterAI_3", kJumps, ". # # < .", {Upper(-2, 0), Upper(0, 0), Lower(4, 0)}},
      {"LandMonsterAI_3", kJumps, ". o o . .", {Lower(-2, 0), Lower(0, 0), Lower(2, 0), Lower(4, 0)}},
      {"LandMonsterAI_6", kJumps, ". o o . .", {Upper(-2, 0), Upper(0, 0), Lower(2, 0), Lower(4, 0)}},
  };
  for (const auto& [brain, fields, map, steps] : cases) {
    SCOPED_TRACE(fmt::format("{} over {}", brain, map));
    StartBattle(map);
    AddQuarry(Lower(4, 0));
    // Farther off, 12 units against 8, but on open ground: a brain that found the obstacle
    // impassable would turn to this quarry, and its steps would lead left.
    AddQuarry(Lower(-16, 0));
    EXPECT_EQ(Steps(AddBrain(brain, Lower(-4, 0), fields), steps.size()), steps);
  }
}

TEST_F(Brains, AClimberCrossesAWallWithAStripBothWays) {
  for (const char* brain : {"LandMonsterAI_1", "LandMonsterAI_3", "LandMonsterAI_7"}) {
    SCOPED_TRACE(brain);
    StartBattle("~ ~ ~ ~ ~\n# # # # #\n. . . . .");
    // The climber comes down from a wall only after a target, so it never routes over one.
    const bool climbsDownAfterTarget = std::string_view(brain) == "LandMonsterAI_3";
    Node& quarry = AddQuarry(climbsDownAfterTarget ? Upper(0, 0) : Lower(0, -2));
    const Node& monster = AddBrain(brain, Lower(0, 4), kJumps);
    EXPECT_EQ(Steps(monster, 1), Cells{Upper(0, 0)});
    quarry.SetPosition(Lower(0, 4));
    Battlefield::MonsterAgainPathfinding.Raise();
    if (climbsDownAfterTarget) {
      EXPECT_FALSE(RunUntil([&] { return monster.Position().y < 0; }, 5));
      Show(monster, &quarry);
      EXPECT_TRUE(RunUntil([&] { return Rests(monster) && monster.Position().y < 0; }, 5));
      continue;
    }
    EXPECT_EQ(Steps(monster, 1), Cells{Lower(0, 4)});
  }
}

TEST_F(Brains, TheClimberLeavesTheUpperFloorOnlyAfterATarget) {
  const struct {
    const char* map;
    Vec3 direction;
    Road road;
  } cases[] = {
      {"# # .", kRight, Road::Open},  // Off a wall top.
      {"~\n#\n.", kForward, Road::Wall_2},
  };
  for (const auto& [map, direction, road] : cases) {
    SCOPED_TRACE(map);
    StartBattle(map);
    const Node& climber = AddBrain("LandMonsterAI_3", Upper(0, 0), kClimbs, direction);
    EXPECT_EQ(climber.Get<MoveObject>()->DirectionCheck(direction), Road::Blocked);
    // Lies to the left while the first road leads right: having a target is enough, and it need
    // not be that way.
    Show(climber, &AddQuarry(Lower(-16, 14)));
    EXPECT_EQ(climber.Get<MoveObject>()->DirectionCheck(direction), road);
  }
}

TEST_F(Brains, AJumperTakesATallWallDownIfItJumps) {
  for (const auto& [fields, road] : {std::pair{"_canJump: true", Road::Wall_2}, std::pair{kClimbs, Road::Blocked}}) {
    SCOPED_TRACE(fields);
    StartBattle("~\n#\n.");
    const Node& jumper = AddBrain("LandMonsterAI_6", Upper(0, 0), fields, kForward);
    EXPECT_EQ(jumper.Get<MoveObject>()->DirectionCheck(kForward), road);
  }
}

TEST_F(Brains, AMonsterThatArrivesOnItsQuarrysCellWalksOn) {
  for (const char* brain : {"LandMonsterAI_1", "LandMonsterAI_3", "LandMonsterAI_6"}) {
    SCOPED_TRACE(brain);
    StartBattle();
    AddQuarry(Lower(0, 0));
    const Node& monster = AddBrain(brain, Lower(-4, 0));
    ASSERT_TRUE(Reaches(monster, Lower(0, 0)));
    bool running = true;
    EXPECT_TRUE(RunUntil(
        [&] {
          // Stays false after a single check without running, so a short stop on the cell is
          // caught too.
          running = running && monster.Get<LandMove>()->IsRun();
          return monster.Position() != Lower(0, 0);
        },
        0.3f));
    EXPECT_TRUE(running);
  }
}

TEST_F(Brains, EachKindAnswersATargetInSightInItsOwnWay) {
  const struct {
    const char* brain;
    Vec3 start;
    Vec3 target;
    Cells steps;  // All that it takes, or the first two.
    Vec3 facing;
  } cases[] = {
      {"LandMonsterAI_1", Lower(0, 0), Lower(0, 4), {Lower(0, 2)}, kForward},
      {"LandMonsterAI_3", Lower(0, 0), Lower(-2, 0), {}, kLeft},
      {"LandMonsterAI_2", Lower(0, 0), Lower(0, 4), {}, kForward},
      {"LandMonsterAI_2", Lower(0, 0), Upper(0, 2), {}, kForward},
      {"LandMonsterAI_4", Lower(0, 0), Lower(-8, 0), {}, kLeft},
      {"LandMonsterAI_4", Lower(0, -6), Lower(8, -6), {Lower(2, -6)}, kRight},  // Out from under the slab.
      {"LandMonsterAI_5", Lower(0, 0), Lower(0, 4), {}, kRight},
      {"LandMonsterAI_7", Lower(0, 0), Lower(0, 4), {}, kRight},
      {"LandMonsterAI_8", Lower(0, 0), Lower(0, 4), {}, kRight},
      {"LandMonsterAI_6", Lower(0, 0), Lower(-2, 0), {Lower(-2, 0), Lower(-2, 2)}, kForward},
      {"BoomerangMayanAI", Lower(0, 0), Lower(0, 4), {Lower(0, 2)}, kForward},
      {"MoveAI_3", Upper(0, 0), Lower(2, 0), {Upper(2, 0), Upper(2, -2)}, kBack},
      {"MoveAI_9", Upper(0, 0), Lower(0, 2), {}, kForward},
      {"MoveAI_9", Upper(0, 0), Upper(2, 0), {Upper(-2, 0)}, kRight},
      {"MoveAI_13", Upper(0, 0), Upper(0, 2), {}, kForward},
      {"MoveAI_13", Upper(0, 0), Lower(2, 0), {Upper(-2, 0)}, kRight},
      {"MoveAI_11", Upper(0, 0), Lower(12, 0), {Upper(2, 0), Upper(2, -2)}, kBack},
      {"MoveAI_15", Upper(0, 0), Upper(0, 4), {Upper(0, 2)}, kForward},
      {"MoveAI_6", Upper(0, 0), Lower(8, 0), {Lower(2, 0), Lower(4, 0)}, kRight},
      {"MoveAI_6", Upper(0, 0), {8, 3, 0}, {Upper(2, 0), Upper(4, 0)}, kRight},  // Never above the upper floor.
  };
  for (const auto& [brain, start, target, steps, facing] : cases) {
    SCOPED_TRACE(fmt::format("{} seeing {} {} {}", brain, target.x, target.y, target.z));
    StartBattle(".\n.\n.\n.\n.\n.\no");
    const Node& monster = AddBrain(brain, start);
    Show(monster, &AddQuarry(target));
    // Asks for two steps within 3 s. A single cell in the table therefore means that the brain
    // stopped there, as LandMonsterAI_1 does at z 2, one cell short of its target at z 4; an empty
    // list means that it came to rest nowhere but at its start.
    EXPECT_EQ(Steps(monster, 2, 3), steps);
    // kRight is the facing that AddBrain gave, so the brains listed with it and without steps have
    // not turned to their target.
    EXPECT_EQ(monster.Forward(), facing);
  }
}

// An offset of 1.2 on both axes is a tie between two facings, and x wins it: (-1.2, 1.2) gives
// kLeft. The offset (0, -2), with nothing on x, gives kBack.
TEST_F(Brains, AMonsterThatStopsBesideItsTargetTurnsToItOnce) {
  const struct {
    const char* brain;
    Vec3 start;
    Vec3 target;  // From the start.
    Vec3 facing;
  } cases[] = {
      {"LandMonsterAI_1", Lower(0, 0), {1.2f, 0, 1.2f}, kRight},
      {"LandMonsterAI_1", Lower(0, 0), {-1.2f, 0, 1.2f}, kLeft},
      {"LandMonsterAI_1", Lower(0, 0), {1.2f, 0, -1.2f}, kRight},
      {"LandMonsterAI_1", Lower(0, 0), {0, 0, -2}, kBack},
      {"LandMonsterAI_3", Lower(0, 0), {-1.2f, 0, 1.2f}, kLeft},
      {"BoomerangMayanAI", Lower(0, 0), {1.2f, 0, 1.2f}, kRight},
      {"MoveAI_15", Upper(0, 0), {1.2f, 0, 1.2f}, kRight},
      {"MoveAI_15", Upper(0, 0), {-1.2f, 0, -1.2f}, kLeft},
  };
  for (const auto& [brain, start, target, facing] : cases) {
    SCOPED_TRACE(fmt::format("{} beside {} {}", brain, target.x, target.z));
    StartBattle();
    const Node& monster = AddBrain(brain, start, "", kForward);
    Show(monster, &AddQuarry(start + target));
    RunFor(0.1f);
    EXPECT_EQ(monster.Forward(), facing);
    // Watches for 3 s, since a brain that settled the tie anew each time could swing between the
    // two facings.
    EXPECT_FALSE(RunUntil([&] { return monster.Forward() != facing || monster.Position() != start; }, 3));
  }
}

// BoomerangMayanAI wants distance: 5 units are enough and 4.9 are not. GoldToadAI fires at a
// target 4 units off on the open side, but not at one equally far behind the wall at x -2.
TEST_F(Brains, ABrainFiresItsWeaponOnlyOnItsOwnCue) {
  const struct {
    const char* brain;
    Vec3 target;
    bool fires;
  } cases[] = {
      {"BoomerangMayanAI", Lower(5, 0), true}, {"BoomerangMayanAI", Lower(4.9f, 0), false},
      {"NinJaAI", Lower(2, 2), true},          {"NinJaAI", Lower(4, 0), false},
      {"GoldToadAI", Lower(4, 0), true},       {"GoldToadAI", Lower(-4, 0), false},  // Behind the wall.
  };
  for (const auto& [brain, target, fires] : cases) {
    SCOPED_TRACE(fmt::format("{} at {}", brain, target.x));
    StartBattle("# . .");
    const Node& monster = AddBrain(brain, Lower(0, 0));
    Show(monster, &AddQuarry(target));
    RunFor(2);
    EXPECT_EQ(Shots(monster) > 0, fires);
  }
}

TEST_F(Brains, ATargetThatWasPooledIsGoneEvenWhenItsInstanceIsBack) {
  for (const char* brain : {"LandMonsterAI_5", "MoveAI_9"}) {
    SCOPED_TRACE(brain);
    StartBattle();
    AddQuarry(Lower(-16, 0));
    Node& card = AddBarricade(Lower(6, 0));
    const Node& monster = AddBrain(brain, Lower(0, 0));
    Show(monster, &card);
    RunFor(1);
    // Off and on with no tick between. The pointer still fits and the node is active again, so a
    // brain that checked no more than that would go on after the card.
    card.SetActive(false);
    card.SetActive(true);
    EXPECT_TRUE(RunUntil([&] { return monster.Position().x < -10; }, 15));
  }
}

TEST_F(Brains, ARouteIsDroppedWhenItIsStaleOrLeadsIntoTerrain) {
  StartBattle();
  AddQuarry(Lower(8, 0));
  Node& moved = AddBrain("LandMonsterAI_1", Lower(0, 0));
  RunFor(1.f / 60);  // It has asked.
  // Moved after one tick. A route planned from (0, 0) would lead along z 0, but the steps have to
  // start from the new cell and go down x 8 to the quarry.
  moved.SetPosition(Lower(8, 8));
  EXPECT_EQ(Steps(moved, 2), (Cells{Lower(8, 6), Lower(8, 4)}));

  const Node& walled = AddBrain("LandMonsterAI_1", Lower(-6, 0));
  ASSERT_TRUE(Reaches(walled, Lower(-4, 0)));
  BuildBoard("#");
  EXPECT_TRUE(Reaches(walled, Lower(8, 0)));
}

TEST_F(Brains, WalledOutAnEnemyWaitsAtTheBarricade) {
  StartBattle();
  AddQuarry(Lower(16, 14));
  // The quarry's corner cell has two neighbours, and a barricade on each closes it off.
  AddBarricade(Lower(16, 12));
  Node& gate = AddBarricade(Lower(14, 14));
  const Node& enemy = AddBrain("LandMonsterAI_1", Lower(8, 14));
  RunFor(10);
  EXPECT_EQ(enemy.Position(), Lower(12, 14));
  EXPECT_EQ(enemy.Forward(), kRight);
  gate.SetActive(false);
  EXPECT_TRUE(Reaches(enemy, Lower(16, 14), 3));
}

TEST_F(Brains, AChaseThatLeadsNowhereGivesWayToARoute) {
  for (const char* brain : {"LandMonsterAI_1", "LandMonsterAI_5"}) {
    SCOPED_TRACE(brain);
    StartBattle(". . . . # # # # # # < . .");
    const Node& monster = AddBrain(brain, Lower(-6, 0));
    Show(monster, &AddQuarry(Upper(-4, 0)));
    // The way up is the slope at x 8, so the route is about 32 units: 16 to x 10, 4 to get around
    // the wall and 12 back along the top. That is some 8 s at speed 4, so still being away after
    // 10 s shows that the chase was tried first.
    EXPECT_FALSE(Reaches(monster, Upper(-2, 0), 10));
    EXPECT_TRUE(Reaches(monster, Upper(-2, 0)));
    RunFor(3);
    EXPECT_EQ(monster.Position(), Upper(-2, 0));
    EXPECT_EQ(monster.Forward(), kLeft);
  }
}

TEST_F(Brains, AShooterThatHitsNothingHoldsItsGroundForAsLongAsAnyoneIsHurt) {
  for (const char* brain : {"LandMonsterAI_2", "LandMonsterAI_5", "MoveAI_13"}) {
    SCOPED_TRACE(brain);
    StartBattle();
    Node& elsewhere = AddQuarry(Lower(-16, 14));
    const Node& monster = AddBrain(brain, Lower(0, 0));
    Show(monster, &AddQuarry(Lower(10, 0)));
    RunFor(1);
    for (int blow = 0; blow < 4; ++blow) {
      // Waits 8 s at a time, and each blow lands on a unit that is not the target. Holding still
      // through four rounds shows that someone else's wound restarts the brain's patience; after
      // the last blow it has to run out within 12 s.
      EXPECT_EQ(Steps(monster, 1, 8), Cells{});
      Hurt(elsewhere, 1);
    }
    EXPECT_NE(Steps(monster, 1, 12), Cells{});
  }
}

TEST_F(Brains, AnEnemyThatFindsItselfOnItsQuarrysCellDoesNotWanderForGood) {
  StartBattle();
  Node& quarry = AddQuarry(Lower(0, 0));
  const Node& monster = AddBrain("LandMonsterAI_1", Lower(0, 0));
  RunFor(0.1f);
  quarry.SetPosition(Lower(16, 14));
  // From (0, 0) it is 30 units along the axes, 7.5 s at speed 4, which leaves 4.5 s for the
  // monster to notice the move.
  EXPECT_TRUE(Reaches(monster, Lower(16, 14), 12));
}

TEST_F(Brains, SeedlingsAreCappedOnEachSideAndCountOnlyOnceAwake) {
  constexpr int kFlower = 145;
  for (const auto& [side, cap] : {std::pair{MyConst::TagFriendlyForces, 4}, std::pair{MyConst::TagEnemy, 20}}) {
    StartBattle();
    const bool friendly = side == MyConst::TagFriendlyForces;
    int& count = friendly ? Env()._FissionCount_F : Env()._FissionCount_E;
    const auto sow = [&] {
      Node& flower = friendly ? SpawnAlly(kFlower, Lower(0, 0)) : SpawnEnemy(kFlower, Lower(0, 0));
      RunFor(0.1f);
      ObjectPool::Unspawn(flower);
      auto seedlings = (friendly ? Env()._FriendlyMonster : Env().EnvMonsterParent)->GetAllInTree<FissionFlowerChild>();
      // A seedling found in the tree may be one that went back to the pool, so it counts only
      // while it is live.
      return !seedlings.empty() && seedlings.front()->Live() ? &seedlings.front()->node() : nullptr;
    };
    count = cap;
    EXPECT_EQ(sow(), nullptr);
    count = cap - 1;
    // Taken away before it wakes, so it must neither have raised the count nor lower it.
    ObjectPool::Unspawn(sow());
    EXPECT_EQ(count, cap - 1);

    Node* const seedling = sow();
    ASSERT_NE(seedling, nullptr);
    // The seedling sleeps through these 5 s with its body off. It wakes in the half second after,
    // and by then has joined the count and the live list.
    RunFor(5);
    EXPECT_FALSE(seedling->Get<Body>()->Enabled());
    RunFor(0.5f);
    EXPECT_TRUE(seedling->Get<Body>()->Enabled());
    EXPECT_EQ(count, cap);
    EXPECT_EQ(friendly ? Env().LiveMonster_F : Env().LiveMonster_E, std::vector{seedling});
    ObjectPool::Unspawn(seedling);
    EXPECT_EQ(count, cap - 1);
  }
}

// The gap is at x 0, between tops at -2 and 2. LandMonsterAI_1 jumps it for a target on the far
// top but steps down into it for one on the lower floor, where LandMonsterAI_3 still jumps.
TEST_F(Brains, GapsAreJumpedAfterAFarTargetAndNeverOffTheBoard) {
  const struct {
    const char* brain;
    Vec3 target;
    Vec3 step;
  } cases[] = {
      {"LandMonsterAI_1", Upper(4, 0), Upper(2, 0)},
      {"LandMonsterAI_1", Lower(8, 0), Lower(0, 0)},
      {"LandMonsterAI_3", Lower(8, 0), Upper(2, 0)},
      {"LandMonsterAI_6", Lower(0, 0), Lower(0, 0)},
  };
  for (const auto& [brain, target, step] : cases) {
    SCOPED_TRACE(brain);
    StartBattle(". # . # #");
    const Node& monster = AddBrain(brain, Upper(-2, 0), kJumps);
    Show(monster, &AddQuarry(target));
    EXPECT_EQ(Steps(monster, 1), Cells{step});
  }
  // Stands beyond the board's last cell at x 16, one gap away, so there is something to land on
  // and the road has to be blocked because the board ends.
  Make("{tag: Wall, layer: Env, behaviours: {Body: {_size: [2, 2, 2]}}}").SetPosition({20, 0, 0});
  const Node& atEdge = AddBrain("LandMonsterAI_6", Upper(16, 0), kJumps);
  Show(atEdge, &AddQuarry(Upper(30, 0)));
  EXPECT_EQ(atEdge.Get<MoveObject>()->DirectionCheck(kRight), Road::Blocked);
}

// From z 4 the nearer landing is at z 0 and the next top at z -2. With a card on the nearer one
// the leaper has to refuse, not stretch its jump to the free top behind.
TEST_F(Brains, AFreeLeaperDoesNotJumpOverACardOnTheNearerLanding) {
  StartBattle("o\n.\no\no\n.");
  const Node& monster = AddBrain("LandMonsterAI_3", Upper(0, 4), kJumps);
  Show(monster, &AddQuarry(Upper(0, -8)));
  EXPECT_EQ(monster.Get<MoveObject>()->DirectionCheck(kBack), Road::Jump1);
  AddBarricade(Upper(0, 0));
  EXPECT_EQ(monster.Get<MoveObject>()->DirectionCheck(kBack), Road::Blocked);
}

// A glide needs a cell to come out on: with ". # #" the one beyond the wall is a second block, so
// the road stays blocked.
TEST_F(Brains, TheGhostGlidesThroughAWallButNeverIntoTerrain) {
  const struct {
    const char* map;
    Vec3 start;
    Vec3 direction;
    Road road;
  } cases[] = {
      {"#", Lower(-2, 0), kRight, Road::ThroughWall1},         {". # #", Lower(-2, 0), kRight, Road::Blocked},
      {". # <", Lower(-2, 0), kRight, Road::Blocked},          {". # ~", Lower(-2, 0), kRight, Road::Blocked},
      {"~\n#\n.", Lower(0, -2), kForward, Road::ThroughWall2}, {"~\n#\n.", Lower(0, 4), kBack, Road::ThroughWall2},
      {"~\n#\n^", Lower(0, 4), kBack, Road::Blocked},          {"#", Upper(0, 0), kRight, Road::Blocked},
  };
  for (const auto& [map, start, direction, road] : cases) {
    SCOPED_TRACE(map);
    StartBattle(map);
    const Node& ghost = AddBrain("FemaleGhostAI", start, kClimbs, direction);
    // Without a target even the roads that open below are blocked: the ghost enters a wall just to
    // chase.
    EXPECT_EQ(ghost.Get<MoveObject>()->DirectionCheck(direction), Road::Blocked);
    Show(ghost, &AddQuarry(start + 10.f * direction));
    EXPECT_EQ(ghost.Get<MoveObject>()->DirectionCheck(direction), road);
    if (road == Road::Blocked) continue;
    // ThroughWall1 covers 4 units, from x -2 past the block at 0 to x 2. ThroughWall2 covers 6, as
    // the strip at z 2 is crossed as well: z -2 to z 4.
    EXPECT_EQ(Steps(ghost, 1), Cells{start + (road == Road::ThroughWall1 ? 4.f : 6.f) * direction});
  }
}

TEST_F(Brains, TheToadLeapsOverCoverAndKeepsStillWhileItsTongueIsOut) {
  StartBattle("#");
  CardData::SetCardData(kId, MyConst::CardData_Damage_2, 7);
  Node& card = AddBarricade(Lower(4, 0));
  // Stands 2 units from the card and 4 from where the toad lands, and must stay unhurt: the blow
  // does not spread that far.
  const Node& farOff = AddQuarry(Lower(4, -2));
  const Node& toad = AddBrain("GoldToadAI", Lower(-4, 0));
  toad.Get<Body>()->Reshape(Shape::Capsule, {0, 0.9f, 0}, {1.1f, 1.6f, 1.1f});  // As low as the real one.
  Show(toad, &card);
  toad.Get<CountingWeapon>()->acting = true;
  EXPECT_EQ(Steps(toad, 1, 2), Cells{});
  toad.Get<CountingWeapon>()->acting = false;
  EXPECT_EQ(Steps(toad, 1), Cells{Lower(4, 2)});
  EXPECT_EQ(card.Get<HP>()->MaxHP() - card.Get<HP>()->NowHP(), 7);
  EXPECT_FALSE(IsHurt(farOff));
}

TEST_F(Brains, TheLionRollsOnUntilItHasAPlainWayDown) {
  StartBattle(". # . . > # .");
  AddQuarry(Lower(-16, 0));
  // The top at x 4 has the slope at x 2 beside it. The one at x -4 has none, so a lion that rolls
  // there ends up down before it can go on.
  for (const auto& [top, stranded] : {std::pair{Upper(4, 0), false}, std::pair{Upper(-4, 0), true}}) {
    const Node& lion = AddBrain("LandMonsterAI_1", top);
    LandMonsterAI_1& brain = *lion.Get<LandMonsterAI_1>();
    brain.StartRoll();
    EXPECT_EQ(brain.MoveSpeed(), brain.BaseSpeed() + 1);
    brain.EndRoll();
    ASSERT_TRUE(RunUntil([&] { return !brain.Rolling(); }, 5));
    EXPECT_EQ(brain.IsDown(), stranded);
    EXPECT_EQ(brain.MoveSpeed(), brain.BaseSpeed());
    EXPECT_TRUE(Reaches(lion, Lower(-16, 0)));
  }
}

TEST_F(Brains, TheRobotLaysOneMineACellAndRunsItsTreads) {
  StartBattle();
  CardData::SetCardData(kId, MyConst::CardData_FiringRate_2, 100.f);
  AddQuarry(Lower(16, 0));
  // Marks this cell as taken, which is why the list of mines skips x 0.
  Controller().CardSeatPosAdd(Lower(0, 0));
  const Node& robot = AddBrain("LandmineRobotAI", Lower(-16, 0), "_mine: RobotMine");
  ASSERT_TRUE(Reaches(robot, Lower(4, 0)));
  Cells mines;
  for (const Landmine2* mine : Env()._BulletPool->GetAllInTree<Landmine2>()) mines.push_back(mine->node().Position());
  // From x -16 to x -4 is 12 units, 3 s at speed 4, so x -4 is the first cell to get a mine.
  EXPECT_EQ(mines, (Cells{Lower(-4, 0), Lower(-2, 0), Lower(2, 0)}));  // None in its first 3 s.
  EXPECT_GT(robot.Get<ModelView>()->GetMaterial().Get<float>(MaterialKey::TreadSpeed), 0);
}

TEST_F(Brains, AFlyerThatArrivesOverAnEmptyCellLooksAgain) {
  for (const char* brain : {"MoveAI_3", "MoveAI_15"}) {
    SCOPED_TRACE(brain);
    for (const float floor : {Board::kLowerY, Board::kUpperY}) {
      StartBattle();
      Node& quarry = AddQuarry({4, floor, 0});
      const Node& flyer = AddBrain(brain, Upper(0, 0));
      // The quarry leaves before a tick has run, while the flyer was begun with it at x 4. In the
      // end the flyer must rest above the new cell, at the upper height although the quarry is on
      // the lower floor.
      quarry.SetPosition(Lower(-10, 8));
      EXPECT_TRUE(Reaches(flyer, Upper(-10, 8)));
    }
  }
}

TEST_F(Brains, TheTestWalkerStepsOnItsKeyAlone) {
  StartBattle();
  const Node& walker = *Make("extends: Prefabs/TestWalker").Find("Walker");
  TheWorld().input().PressKey('n');
  EXPECT_EQ(Steps(walker, 1, 1), Cells{});
  TheWorld().input().PressKey('m');
  // Asks for two steps but expects one, so a walker that kept going after the key would fail.
  EXPECT_EQ(Steps(walker, 2, 1), Cells{Lower(2, 0)});
}

}  // namespace
}  // namespace tt
