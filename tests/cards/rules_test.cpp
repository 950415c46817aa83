/*
 * Pins down single rules of weapons and skills: falloff, line of fire, rate, freezing, pooling,
 * merging drones and monster guns. Scenes are built directly with `Stand` and `PutCard`, then time
 * is run and the counters of the scarecrow are read. Table values are overridden before the card
 * goes down, so the expected numbers follow from the test itself. Loops start a fresh battle for
 * each card where earlier shots could disturb the count.
 */
#include <set>

#include "card_test.h"
#include "cards/assist_ball.h"
#include "units/cone_blast.h"
#include "units/harm.h"

namespace tt {
namespace {

TEST_F(CardTest, AConeBlastWeakensWithDistanceAndSparesWhatIsBehindIt) {
  StartBattle();
  const struct {
    // With a base of 100 the damage here is 300 divided by the distance: 300 at 1, 100 at 3 and 50
    // at 6. At 7 the target is out of range. At −0.4 its body, 1.1 wide, still reaches past the
    // muzzle, yet it is spared.
    float ahead;
    int damage;
  } cases[] = {{1, 300}, {3, 100}, {6, 50}, {-0.4f, 0}, {7, 0}};
  for (const auto& [ahead, damage] : cases) {
    Scarecrow& enemy = Stand(Lower(ahead, 0));
    // One unit up is about the middle of the scarecrow, whose body spans heights 0.1 to 1.8.
    ConeBlast({Lower(0, 0) + kUp, kRight}, 100, {});
    EXPECT_EQ(enemy.damage, damage) << ahead;
    // Removed so that the next blast meets just its own target.
    enemy.node().SetActive(false);
  }
}

TEST_F(CardTest, WhatStandsInTheLineDecidesWhoIsHit) {
  // From the card eastward: a barricade or nothing, two enemies, a wall, and a third enemy.
  const struct {
    int id;
    bool barricade;
    std::array<bool, 3> hit;
  } cases[] = {
      {kTripodGun, false, {true, false, false}},
      {kTripodGun, true, {}},
      {kFieldCannon, true, {}},
      {kBombRoller, true, {}},
      {kSunLens, true, {true, true, false}},
      {kDynamite, false, {true, true, false}},
      {kDynamite, true, {}},
      {kLightningTower, false, {true, true, false}},
  };
  CardData::SetCardData(kDynamite, MyConst::CardData_SpecialValue, 6);
  // The third enemy is 10 units from the card, so a range of 12 covers it and the wall must be
  // what spares it.
  CardData::SetCardData(kLightningTower, MyConst::CardData_Range, 12);
  for (const auto& [id, barricade, hit] : cases) {
    // The single wall is the middle cell, between the second enemy at −2 and the third at 2.
    StartBattle("#");
    if (barricade) PutCard(kBarricade, Lower(-6, 0));
    const std::array enemies{&Stand(Lower(-4, 0)), &Stand(Lower(-2, 0)), &Stand(Lower(2, 0))};
    PutCard(id, Lower(-8, 0), kRight);
    RunFor(4);
    for (std::size_t i = 0; i < hit.size(); ++i) EXPECT_EQ(enemies[i]->hits > 0, hit[i]) << id << ", enemy " << i;
  }
}

TEST_F(CardTest, AGunKeepsItsRateAndHoldsFireWhileFrozen) {
  for (const int id : {kSentryGun, kTripodGun, kRicochet}) {
    StartBattle();
    CardData::SetCardData(id, MyConst::CardData_FiringRate, 2);
    const Scarecrow& enemy = Stand(Lower(4, 0));
    Node& gun = PutCard(id, Lower(0, 0), kRight);
    ASSERT_TRUE(RunUntil([&] { return enemy.hits == 1; }, 2));
    // At two shots a second, the four shots after the first come at 0.5, 1, 1.5 and 2 seconds. The
    // extra quarter second keeps the check away from the moment of a shot.
    RunFor(2.25f);
    EXPECT_EQ(enemy.hits, 5) << id;
    Freeze(gun, 5);
    // Stops half a second before the freeze ends, so not a single shot may have landed. The sixth
    // must follow soon after the thaw.
    RunFor(4.5f);
    EXPECT_EQ(enemy.hits, 5) << id;
    EXPECT_TRUE(RunUntil([&] { return enemy.hits == 6; }, 2)) << id;
  }
}

TEST_F(CardTest, TheRicochetSeesAndHitsRoundACorner) {
  StartBattle("#");
  // The straight diagonal runs from (−3, −4) to the south face of the wall at (0, −1), and from
  // there back down to the enemy at (3, −4).
  const Scarecrow& enemy = Stand(Lower(3, -4));
  PutCard(kRicochet, Lower(-3, -4), kRight + kForward);
  EXPECT_TRUE(RunUntil([&] { return enemy.hits > 0; }, 3));
}

// Its ball feels for enemies only now and then, so the table's speeds decide whether it skips one.
TEST_F(CardTest, TheRicochetAtItsFastestHitsInEveryCellOfItsLine) {
  // Rating 9 is the far end of the range in the table.
  CardData::SetCardData(kRicochet, MyConst::CardData_BulletSpeed,
                        *CardValues::Rated(kRicochet, 9).Float(MyConst::CardData_BulletSpeed));
  // A ball that feels at intervals can skip a target at one distance and catch it at another, so
  // each cell gets a run of its own.
  for (const float x : {2.f, 4.f, 6.f, 8.f, 10.f}) {
    StartBattle();
    const Scarecrow& enemy = Stand(Lower(x, 0));
    PutCard(kRicochet, Lower(0, 0), kRight);
    EXPECT_TRUE(RunUntil([&] { return enemy.hits > 0; }, 3)) << x;
  }
}

TEST_F(CardTest, InTestModeAGunHasTheLevelsValuesAndNotItsOwn) {
  for (const int id : {kSentryGun, kTripodGun, kRocketRail}) {
    StartBattle();
    Controller().SetDemoTest(true);
    // A decoy: if the gun read its own value, the damage would be 999.
    CardData::SetCardData(id, MyConst::CardData_Damage, 999);
    const Scarecrow& enemy = Stand(Lower(4, 0));
    PutCard(id, Lower(0, 0), kRight);
    ASSERT_TRUE(RunUntil([&] { return enemy.hits > 0; }, 3)) << id;
    EXPECT_EQ(enemy.damage, CardValues::Rated(id, Env().MonsterRating()).Int(MyConst::CardData_Damage)) << id;
  }
}

TEST_F(CardTest, AWallTrapWhoseMuzzleIsUpAgainstSceneryNeverFires) {
  StartBattle();
  const Scarecrow& enemy = Stand(Lower(2, 0));
  // A thin screen in the middle of the trap's cell, raised by one so that its two units of height
  // start at the floor.
  Node& scenery = Make("{layer: Env, behaviours: {Body: {_size: [0.2, 2, 2]}}}");
  scenery.SetPosition(Lower(0, 0) + kUp);
  PutCard(kFlameTrap, Lower(0, 0), kLeft);
  // The screen is gone before any time runs, and still the trap stays silent: what counts is the
  // moment at which it was put down. The second trap, placed without the screen, shows that the
  // screen was the cause.
  scenery.SetActive(false);
  EXPECT_FALSE(RunUntil([&] { return enemy.hits > 0; }, 2));
  PutCard(kFlameTrap, Lower(0, 0), kLeft);
  EXPECT_TRUE(RunUntil([&] { return enemy.hits > 0; }, 2));
}

TEST_F(CardTest, ALauncherThatComesBackLeavesAnothersMissileAlone) {
  for (const int id : {kMissileTurret, kSkyRocket, kRocketRail}) {
    StartBattle();
    Node& first = PutCard(id, Lower(0, 8));
    RunFor(1.5f);
    const Node* missile = &first.GetInTree<Bullet>()->node();
    // The launcher must take its loaded missile with it into the pool.
    ObjectPool::Unspawn(first);
    EXPECT_FALSE(missile->ActiveSelf());

    // The same missile flies for someone else while the launcher has a life too short to load one.
    const NodeRef flying = ObjectPool::Spawn(missile->GetName().Text(), "Prefabs/Pool/");
    // If the pool gave out another node, the check below would prove nothing.
    ASSERT_EQ(flying, missile);
    // A launcher that still remembered the missile of its last life would pull it out of play
    // here.
    ObjectPool::Unspawn(PutCard(id, Lower(0, 8)));
    EXPECT_TRUE(flying) << id;
  }
}

TEST_F(CardTest, AMineGoesOffOnceAndAFireZoneBurnsByTheClock) {
  StartBattle();
  CardData::SetCardData(kFireZone, MyConst::CardData_SpecialValue, 3);
  const Scarecrow& onMine = Stand(Lower(-8, 0));
  const Scarecrow& inFire = Stand(Lower(8, 0));
  const NodeRef mine = &PutCard(kFrostMine, Lower(-8, 0));
  const NodeRef zone = &PutCard(kFireZone, Lower(8, 0));
  RunFor(4);
  EXPECT_EQ(onMine.hits, 1);
  EXPECT_EQ(inFire.hits, 4);
  // Both references must be false, so neither card may outlast the 4 seconds.
  EXPECT_FALSE(mine || zone);
}

TEST_F(CardTest, DronesMergeOverAWalkingHostAndFromGradeTwoHealItUntilItIsWhole) {
  StartBattle();
  CardData::SetCardData(kSurveyor, MyConst::CardData_HP, 100);
  CardData::SetCardData(kDrone, MyConst::CardData_SpecialValue, 20);
  HP& host = AddBystander(Lower(-14, 0));
  // Gives back a reference that is already false if the new drone merged into the old one within
  // 1.2 seconds.
  const auto drop = [&] {
    const NodeRef drone = &PutCard(kDrone, host.node().Position());
    RunFor(1.2f);
    return drone;
  };
  OrderMove({0}, Lower(14, 0));
  const NodeRef first = drop();
  const AssistBall& drone = *first->Get<AssistBall>();
  Wound(host, 71);
  EXPECT_FALSE(drop());
  EXPECT_EQ(drone.Grade(), 2);
  EXPECT_EQ(drone.Weapon(), AssistBall::BulletType::Normal);
  // With 100 hit points in full, 71 is not low enough to start a heal, and 70 is. One helping of
  // 20 makes 90. The healing then goes on although 90 is above the starting mark, and stops at 100
  // rather than 110.
  RunFor(4);
  EXPECT_EQ(host.NowHP(), 71);
  Wound(host, 70);
  RunFor(1);
  EXPECT_EQ(host.NowHP(), 90);
  RunFor(10);
  EXPECT_EQ(host.NowHP(), 100);

  // Each further drone draws a gun, and every gun hurts.
  Scarecrow& enemy = Stand(host.node().Position() + 4.f * kForward);
  std::set<AssistBall::BulletType> tried;
  // The gun is drawn by chance, so there are up to 40 draws to meet all five.
  for (int draw = 0; draw < 40 && tried.size() < 5; ++draw) {
    drop();
    RunFor(0.5f);
    // Cleared after the merge, so that the hit waited for comes after the new gun was drawn.
    enemy.hits = 0;
    EXPECT_TRUE(RunUntil([&] { return enemy.hits > 0; }, 2));
    tried.insert(drone.Weapon());
  }
  EXPECT_EQ(tried.size(), 5);
  EXPECT_FALSE(tried.contains(AssistBall::BulletType::Normal));

  ObjectPool::Unspawn(*first);
  // The pool returns the same drone, which must be back at grade 1 with its first gun.
  ASSERT_EQ(drop(), &drone.node());
  EXPECT_EQ(drone.Grade(), 1);
  EXPECT_EQ(drone.Weapon(), AssistBall::BulletType::Normal);
}

TEST_F(CardTest, AMonstersGunsReadItsTwoWeaponsAndAWaveMonsterHasAFifth) {
  for (const bool enemy : {false, true}) {
    StartBattle();
    Scarecrow& target = Stand(Lower(0, -6));
    Env().Enlist(target.node(), enemy ? MyConst::TagFriendlyForces : MyConst::TagEnemy);
    Node& walker = enemy ? SpawnEnemy(kRocketWalker, Lower(0, 0)) : SpawnAlly(kRocketWalker, Lower(0, 0));
    // Without its legs the walker stays 6 units from the target.
    walker.Get<MoveObject>()->SetEnabled(false);
    std::set<int> blows;
    RunUntil(
        [&] {
          // A step counts if exactly one hit landed in it, so `damage` is the strength of a single
          // blow. The counters are cleared each time, and the constant false lets the sampling run
          // for the full 6 seconds.
          if (std::exchange(target.hits, 0) == 1) blows.insert(target.damage);
          target.damage = 0;
          return false;
        },
        6);
    // The fifth is a whole-number division: 52 would become 10.
    const auto blow = [&](int column) { return *CardData::GetInt(kRocketWalker, column) / (enemy ? 5 : 1); };
    EXPECT_EQ(blows, (std::set{blow(MyConst::CardData_Damage_1), blow(MyConst::CardData_Damage_2)}));
  }
}

}  // namespace
}  // namespace tt
