/*
 * Fires projectiles at dummies in small battles and judges them by the hits that the dummies count
 * and by where and when a flight ends. Stand places a dummy, Fire takes a bullet from the pool and
 * launches it, and Spent runs the battle until the flight's reference goes empty. Bullets go back
 * to the pool and are used again, so several tests fire one kind repeatedly to catch state carried
 * over from an earlier life. StartBattle has to come first.
 */
#include "engine/describe.h"
#include "projectiles/bullet.h"
#include "support/battle_test.h"
#include "units/attack.h"
#include "units/harm.h"
#include "units/hp.h"
#include "units/land_move.h"

namespace tt {

/// Counts the hits that it takes.
class Dummy final : public HP {
  TT_BEHAVIOUR(Dummy, HP);

 public:
  // Ignores the amount and loses nothing, so a dummy outlives any number of hits and a second hit
  // by one shot shows up.
  void ChangeHP(int, MyConst::AttackType) override { ++hits; }
  int hits = 0;
};
TT_DESCRIBE(Dummy) {}

namespace {

class Projectiles : public BattleTest {
 protected:
  static Dummy& Stand(Vec3 cell, Name side = MyConst::TagEnemy) {
    Node& node = Make("behaviours: {Dummy: , Body: {_shape: capsule, _center: [0, 0.95, 0], _size: [1.1, 1.7, 1.1]}}");
    Env().Enlist(node, side);
    node.SetPosition(cell);
    return *node.Get<Dummy>();
  }
  /// Fires toward +x.
  static NodeRef Fire(std::string_view kind, Vec3 from, Shot shot = {}) {
    shot.damage = 1;
    if (shot.targetTag.Empty()) shot.targetTag = MyConst::TagEnemy;
    Bullet* bullet = ObjectPool::Spawn(kind, "Prefabs/Pool/")->Get<Bullet>();
    bullet->node().SetPosition(from);
    bullet->node().Face(kRight);
    // Empties when the bullet goes back to the pool, although the node itself lives on there. It
    // is taken before Fire, so it also covers a shot that ends at once.
    NodeRef flight = &bullet->node();
    bullet->Fire(shot);
    return flight;
  }
  static bool Spent(const NodeRef& flight, float seconds = 20) {
    return RunUntil([&] { return !flight; }, seconds);
  }
};

TEST_F(Projectiles, EachKindHurtsItsTargetSideOnlyAndDoesTheSameInItsNextLife) {
  StartBattle();
  const Vec3 cell = Lower(0, 0);
  const Vec3 muzzle = Lower(-6, 0) + kUp;
  const struct {
    const char* kind;
    Vec3 from;
    int hits = 1;
  } cases[] = {
      {"Slug", muzzle},
      {"CannonShell", muzzle},
      {"FrostShard", muzzle},
      {"FrostShell", muzzle},
      {"LaserBolt", muzzle},
      {"WeightedNet", muzzle},
      {"GlueGob", muzzle},
      {"Fireball", muzzle, 3},
      {"DroneBeam", muzzle},
      {"IceBlade", muzzle + 3.f * kForward},
      {"Missile", muzzle + 3.f * kForward},
      {"ClimbingRocket", muzzle},
      {"Whirlwind", muzzle},
      {"IceGust", muzzle},
      {"BouncingBall", muzzle},
      {"ThrownWrench", muzzle, 2},
      {"Spear", muzzle + kUp},
      {"SeedPod", muzzle},
      {"DriftSeed", muzzle},
      {"DroppedStone", cell + 3.f * kUp},
      {"MortarBomb", muzzle},
      {"KegBlast", Lower(-4, 0)},
      {"SwellingPod", Upper(-6, 0)},
      {"GroundWave", Lower(-6, 0)},
      {"Caltrops", cell},
      {"RobotMine", cell},
      {"BeamScorch", cell + kUp},
      {"HuntingBoomerang", muzzle + 4.f * kForward},
      {"SeekingBlade", muzzle + 4.f * kForward},
  };
  // Each kind is fired four times: at a dummy of either side, aimed once at that side and once at
  // the other. Later shots can reuse the bullets of earlier ones, so leftover state would show.
  for (const Name side : {MyConst::TagEnemy, MyConst::TagFriendlyForces}) {
    Dummy& dummy = Stand(cell, side);
    const Name other = side == MyConst::TagEnemy ? MyConst::TagFriendlyForces : MyConst::TagEnemy;
    for (const auto& [kind, from, hits] : cases) {
      for (const Name aimedAt : {side, other}) {
        dummy.hits = 0;
        // The spear starts two units above the floor, one more than the muzzle, and is aimed at
        // the same height, so it flies level.
        const Vec3 point = std::string_view(kind) == "Spear" ? cell + 2.f * kUp : cell;
        // The dummy is the target even when the shot is meant for the other side: the shot flies
        // at it and must do no harm.
        const Shot shot{.targetTag = aimedAt, .speed = 10, .target = &dummy.node(), .targetPos = point};
        EXPECT_TRUE(Spent(Fire(kind, from, shot))) << kind;
        EXPECT_EQ(dummy.hits, aimedAt == side ? hits : 0) << kind << " at " << side.Text();
      }
    }
    dummy.node().SetActive(false);
  }
  // A mine holds its seat on this cell while it lives; after all the shots the seat must be free
  // again.
  EXPECT_FALSE(Controller().CheckCardSeatPos(cell));
}

TEST_F(Projectiles, AShotShowsWhoseItIsInEachOfItsLives) {
  StartBattle();
  // The side changes with each life, so a mark left on from the life before would show.
  for (const Name target : {MyConst::TagFriendlyForces, MyConst::TagEnemy, MyConst::TagFriendlyForces}) {
    const NodeRef shot = Fire("Slug", kZero, {.targetTag = target});
    EXPECT_EQ(shot->Find("Friendly")->Active(), target == MyConst::TagEnemy);
    EXPECT_EQ(shot->Find("Hostile")->Active(), target != MyConst::TagEnemy);
    ASSERT_TRUE(Spent(shot));
  }
}

TEST_F(Projectiles, EachKindSlowsAndChillsByItsOwnMeasure) {
  constexpr int kLegionary = 101;
  constexpr int kSpecial = 4;
  const Vec3 muzzle = Lower(-6, 0) + kUp;
  const struct {
    const char* kind;
    Vec3 from;
    int slowGrade, freezeDegree;
  } cases[] = {
      {"Slug", muzzle, 0, 0},
      {"Venom", muzzle, 2, 0},
      {"WeightedNet", muzzle, 3, 0},
      {"GlueGob", muzzle, kSpecial, 0},
      {"DriftSeed", muzzle, 3, 0},
      {"Caltrops", Lower(0, 0), 3, 0},
      {"FrostShard", muzzle, 0, kSpecial},
      {"FrostShell", muzzle, 0, kSpecial},
      {"FrostBlast", Lower(-2, 0), 0, kSpecial},
      {"IceBlade", muzzle, 0, 1},
      {"IceGust", muzzle, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    StartBattle();
    Node& victim = SpawnEnemy(kLegionary, Lower(0, 0));
    auto& legs = *victim.Get<MoveObject>();
    auto& attack = *victim.Get<Attack>();
    legs.SetEnabled(false);
    // Each kind gets the special value 4, but only those listed with kSpecial may take their grade
    // or degree from it.
    ASSERT_TRUE(Spent(Fire(c.kind, c.from, {.speed = 10, .targetPos = Lower(0, 0), .specialValue = kSpecial})));
    // A grade is a tenth of the base speed: at grade 3 the legs keep 0.7 of it, and 10 × (1 - 0.7)
    // = 3.
    EXPECT_NEAR(10 * (1 - legs.MoveSpeed() / legs.BaseSpeed()), c.slowGrade, 0.01);
    int degreesLeft = 0;
    // Five degrees freeze an enemy. One already chilled by 4 needs a single degree more, so
    // degreesLeft is 1 and 5 - 1 = 4.
    for (; !attack.IsFrozen(); ++degreesLeft) attack.Frozen(1);
    EXPECT_EQ(5 - degreesLeft, c.freezeDegree);
  }
}

TEST_F(Projectiles, AShotWithNoSpeedOfItsOwnFliesAtItsTemplates) {
  StartBattle();
  const auto flown = [](std::optional<float> speed) {
    const NodeRef flight = Fire("Slug", kZero, {.speed = speed});
    RunFor(0.2f);
    const float distance = flight->Position().x;
    ObjectPool::Unspawn(flight.Get());
    return distance;
  };
  const float fresh = flown({});
  // The shot at speed 1 comes between the two others, so the last one would be as slow if the
  // bullet kept that speed.
  EXPECT_LT(flown(1), fresh);
  EXPECT_FLOAT_EQ(flown({}), fresh);
}

TEST_F(Projectiles, ABallAndAWrenchComeBackOffAWall) {
  for (const char* kind : {"BouncingBall", "ThrownWrench"}) {
    StartBattle("#");
    const Dummy& behindTheThrower = Stand(Lower(-8, 0));
    EXPECT_TRUE(Spent(Fire(kind, Lower(-5, 0) + kUp, {.speed = 8})));
    EXPECT_GT(behindTheThrower.hits, 0) << kind;
  }
}

TEST_F(Projectiles, AGroundWaveDoesNotCrossAGap) {
  // The map is centred on x = 0 with cells two units wide: walls at -4, -2, 0 and 4, and the gap
  // at 2.
  StartBattle("# # # . #");
  const Dummy& onTheWall = Stand(Upper(0, 0));
  const Dummy& beyondTheGap = Stand(Upper(4, 0));
  EXPECT_TRUE(Spent(Fire("GroundWave", Upper(-2, 0))));
  EXPECT_EQ(std::tuple(onTheWall.hits, beyondTheGap.hits), std::tuple(1, 0));
}

TEST_F(Projectiles, AMineHoldsItsSeatAndBurstsOnUnitsWhenItGrowsOld) {
  StartBattle();
  const Dummy& unit = Stand(Lower(1.4f, 0), MyConst::TagFriendlyForces);
  Dummy& card = Stand(Lower(-1.4f, 0), MyConst::TagFriendlyForces);
  // Both stand 1.4 from the mine, on the side it is aimed at, so the layer alone spares the card.
  card.node().SetLayer(Layer::CardObj);
  const NodeRef mine = Fire("RobotMine", Lower(0, 0), {.targetTag = MyConst::TagFriendlyForces});
  // The mine lasts 15 seconds: it is still there at 14.9 and gone by 15.1, though a unit stood
  // close all the time.
  EXPECT_FALSE(Spent(mine, 14.9f));
  EXPECT_TRUE(Controller().CheckCardSeatPos(Lower(0, 0)));
  EXPECT_TRUE(Spent(mine, 0.2f));
  EXPECT_EQ(std::tuple(unit.hits, card.hits), std::tuple(1, 0));
}

TEST_F(Projectiles, ASeekingBladeNosesUpToItsTargetsFloorAndLevelsOut) {
  StartBattle("#");
  Dummy& target = Stand(Upper(0, 0));
  const NodeRef blade = Fire("SeekingBlade", Lower(-6, 0) + kUp, {.speed = 6, .target = &target.node()});
  RunFor(0.15f);
  EXPECT_GT(blade->Forward().y, 0.99f);
  EXPECT_TRUE(Spent(blade));
  EXPECT_EQ(target.hits, 1);
}

TEST_F(Projectiles, AWallStopsAShotUnlessItWasFiredFromAgainstIt) {
  StartBattle("#");
  const Dummy& behind = Stand(Lower(4, 0));
  EXPECT_TRUE(Spent(Fire("Slug", Lower(-4, 0) + kUp)));
  // From the cell next to the wall a Slug gets through and a DroneBeam does not.
  EXPECT_TRUE(Spent(Fire("DroneBeam", Lower(-2, 0) + kUp)));
  EXPECT_EQ(behind.hits, 0);
  EXPECT_TRUE(Spent(Fire("Slug", Lower(-2, 0) + kUp)));
  EXPECT_EQ(behind.hits, 1);
}

TEST_F(Projectiles, ABoltPiercesFriendAndFoeAndHurtsEachFoeOnce) {
  StartBattle();
  const Dummy& first = Stand(Lower(2, 0));
  const Dummy& ally = Stand(Lower(4, 0), MyConst::TagFriendlyForces);
  const Dummy& second = Stand(Lower(6, 0));
  EXPECT_TRUE(Spent(Fire("LaserBolt", kZero)));
  EXPECT_EQ(std::tuple(first.hits, ally.hits, second.hits), std::tuple(1, 0, 1));
}

TEST_F(Projectiles, ACrossBlastEndsAtAWallAndHurtsNobodyTwice) {
  StartBattle("#");
  // Stands between the cells at -4 and -2, where two parts of the blast can touch it, and may
  // still take only one hit.
  const Dummy& betweenCells = Stand(Lower(-3, 0));
  const Dummy& sheltered = Stand(Lower(2, 0));
  const Dummy& atArmsEnd = Stand(Lower(-2, 4));
  const Dummy& offTheArms = Stand(Lower(-4, 2));
  EXPECT_TRUE(Spent(Fire("KegBlast", Lower(-2, 0))));
  EXPECT_EQ(std::tuple(betweenCells.hits, sheltered.hits, atArmsEnd.hits, offTheArms.hits), std::tuple(1, 0, 1, 0));
}

TEST_F(Projectiles, AGuidedMissileClearsAWallAtAnySpeed) {
  StartBattle("#");
  Dummy& target = Stand(Lower(4, 0));
  for (const float speed : {8.f, 14.f, 20.f}) {
    target.hits = 0;
    EXPECT_TRUE(Spent(Fire("ClimbingRocket", Upper(-6, 0), {.speed = speed, .target = &target.node()})));
    EXPECT_EQ(target.hits, 1) << speed;
  }
}

TEST_F(Projectiles, AHomingShotDoesNotFollowTheNextLifeOfItsTarget) {
  StartBattle();
  Dummy& target = Stand(Lower(8, 0));
  const NodeRef missile = Fire("Missile", kZero, {.target = &target.node()});
  // The node stays the same but its life is new, so a shot that followed the bare node would
  // swerve to z = 6 and hit.
  target.node().SetActive(false);
  target.node().SetPosition(Lower(8, 6));
  target.node().SetActive(true);
  EXPECT_TRUE(Spent(missile));
  EXPECT_EQ(target.hits, 0);
}

TEST_F(Projectiles, AShotWhoseTargetIsGoneAtOnceGoesWhereThatStoodAndNotWhereItsLastOneDid) {
  for (const char* kind : {"ClimbingRocket", "Whirlwind"}) {
    StartBattle();
    for (const float z : {8.f, -8.f}) {
      Dummy& target = Stand(Lower(2, z));
      const NodeRef flight = Fire(kind, Upper(0, 0), {.speed = 10, .target = &target.node()});
      const Node& shot = *flight;
      target.node().SetActive(false);
      ASSERT_TRUE(Spent(flight));
      // At z = -8 this asks for a position below -6.4. A shot that still went to the earlier
      // target at 8 would give a ratio below zero.
      EXPECT_GT(shot.Position().z / z, 0.8f) << kind << " toward " << z;
    }
  }
}

TEST_F(Projectiles, AGridWalkerFliesStraightOnOnceWhomItFollowsIsGone) {
  for (const char* kind : {"HuntingBoomerang", "SeekingBlade"}) {
    StartBattle();
    Dummy& target = Stand(Lower(0, 10));
    const NodeRef flight = Fire(kind, kZero, {.speed = 3, .target = &target.node()});
    const Node& shot = *flight;
    RunFor(0.2f);
    target.node().SetActive(false);
    // In 0.2 seconds at speed 3 the shot has gone only 0.6 along z, so if it still followed the
    // target it would have time to turn toward x = 10.
    target.node().SetPosition(Lower(10, 2));
    EXPECT_TRUE(Spent(flight, 4)) << kind;
    EXPECT_TRUE(shot.Position().x == 0 && shot.Position().z > 5) << kind;
  }
}

TEST_F(Projectiles, ABoomerangClimbsToItsTargetAndComesBack) {
  StartBattle("#");
  Dummy& target = Stand(Upper(0, 0));
  Dummy& thrower = Stand(Lower(-8, 0), MyConst::TagFriendlyForces);
  const NodeRef flight =
      Fire("HuntingBoomerang", Lower(-6, 0) + kUp, {.target = &target.node(), .shooter = &thrower.node()});
  const Node& boomerang = *flight;
  EXPECT_TRUE(Spent(flight, 5));
  EXPECT_EQ(target.hits, 1);
  EXPECT_LT(Distance(boomerang.Position(), thrower.node().Position()), 3);
}

TEST_F(Projectiles, ARollingBombRidesOverAWallAtItsOwnSpeed) {
  StartBattle(". > # w .");
  const Dummy& beyond = Stand(Lower(8, 0));
  const NodeRef bomb = Fire("RollingBomb", Lower(-6, 0), {.speed = 4});
  // This must not change the speed: 4 × 0.5 seconds still takes the bomb from -6 to -4.
  bomb->Get<MoveObject>()->Strengthen(10);
  RunFor(0.5f);
  EXPECT_NEAR(bomb->Position().x, -4, 0.2);
  EXPECT_TRUE(Spent(bomb, 4));
  EXPECT_EQ(beyond.hits, 1);
}

TEST_F(Projectiles, ARollingBombTurnsAtAWallAndOneBlastSetsOffTheNext) {
  StartBattle("#");
  const Dummy& left = Stand(Lower(-2, 8));
  const Dummy& right = Stand(Lower(-2, -8));
  EXPECT_TRUE(Spent(Fire("RollingBomb", Lower(-6, 0), {.speed = 5}), 5));
  // The bomb may turn either way along the wall, so just the sum is fixed.
  EXPECT_EQ(left.hits + right.hits, 1);

  const NodeRef struck = Fire("RollingBomb", Lower(8, 0));
  const NodeRef neighbour = Fire("RollingBomb", Lower(8, 2));
  // The neighbour is one cell away. Both must be gone as soon as this call returns, with no time
  // run in between.
  struck->Get<HP>()->ChangeHP(-1, MyConst::AttackType::Normal);
  EXPECT_FALSE(struck);
  EXPECT_FALSE(neighbour);
}

TEST_F(Projectiles, HitPointsOfARollingBombWithoutTheBombTakeAnyHitAndStand) {
  StartBattle();
  // Has the hit points of a bomb but no bomb behaviour to set off, so a hit must count and leave
  // the node standing.
  Node& dud = Make("behaviours: {RollerBombHP: , Body: {_shape: capsule, _center: [0, 0.95, 0], _size: [1, 1.7, 1]}}");
  Env().Enlist(dud, MyConst::TagEnemy);
  dud.SetPosition(Lower(0, 0));
  EXPECT_TRUE(Hurt(dud, 5));
  EXPECT_TRUE(Spent(Fire("RollingBomb", Lower(-4, 0)), 4));
  EXPECT_TRUE(dud.Active());
}

}  // namespace
}  // namespace tt
