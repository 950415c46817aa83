/*
 * Puts units made from small templates into a battle and checks what happens to them: cold, fire,
 * defence, death, the cells that cards close and the targets that finders choose. The fixture
 * first fixes hit points and ranges for one card and one monster, then Unit writes a template,
 * spawns it through the object pool and activates it. TestAttack stands where a real attack would
 * and records what a finder hands over, and TestHP counts deaths. Time moves on through RunFor, so
 * the order of hits and waits in a test is part of what it checks.
 */
#include <limits>

#include "engine/describe.h"
#include "engine/physics.h"
#include "engine/widgets/controls.h"
#include "support/battle_test.h"
#include "units/attack.h"
#include "units/card_object.h"
#include "units/harm.h"
#include "units/unit_look.h"

namespace tt {
namespace {

constexpr int kCard = 3;
constexpr int kMonster = 101;

/// An attack that only listens to its finder.
class TestAttack final : public Attack {
  TT_BEHAVIOUR(TestAttack, Attack);

 public:
  void SetTagetObject(Node* target) override { reports.push_back(target); }
  void SetTagetObjects(const std::vector<NodeRef>& targets) override { counts.push_back(targets.size()); }

  // A null entry means that the finder called its target off.
  std::vector<Node*> reports;
  // For finders of many, just the size of each report is kept, and 0 means called off.
  std::vector<std::size_t> counts;
};
TT_DESCRIBE(TestAttack) {}

/// Hit points that take defence and fire, and count their deaths.
class TestHP final : public HP {
  TT_BEHAVIOUR(TestHP, HP);

 public:
  // Modified applies defence and fire first, and TakeChange then reports whether this change
  // killed. A second death for one life would show up as 2.
  void ChangeHP(int change, MyConst::AttackType type) override { deaths += TakeChange(Modified(change, type)) ? 1 : 0; }

  int deaths = 0;
};
TT_DESCRIBE(TestHP) {}

class CombatTest : public BattleTest {
 protected:
  void SetUp() override {
    // Later figures rest on these 1000 hit points: a loss of 250, for example, leaves the bar at
    // 0.75.
    for (const int id : {kCard, kMonster}) CardData::SetCardData(id, MyConst::CardData_HP, 1000);
    CardData::SetCardData(kCard, MyConst::CardData_Range, 7);
    CardData::SetCardData(kMonster, MyConst::CardDtat_InductionScope, 7);
  }

  /// An activated unit from the pool, of a template written here.
  Node& Unit(const std::string& base, const std::string& behaviours, Vec3 cell, Vec3 facing = kRight) {
    const std::string name = "Unit" + std::to_string(++_made);
    // The asset is kept in _templates, so it stays provided for as long as the fixture lives.
    _templates.push_back(std::make_unique<ProvidedAsset>(
        "CombatTest/" + name + ".yaml", "extends: bases/" + base + "\nbehaviours: {" + behaviours + "}"));
    Node& unit = *ObjectPool::Spawn(name, "CombatTest/");
    unit.SetPosition(cell);
    unit.Face(facing);
    // A card is activated by being placed, in three calls that follow this order. Anything else
    // starts acting on the ActionBegin message.
    if (base == "BlockingCard") {
      auto& card = *unit.Get<CardObject>();
      card.SetPosBegin(kCard);
      card.SetCardPosFinish();
      card.SetCardFinish();
    } else {
      unit.Send(MyConst::ActionBegin, kMonster);
    }
    return unit;
  }
  static std::string Finder(const std::string& kind, const std::string& fields = "") {
    // Both behaviours go on one node, and _attackWeaponScript names the TestAttack that the finder
    // reports to.
    return "TestAttack: {}, " + kind + ": {_attackWeaponScript: TestAttack, " + fields + "}";
  }
  static bool Wears(const Node& unit, std::string_view effect) { return unit.Find(effect) != nullptr; }

 private:
  static inline int _made = 0;  // A loaded template is kept, so no name may come twice.
  std::vector<std::unique_ptr<ProvidedAsset>> _templates;
};

TEST_F(CombatTest, ColdBuildsUpFreezesAndThaws) {
  StartBattle();
  Node& unit = Unit("Monster", "TestAttack: {}", Lower(0, 0));
  const Attack& attack = *unit.Get<Attack>();
  Freeze(unit, 4);
  RunFor(5.1f);
  Freeze(unit, 4);
  EXPECT_TRUE(attack.CanFire()) << "the first four degrees wore off";
  // With no time between them, 4, 2 and 10 degrees add up and freeze the unit. The freeze still
  // holds after 5.9 seconds and is gone by 6.1.
  Freeze(unit, 2);
  Freeze(unit, 10);
  RunFor(5.9f);
  EXPECT_TRUE(!attack.CanFire() && Wears(unit, "SnowBall"));
  RunFor(0.2f);
  EXPECT_TRUE(attack.CanFire() && !Wears(unit, "SnowBall"));

  // Activated as a boss, the same unit takes 20 degrees to freeze: 19 are not enough and one more
  // is.
  unit.Send(MyConst::ActionBegin_Boss, kMonster);
  Freeze(unit, 19);
  EXPECT_TRUE(attack.CanFire());
  Freeze(unit, 1);
  EXPECT_FALSE(attack.CanFire());
}

TEST_F(CombatTest, DefenceCutsAHitAndFireRaisesIt) {
  StartBattle();
  Node& unit = Unit("Monster", "TestHP: {}", Lower(0, 0));
  auto& hp = *unit.Get<TestHP>();
  const auto loss = [&](int damage, MyConst::AttackType type) {
    const int before = hp.NowHP();
    Hurt(unit, damage, type);
    return before - hp.NowHP();
  };
  using enum MyConst::AttackType;
  // Each flame raises the fire grade for the next one, so equal hits of 10 cost more and more
  // until the fifth reaches the top, at two and a half times the damage.
  for (const int expected : {10, 12, 15, 20, 25, 25}) {
    EXPECT_EQ(loss(10, Flame), expected);
    RunFor(1.05f);
  }
  // The higher grade, 5, is kept together with the longer time, 4 seconds. It halves a hit: the
  // burning 25 becomes 12, and a plain 10 becomes 5 once the fire is out. After 4.1 seconds the
  // full 10 is lost again.
  hp.DefenseStrengthen(5, 1);
  hp.DefenseStrengthen(3, 4);
  EXPECT_EQ(loss(10, Flame), 12);
  // Defence never brings this blow of 1 down to nothing.
  EXPECT_EQ(loss(1, Normal), 1);
  RunFor(2.6f);
  EXPECT_EQ(loss(10, Flame), 5) << "the fire is out, and the higher grade has the longer time";
  RunFor(1.5f);
  EXPECT_EQ(loss(10, Normal), 10);
  EXPECT_EQ(loss(-50, Normal), 0) << "a blow never heals";

  // The second blow and the heal both reach a unit that is already dead, so they may neither count
  // another death nor raise it from 0.
  Hurt(unit, 5000);
  Hurt(unit, 5000);
  hp.AddRatioHP(50);
  EXPECT_EQ(hp.deaths, 1);
  EXPECT_EQ(hp.NowHP(), 0);
}

TEST_F(CombatTest, NoChangeTakesHitPointsPastZeroOrTheMaximumOrKillsTwice) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  constexpr int kNoDefence = -1;
  using enum MyConst::AttackType;
  // Every case starts from 900 of 1000 hit points. A heal of kMost - 899 would therefore sum to
  // one past the largest int, and kMost - 900 exactly to it; both must end at 1000. The least int
  // has no positive counterpart, so merely negating it would overflow.
  const struct {
    const char* what;
    int change;
    bool share;  // given to `AddRatioHP`, as a percentage
    MyConst::AttackType type;
    int defence;
    // At two and a half times, a flame of -1,000,000,000 becomes -2,500,000,000, below the least
    // int of -2,147,483,648.
    bool burning;  // at the top fire grade
    int left;
  } cases[] = {
      {"the largest heal", kMost, false, Normal, kNoDefence, false, 1000},
      {"a heal just past the largest int", kMost - 899, false, Normal, kNoDefence, false, 1000},
      {"a heal to the largest int", kMost - 900, false, Normal, kNoDefence, false, 1000},
      {"the largest share", kMost, true, Normal, kNoDefence, false, 1000},
      {"the least share", kLeast, true, Normal, kNoDefence, false, 0},
      {"the least hit", kLeast, false, Normal, kNoDefence, false, 0},
      {"the largest blow", -kMost, false, Normal, kNoDefence, false, 0},
      {"the least hit through defence", kLeast, false, Normal, 3, false, 0},
      {"the least flame at the top fire grade", kLeast, false, Flame, kNoDefence, true, 0},
      {"a flame that the fire grade takes past the least int", -1'000'000'000, false, Flame, kNoDefence, true, 0},
      {"the least flame through defence and fire", kLeast, false, Flame, 0, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StartBattle();
    Node& unit = Unit("Monster", "TestHP: {}", Lower(0, 0));
    auto& hp = *unit.Get<TestHP>();
    Hurt(unit, 100);
    if (c.defence != kNoDefence) hp.DefenseStrengthen(c.defence, 60);
    // Four flames, each followed by a little over a second, bring the fire to its top grade, so
    // the change under test meets the full factor.
    for (int flame = 0; c.burning && flame < 4; ++flame) {
      Hurt(unit, 1, Flame);
      RunFor(1.05f);
    }
    // The change is applied twice and followed by the largest heal, so a killing one is repeated
    // on a dead unit, which must die once and stay at 0.
    for (int time = 0; time < 2; ++time) c.share ? hp.AddRatioHP(c.change) : hp.ChangeHP(c.change, c.type);
    hp.ChangeHP(kMost, Normal);
    EXPECT_EQ(hp.NowHP(), c.left);
    EXPECT_EQ(hp.deaths, c.left == 0 ? 1 : 0);
  }
}

TEST_F(CombatTest, NothingOfOneLifeReachesTheNext) {
  StartBattle();
  Node& unit = Unit("Monster", "TestHP: {}, TestAttack: {}", Lower(0, 0));
  auto& hp = *unit.Get<HP>();
  const auto afflict = [&] {
    Freeze(unit, 20);
    hp.DefenseStrengthen(9, 30);
    Hurt(unit, 10, MyConst::AttackType::Flame);
  };
  afflict();
  unit.Send(Name("OnUnspawn"));
  ObjectPool::Unspawn(unit);
  // The unit is in the pool now, and what strikes it there must not wait for its next life.
  afflict();
  EXPECT_TRUE(Env().LiveMonster_E.empty());
  EXPECT_EQ(hp.Share(), 0);

  // The test means something only if the pool returns the very same node, with whatever was left
  // on it.
  ASSERT_EQ(ObjectPool::Spawn(unit.GetName().Text(), "CombatTest/"), &unit);
  unit.Send(MyConst::ActionBegin, kMonster);
  // Leftover cold of 20 would turn this one degree into a freeze, and leftover defence would make
  // the hit cost less than 100.
  Freeze(unit, 1);
  Hurt(unit, 100);
  EXPECT_TRUE(unit.Get<Attack>()->CanFire());
  EXPECT_EQ(hp.NowHP(), 900);
  for (const char* effect : {"SnowBall", "DefenseBall", "Burn_Hit"}) EXPECT_FALSE(Wears(unit, effect)) << effect;
  EXPECT_EQ(Env()._UIPool->GetAllInTree<HitPointBar>().size(), 1u);
}

TEST_F(CombatTest, ACardHoldsItsCellUntilItFallsAndShowsItsBarWhileDamaged) {
  StartBattle();
  const Vec3 cell = Lower(0, 0);
  // Cells are 2 apart, so the straight way has three points, at -2, 0 and 2. More than three means
  // a detour round the cell.
  const auto closed = [&] { return TheWorld().paths().Search(Lower(-2, 0), Lower(2, 0), {}).size() > 3; };
  Node& card = Unit("BlockingCard", "", cell);
  const Bar& bar = *Env()._UIPool->GetInTree<Bar>();
  EXPECT_TRUE(closed() && Controller().CheckCardSeatPos(cell));
  EXPECT_FALSE(bar.Live());
  // A flame costs a card hit points but does not set it alight.
  Hurt(card, 250, MyConst::AttackType::Flame);
  EXPECT_TRUE(bar.Live() && !card.Get<HP>()->IsBurning());
  EXPECT_FLOAT_EQ(bar.GetValue(), 0.75f);
  card.Get<HP>()->AddRatioHP(90);
  EXPECT_FALSE(bar.Live());

  // The cover stands in the same cell without claiming the seat. When the first card falls the
  // seat is free at once, but the cell stays closed to walkers until the cover falls too.
  Node& cover = Unit("BlockingCard", "CardObject: {_IsSeatPos: false}", cell);
  Hurt(card, 1000);
  EXPECT_FALSE(card.ActiveSelf() || Controller().CheckCardSeatPos(cell));
  EXPECT_TRUE(closed()) << "the cover still stands there";
  Hurt(cover, 1000);
  EXPECT_FALSE(closed());
}

TEST_F(CombatTest, ATowerClosesTheSlabOverItWhileItOrACardUpThereStands) {
  StartBattle("# o #");
  // When the far side cannot be reached, the path ends somewhere short of it, so its last point
  // tells.
  const auto closed = [] { return TheWorld().paths().Search(Upper(-2, 0), Upper(2, 0), {}).back() != Upper(2, 0); };
  const auto tower = [&]() -> Node& {
    return Unit("BlockingCard", "CardObject: {_cardPlaceType: Overhead, _isObstruct: false}", Lower(0, 0));
  };
  Node& first = tower();
  EXPECT_TRUE(closed());
  Hurt(first, 1000);
  EXPECT_FALSE(closed());

  Node& second = tower();
  // A card on the slab itself now closes it as well, so the fall of the tower below must not open
  // it.
  Unit("BlockingCard", "", Upper(0, 0));
  Hurt(second, 1000);
  EXPECT_TRUE(closed());
}

TEST_F(CombatTest, OnlyThePlayersToadLooksForPickups) {
  for (const Name side : {MyConst::TagFriendlyForces, MyConst::TagEnemy}) {
    StartBattle();
    Node& coin = Make("layer: Reward\nposition: [4, -1, 0]\nbehaviours: {Body: {_trigger: true}}");
    Node& toad = Unit("Monster", Finder("GoldToadVision"), Lower(0, 0));
    Env().Enlist(toad, side);
    // ActionBegin is sent again because Unit had already sent it before the toad changed sides.
    toad.Send(MyConst::ActionBegin, kMonster);
    RunFor(1);
    EXPECT_EQ(std::ranges::count(toad.Get<TestAttack>()->reports, &coin), side == MyConst::TagEnemy ? 0 : 1);
  }
}

TEST_F(CombatTest, ACardThatIsPutBackHasItsBodyAndItsEffectsForItsNextUse) {
  constexpr int kDynamite = 24;
  StartLevel({}, {.weapons = {kDynamite}}, ".");
  _player.Tap("Weapon1");
  ASSERT_NE(Controller().HeldCard(), nullptr);
  const Node& card = Controller().HeldCard()->node();
  // Gives the state of the body and of the fuse. Both are off while the card is held and must be
  // on again once the second tap has put it back.
  const auto switchedOn = [&] { return std::pair(card.Get<Body>()->Enabled(), card.Find("Fuse")->ActiveSelf()); };
  EXPECT_EQ(switchedOn(), std::pair(false, false));
  _player.Tap("Weapon1");
  EXPECT_EQ(switchedOn(), std::pair(true, true));
}

TEST_F(CombatTest, EachFinderSeesByItsOwnRules) {
  // The values double as indices into the found array below, so both must keep the same order.
  enum Found { Nothing, Card, BehindWall, Upstairs };
  const struct {
    const char* kind;
    const char* fields;
    Found found;
  } cases[] = {
      {"VisionMonster_Zs", "", Nothing},
      {"VisionMonster_Zs", "_CanSeeTurret: true", Card},
      {"VisionMonster_Zs", "_HighLowLayer: false", Upstairs},
      {"VisionMonster_Zs2", "", BehindWall},
      {"GoldToadVision", "", Upstairs},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.fields);
    StartBattle(". . #");
    // All three stand within the monster's scope of 7, so what is missed is missed because of its
    // kind, the wall or the floor, and not for being too far away.
    Node* const found[] = {nullptr, &Unit("BlockingCard", "", Lower(-6, 0)), &Unit("Unit", "", Lower(4, 0)),
                           &Unit("Unit", "", Upper(0, 2))};
    const auto& attack = *Unit("Monster", Finder(c.kind, c.fields), Lower(0, 0)).Get<TestAttack>();
    RunFor(2);
    EXPECT_EQ(attack.reports, c.found == Nothing ? std::vector<Node*>() : std::vector{found[c.found]});
  }
}

TEST_F(CombatTest, AFinderOfManyRepeatsItselfButCallsOffOnce) {
  StartBattle();
  Node* const prey[] = {&Unit("Unit", "", Lower(4, 0)), &Unit("Unit", "", Lower(-4, 0))};
  const auto& attack = *Unit("Monster", Finder("PharaohVision"), Lower(0, 0)).Get<TestAttack>();
  RunFor(1.1f);
  for (Node* body : prey) ObjectPool::Unspawn(body);
  RunFor(2);
  // Two looks that find both units give two reports, though nothing changed. After both are gone a
  // single 0 follows, with no repeat in the rest of the 2 seconds.
  EXPECT_EQ(attack.counts, (std::vector<std::size_t>{2, 2, 0}));
}

TEST_F(CombatTest, ATurretBeginsInFrontKeepsItsTargetAndCallsOffOneThatIsGone) {
  StartBattle();
  Node& near = Unit("Monster", "", Lower(0, 2));
  Node& ahead = Unit("Monster", "", Lower(6, 0));
  const auto& attack = *Unit("BlockingCard", Finder("VisionCardWeapon"), Lower(0, 0), kRight).Get<TestAttack>();
  // The turret faces right, so it began with the unit 6 away in front and not with the one 2 away
  // at its side. Its range is 7, yet a chosen target is still held at 8.4 and let go at 8.6.
  ahead.SetPosition(Lower(8.4f, 0));
  RunFor(1);
  EXPECT_EQ(attack.reports, std::vector{&ahead});
  ahead.SetPosition(Lower(8.6f, 0));
  RunFor(0.5f);
  ObjectPool::Unspawn(near);
  RunFor(1);
  EXPECT_EQ(attack.reports, (std::vector<Node*>{&ahead, &near, nullptr}));
}

}  // namespace
}  // namespace tt
