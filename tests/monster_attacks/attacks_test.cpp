/*
 * Puts one monster at a time into a small battle and checks when, where and how hard it strikes.
 * The tests share a pattern: StartBattle, targets from AddDummy or AddBystander, the attacker from
 * Post or a Spawn function, then RunUntil or RunFor to let time pass, and Lost to read the damage.
 * Post leaves the monster's MoveObject off, so tests that need the brain spawn the monster
 * directly or switch it on. Changes to a card through SetCardData come before the spawn that
 * should use them.
 */
#include "battle/monster_waves.h"
#include "monster_test.h"
#include "projectiles/bullet.h"

namespace tt {
namespace {

constexpr int kFirst = MyConst::CardData_Damage_1;
constexpr int kSecond = MyConst::CardData_Damage_2;

class Attacks : public MonsterTest {
 protected:
  /// What one hit of a wave monster's weapon takes.
  static int Share(std::string_view name, int column) { return Rated(name, column) / MyConst::AttMagnification; }
};

TEST_F(Attacks, EachWeaponAnswersATargetWhereItShouldWithItsOwnDamage) {
  struct Case {
    std::string_view monster;
    Vec3 target;
    /// Of the first hit; 0 when there must be none.
    int column;
    // For hits that take only a part of the card's damage, such as the general's at 10 units,
    // which takes half.
    int divisor = 1;
  };
  const Case cases[] = {
      {"Legionary", Lower(2, 0), kFirst},
      {"Legionary", Lower(4, 0), 0},
      {"Gladiator", Lower(2, 0), kFirst},
      {"Mummy", Lower(0, 2), 0},
      {"NetFighter", Lower(2, 0), kFirst},
      {"NetFighter", Lower(6, 0), kSecond},
      {"Minotaur", Lower(4, 0), kFirst},
      {"SunChampion", Lower(4, 0), 0},
      {"SunChampion", Lower(-4, 2), kSecond},
      {"Cobra", Lower(6, 0), kFirst},
      {"Cobra", Lower(6, 2), 0},
      {"JackalPriest", Lower(4, 4), kFirst},
      {"JackalPriest", Lower(0, 4), 0},
      {"JungleArcher", Lower(4, -4), kFirst},
      {"JungleArcher", Upper(4, 4), kFirst},
      {"MatchlockGunner", Lower(4, 4), kFirst},
      {"MatchlockGunner", Upper(4, -4), kFirst},
      {"MatchlockGunner", Lower(0, 4), 0},
      {"SpearThrower", Lower(6, 2), kFirst},
      {"BoomerangHunter", Lower(2, 0), kFirst},
      {"Ninja", Lower(4, 2), kFirst},
      {"Ninja", Lower(-4, 0), 0},
      {"Porcupine", Lower(-4, 0), kFirst},
      {"FrostSwordsman", Lower(6, 2), kSecond},
      {"FrostSwordsman", Lower(0, 2), kFirst},
      {"GlaiveGeneral", Lower(10, 0), kFirst, 2},
      {"GlaiveGeneral", Lower(4, 4), kSecond},
      {"GatlingRobot", Lower(-4, 2), kFirst},
      {"FrostTank", Lower(0, 6), kFirst},
      {"FrostTank", Upper(-4, -4), kFirst},
      {"HoverRobot", Upper(2, 0), kFirst},
      {"HoverRobot", Lower(6, 0), kSecond},
      {"Vulture", Lower(2, 0), 0},
      {"StiltSpider", Upper(2, 0), kSecond},
      {"StiltSpider", Lower(0, 0), kFirst},
      {"Vulture", Lower(0, 0), kFirst},
      {"BurstCrawler", Lower(-2, 0), kFirst},
      {"CometWarden", Lower(4, 4), kSecond},
      {"CometWarden", Lower(4, -4), 0},
      {"Dandelion", Lower(-4, 2), kFirst},
      {"RotorBlossom", Upper(0, -2), kFirst},
      {"FissionFlower", Lower(2, 0), kFirst},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.monster << " at " << c.target.x << ", " << c.target.y << ", " << c.target.z);
    StartBattle();
    const Node& target = AddDummy(c.target);
    Post(c.monster);
    // Stops at the first loss, so only one hit is measured. Where no hit is expected, the full 12
    // seconds pass and the loss must still be 0.
    RunUntil([&] { return Lost(target) > 0; }, 12);
    EXPECT_EQ(Lost(target), c.column == 0 ? 0 : Share(c.monster, c.column) / c.divisor);
  }
}

// A shot passes through a body that it starts in, so no model's muzzle may reach into the next cell.
TEST_F(Attacks, EveryMonsterHurtsTheWidestCardRightInFrontOfIt) {
  constexpr int kShieldDome = 28;
  // The toad waits for its brain, and the others never look at a card.
  constexpr std::string_view kExcused[] = {"GoldToad", "SpearThrower", "BombFlower", "Vulture"};
  // Plenty of health, so that the card is still there to be examined after a strong first hit.
  CardData::SetCardData(kShieldDome, MyConst::CardData_HP, kPlenty);
  for (int id = CardData::kFirstMonsterId; id <= CardData::kLastMonsterId; ++id) {
    const std::string name = CardData::EnglishName(id);
    if (std::ranges::count(kExcused, name) > 0) continue;
    StartBattle();
    // WaveEntry takes the monster's id, so the place of the card depends on who attacks it.
    const Node& dome = PutCard(kShieldDome, WaveEntry(id, Lower(2, 0)));
    Post(name);
    EXPECT_TRUE(RunUntil([&] { return Lost(dome) > 0; }, 12)) << name;
  }
}

TEST_F(Attacks, ABurstHasItsCountAndTheCooldownBeginsWhenItEnds) {
  const struct {
    std::string_view monster;
    Vec3 target;
    int shots;
    float seconds;  // From its first shot to the start of the cooldown.
  } cases[] = {
      {"JungleArcher", Lower(4, 0), 2, 0.6f}, {"Porcupine", Lower(4, 0), 3, 0.45f}, {"Vulture", Lower(0, 0), 3, 0.4f}};
  for (const auto& [monster, cell, shots, seconds] : cases) {
    SCOPED_TRACE(monster);
    StartBattle();
    const Node& target = AddDummy(cell);
    Post(monster);
    // The cooldown in seconds, from the rated shots per second.
    const float interval =
        1 / *CardValues::Rated(Id(monster), Env().MonsterRating()).Float(MyConst::CardData_FiringRate_1);
    ASSERT_TRUE(RunUntil([&] { return Lost(target) > 0; }, 5));
    // Counted from the first hit, the next burst is due after `seconds + interval`. This stops 0.1
    // before that, when the whole first burst must have landed and nothing more.
    RunFor(seconds + interval - 0.1f);
    EXPECT_EQ(Lost(target), shots * Share(monster, kFirst));
    // Now 0.12 past the start of the second burst, so exactly one more shot has landed.
    RunFor(0.22f);
    EXPECT_EQ(Lost(target), (shots + 1) * Share(monster, kFirst));
  }
}

TEST_F(Attacks, BlowsKeepTheCardsRateAndStopWhileFrozen) {
  StartBattle();
  const int id = Id("Legionary");
  // With a damage of 1, the loss of the target counts the blows. The rate of 2 makes one blow
  // every half second.
  CardData::SetCardData(id, kFirst, 1);
  CardData::SetCardData(id, MyConst::CardData_FiringRate_1, 2.f);
  Node& legionary = Rooted(SpawnAlly(id, Lower(0, 0), kRight));
  const Node& target = Rooted(SpawnBoss(Id("Mummy"), Lower(2, 0), kRight));
  // Five blows span 2 seconds, and the other 0.3 are for the first one to land; a sixth would need
  // 2.5.
  RunFor(2.3f);
  EXPECT_EQ(Lost(target), 5);
  Freeze(legionary, 5);
  // Still within the 5 seconds of the freeze.
  RunFor(4.5f);
  EXPECT_EQ(Lost(target), 5);
  // The freeze ends 0.5 into this stretch, which leaves 0.6 seconds, enough for one blow.
  RunFor(1.1f);
  EXPECT_EQ(Lost(target), 6);
}

TEST_F(Attacks, AGunHoldsItsFireBehindItsOwnSide) {
  StartBattle();
  const Node& target = AddDummy(Lower(6, 0));
  // An enemy like the scout itself, standing between it and its target.
  Node& inTheWay = Rooted(SpawnEnemy(Id("Mummy"), Lower(2, 0)));
  Post("MoonScout");
  EXPECT_FALSE(RunUntil([] { return Flying("RayBolt") > 0; }, 3));
  Kill(inTheWay);
  // Shows that the scout held back only because of its comrade, and not because the target was out
  // of reach.
  EXPECT_TRUE(RunUntil([&] { return Lost(target) > 0; }, 2));
}

TEST_F(Attacks, TheSpearIsLobbedOverAWallAndIsBackInHandForTheNextLife) {
  // The wall stands between the thrower and the target, so a level throw would hit it.
  StartBattle(". . . # .");
  const Node& target = AddDummy(Lower(6, 0));
  Node& thrower = Post("SpearThrower");
  const Node& spear = *thrower.Find("Spear");
  // The spear in the hand is hidden while its flying twin is on the way.
  ASSERT_TRUE(RunUntil([&] { return !spear.ActiveSelf(); }, 2));
  EXPECT_EQ(Flying("Spear"), 1);
  EXPECT_EQ(Flying("Javelin"), 0);
  Kill(thrower);
  // The thrower's node is used again for a later monster, which must not start with an empty hand.
  EXPECT_TRUE(spear.ActiveSelf());
  // The spear in the air still strikes after its thrower has died.
  EXPECT_TRUE(RunUntil([&] { return Lost(target) > 0; }, 4));
}

TEST_F(Attacks, TheTankSettlesOnATargetAcrossTheSeamOfItsAngles) {
  // Straight to the side and a little to either side of that, where the tank's angle can jump by a
  // full turn. A turret that took the jump for a real distance would swing round instead of firing
  // in time.
  for (const float x : {-0.05f, 0.f, 0.05f}) {
    StartBattle();
    AddDummy(Lower(x, 6) + 0.1f * kUp);
    Post("FrostTank");
    EXPECT_TRUE(RunUntil([] { return Flying("FrostShell") > 0; }, 1.5f)) << x;
  }
}

TEST_F(Attacks, TheCorpseRaisesAMonsterThatItKillsOnItsOwnSide) {
  // The victim stands on the stair, where a monster cannot be raised, so the risen one has to
  // appear on a free cell beside it.
  StartBattle(". . . > #");
  // A NodeRef can be asked whether its node still exists, which a plain reference cannot.
  const NodeRef victim = &AddDummy(Lower(2, 0) + kUp * 0.2f, 1, "Boar");
  const Node& corpse = Post("HoppingCorpse");
  ASSERT_TRUE(RunUntil([&] { return !victim; }, 1));

  // The corpse and the one it raised, which was added last.
  ASSERT_EQ(Env().LiveMonster_E.size(), 2u);
  const Node& risen = *Env().LiveMonster_E.back();
  EXPECT_EQ(risen.Get<HP>()->ID(), Id("Boar"));
  EXPECT_EQ(risen.Tag(), corpse.Tag());
  EXPECT_LT(Distance(risen.Position(), Lower(2, 2)), 0.1f) << "it fell on a stair";
  // The risen boar has the health of a wave monster, not what was left of the victim.
  EXPECT_EQ(risen.Get<HP>()->NowHP(), Share("Boar", MyConst::CardData_HP));
  // The risen monster counts for the wave, so it has to be beaten too.
  EXPECT_EQ(Env().Waves().LeftMonsterCount(), 2);
  EXPECT_TRUE(Env().LiveMonster_F.empty());
}

TEST_F(Attacks, AnEnemyCorpseStrikesWithHalfOfItsCardsDamage) {
  StartBattle();
  const Node& target = AddBystander(Lower(2, 0));
  Post("HoppingCorpse");
  RunFor(0.2f);
  // This is two and a half times the usual share of a wave monster.
  EXPECT_EQ(Lost(target), Share("HoppingCorpse", kFirst) * 5 / 2);
}

TEST_F(Attacks, ThePlayersCorpseRaisesOnlyWhileItsSideIsSmall) {
  // With three on the side the victim rises and makes it four; with four already there it stays
  // dead. Both end with four.
  for (const std::size_t side : {3u, 4u}) {
    StartBattle();
    // Kills the Mummy with one blow, so that it falls within the second allowed below.
    CardData::SetCardData(Id("HoppingCorpse"), kFirst, kPlenty);
    Rooted(SpawnAlly(Id("HoppingCorpse"), Lower(0, 0), kRight));
    while (Env().LiveMonster_F.size() < side) AddDummy(Lower(-8, 8));
    const NodeRef victim = &Rooted(SpawnEnemy(Id("Mummy"), Lower(2, 0)));
    ASSERT_TRUE(RunUntil([&] { return !victim; }, 1));
    EXPECT_EQ(Env().LiveMonster_F.size(), 4u);
  }
}

TEST_F(Attacks, ASeedlingGrowsUpIsNotCountedAndDoesNotRise) {
  StartBattle();
  Node& flower = SpawnEnemy(Id("FissionFlower"), Lower(0, 0));
  ASSERT_TRUE(RunUntil([] { return Env()._FissionCount_E == 1; }, 7));
  // With the flower gone, the seedling is the first and only enemy in the list.
  Kill(flower);
  const NodeRef seedling = &Rooted(*Env().LiveMonster_E.at(0));
  CardData::SetCardData(Id("HoppingCorpse"), kFirst, kPlenty);
  Rooted(SpawnAlly(Id("HoppingCorpse"), seedling->Position() + 2.f * kLeft, kRight));
  ASSERT_TRUE(RunUntil([&] { return !seedling; }, 1));
  // Only the corpse is there, so the seedling was not raised.
  EXPECT_EQ(Env().LiveMonster_F.size(), 1u);
  EXPECT_TRUE(Env().LiveMonster_E.empty());
  // Neither the dead flower nor its seedling may hold up the end of the wave.
  EXPECT_EQ(Env().Waves().LeftMonsterCount(), 0);
}

TEST_F(Attacks, AnAttackerThatItsVictimsBurstKillsStopsThere) {
  for (const std::string_view name : {"HoppingCorpse", "Pharaoh", "FrostSwordsman", "GlaiveGeneral", "RotorBlossom"}) {
    SCOPED_TRACE(name);
    StartBattle();
    // The burst of the dying crawler is strong enough to kill any of the attackers.
    CardData::SetCardData(Id("BurstCrawler"), kSecond, kPlenty);
    AddDummy(WaveEntry(Id(name), Lower(2, 0)), 1, "BurstCrawler");
    // Another target that the attacker would go on to hit if its attack continued after its death.
    // The Pharaoh's stands nearer, within the reach of his curse.
    const Node& next = AddDummy(Lower(name == "Pharaoh" ? -4 : -12, 0));
    const NodeRef attacker = &Post(name);
    ASSERT_TRUE(RunUntil([&] { return !attacker; }, 3));
    EXPECT_EQ(Lost(next), 0);
    // These are the shots that would follow the blow if the dead attacker carried on.
    EXPECT_EQ(Flying("IceGust") + Flying("GlaiveWave") + Flying("SwellingPod"), 0);
    // The attacker is dead, and the corpse has raised nobody.
    EXPECT_TRUE(Env().LiveMonster_E.empty());
  }
}

TEST_F(Attacks, TheSamuraiTurnsBackShotsFromTheFrontOnly) {
  StartBattle();
  Node& samurai = Post("Samurai");
  // Fires a slug at the samurai from 1.5 units away on the given side. It is aimed at enemies, so
  // it can hurt the gunner only if the samurai turns it back and changes its target.
  const auto shootFrom = [](Vec3 side) {
    Bullet::Launch(Pooled("Slug"), Lower(0, 0) + kUp + 1.5f * side, LookRotation(-side),
                   {.damage = 12, .targetTag = MyConst::TagEnemy});
    RunFor(0.5f);
  };
  const Node& gunner = AddDummy(Lower(3, 0));
  shootFrom(kRight);
  EXPECT_EQ(Lost(samurai), 0);
  EXPECT_EQ(Lost(gunner), 12);
  shootFrom(kLeft);
  // From behind, the shot goes home, and the gunner has nothing new to fear from it.
  EXPECT_EQ(Lost(samurai), 12);
  Freeze(samurai, 5);
  shootFrom(kRight);
  // The two losses already add up to 12 + 12 before this shot, so while frozen the samurai neither
  // suffers from it nor sends it back.
  EXPECT_EQ(Lost(samurai) + Lost(gunner), 24);
}

TEST_F(Attacks, ThePharaohCursesAndTheVineShootsEveryoneInSight) {
  for (const std::string_view name : {"Pharaoh", "StingerVine"}) {
    StartBattle(". . . # .");
    const Node* seen[] = {&AddDummy(Lower(-4, 0)), &AddDummy(Lower(0, 4)), &AddDummy(Lower(0, -4))};
    // Behind the wall, and so out of sight although it is as near as the others.
    const Node& sheltered = AddDummy(Lower(4, 0));
    Post(name);
    RunFor(1);
    for (const Node* victim : seen) {
      EXPECT_EQ(Lost(*victim), Share(name, kFirst)) << name;
      const MoveObject& legs = *victim->Get<MoveObject>();
      // Both attackers do damage, but only the curse slows its victims down.
      EXPECT_EQ(legs.MoveSpeed() < legs.BaseSpeed(), name == "Pharaoh");
    }
    EXPECT_EQ(Lost(sheltered), 0) << name;
  }
}

TEST_F(Attacks, AnEnemyPriestHealsHimselfAndThreeOthersAndThePlayersHealsAll) {
  constexpr int kWound = 20;
  for (const bool enemy : {true, false}) {
    StartBattle();
    // A function pointer carries no default arguments, so the direction has to be given in the
    // calls below.
    const auto spawn = enemy ? SpawnEnemy : SpawnAlly;
    // The priest comes first, since `side.front()` is checked on its own below.
    std::vector<Node*> side{&Rooted(spawn(Id("JackalPriest"), Lower(0, 0), kBack))};
    while (side.size() < 6) side.push_back(&Rooted(spawn(Id("Minotaur"), Lower(12, 12), kBack)));
    if (!enemy) side.push_back(&AddBystander(Lower(-12, -12)));
    // Everyone is wounded equally, so whoever has lost less than this afterwards was healed.
    for (Node* unit : side) Hurt(*unit, kWound);
    RunFor(1.1f);
    EXPECT_LT(Lost(*side.front()), kWound);
    // The enemy priest heals 4 of 6. On the player's side the bystander in the far corner makes it
    // 7, and all of them are healed.
    EXPECT_EQ(std::ranges::count_if(side, [](const Node* unit) { return Lost(*unit) < kWound; }), enemy ? 4 : 7);
  }
}

TEST_F(Attacks, TheToadsTongueStrikesOnTheWayOutAndBack) {
  StartBattle();
  const Node& target = AddDummy(Lower(4, 0));
  const Node& tongue = *SpawnEnemy(Id("GoldToad"), Lower(0, 0), kRight).Find("Tongue");
  ASSERT_TRUE(RunUntil([&] { return tongue.Active(); }, 3));
  // Waits until the tongue is back in, so that both of its strikes are over before they are
  // counted.
  ASSERT_TRUE(RunUntil([&] { return !tongue.Active(); }, 2));
  EXPECT_EQ(Lost(target), 2 * Share("GoldToad", kFirst));
}

TEST_F(Attacks, TheHuntersBrainThrowsHisBoomerangAtAFarTarget) {
  StartBattle();
  const Node& target = AddBystander(Lower(6, 0));
  Node& hunter = Post("BoomerangHunter");
  // With the brain off, the boomerang must stay in his hand although the target is in reach.
  EXPECT_FALSE(RunUntil([] { return Flying("HuntingBoomerang") > 0; }, 2));
  hunter.Get<MoveObject>()->SetEnabled(true);
  ASSERT_TRUE(RunUntil([&] { return Lost(target) > 0; }, 3));
  EXPECT_EQ(Lost(target), Share("BoomerangHunter", kSecond));
  // He throws from where he stands and does not walk up to the target first.
  EXPECT_EQ(hunter.Position(), Lower(0, 0));
}

TEST_F(Attacks, TheLionRollsOnceItSeesATargetAndThenBitesAgain) {
  StartBattle();
  const Node& lion = SpawnEnemy(Id("StoneLion"), Lower(0, 0), kRight);
  const MoveObject& legs = *lion.Get<MoveObject>();
  // With nobody in sight, the lion must not start to roll.
  RunFor(2);
  EXPECT_EQ(legs.MoveSpeed(), legs.BaseSpeed());

  const Node& target = AddBystander(Lower(4, 0));
  // Returns what the next hit takes, or 0 if none lands within 8 seconds, which then fails the
  // comparison.
  const auto nextHit = [&] {
    const int before = Lost(target);
    RunUntil([&] { return Lost(target) > before; }, 8);
    return Lost(target) - before;
  };
  EXPECT_EQ(nextHit(), Share("StoneLion", kSecond));
  // Still rolling after the hit, which shows in the extra speed.
  EXPECT_EQ(legs.MoveSpeed(), legs.BaseSpeed() + 1);
  // The roll ends by itself, and the speed falls back to the base.
  ASSERT_TRUE(RunUntil([&] { return legs.MoveSpeed() == legs.BaseSpeed(); }, 16));
  EXPECT_EQ(nextHit(), Share("StoneLion", kFirst));
}

TEST_F(Attacks, TheMinesOfTheRobotAndTheNinjaHurtWhoeverStepsOnThem) {
  const std::pair<std::string_view, std::string_view> layers[] = {{"MineLayer", "RobotMine"}, {"Ninja", "Caltrops"}};
  for (const auto& [name, mine] : layers) {
    SCOPED_TRACE(name);
    StartBattle();
    // Gives the layer somebody to act against, closer for the ninja than for the robot.
    AddBystander(Lower(name == "Ninja" ? 4 : 16, 0));
    Node& layer = SpawnEnemy(Id(name), Lower(0, 0), kRight);
    ASSERT_TRUE(RunUntil([kind = mine] { return Flying(kind) > 0; }, 12));
    // The mine has to work without its layer, and no other weapon can add to the damage measured
    // below.
    Kill(layer);
    // Puts the walker right on the mine that is out, wherever it was laid.
    const Node& walker = AddDummy(Out(Env()._BulletPool, mine).at(0)->Position());
    RunFor(1);
    EXPECT_EQ(Lost(walker), Share(name, kSecond));
  }
}

}  // namespace
}  // namespace tt
