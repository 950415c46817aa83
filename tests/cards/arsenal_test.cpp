// Every card, placed through touches.

#include "card_test.h"
#include "engine/describe.h"
#include "units/harm.h"

namespace tt {

// Both classes are declared in card_test.h and also serve rules_test.cpp. The bodies are empty
// because the template in `Stand` gives neither class a field.
TT_DESCRIBE(ScarecrowLegs) {}
TT_DESCRIBE(Scarecrow) {}

namespace {

// What a card is expected to do. `OneLife` turns each job into a condition that has to come true
// within 12 seconds.
enum class Job { Hurt, Slow, Freeze, Capture, Burn, Heal, Armour, Hasten, Repair, Block, Dig };

/// The card goes on the middle cell, whose west side is a wall. The squad's one member stands two cells south.
constexpr std::string_view kYard =
    ". . . . .\n"
    ". ~ . . .\n"
    ". # . . .\n"
    ". . . . .\n"
    ". . . . .";
constexpr Vec3 kSpot = Lower(0, 0);
constexpr Vec3 kNext = Lower(2, 0);
constexpr Vec3 kLane = Lower(4, 0);
constexpr Vec3 kCamp = Lower(0, -4);

// The defaults describe a card on the middle cell that faces east, with the enemy two cells ahead,
// so a plain gun needs just an id and a job.
struct Case {
  int id;
  Job job;
  /// Where the enemy stands, or the damaged barricade.
  Vec3 subject = kLane;
  Vec3 facing = kRight;
  Vec3 spot = kSpot;
};

// A new weapon or skill needs exactly one row here, or the last test fails. Mines and other cards
// that work on their own cell have `kSpot` as subject, and cards for the squad are played on
// `kCamp`, where the friend stands.
const Case kCases[] = {
    {kFieldCannon, Job::Hurt},
    {kSentryGun, Job::Hurt, Lower(2, 4), kBack},
    {kBarricade, Job::Block},
    {kSoulLock, Job::Capture, kSpot},
    {kMortar, Job::Hurt, Lower(-6, 0)},
    {kFrostMine, Job::Freeze, kSpot},
    {.id = kFirstAid, .job = Job::Heal, .spot = kCamp},
    {kSpade, Job::Dig, kSpot},
    {kFrostTurret, Job::Freeze, Lower(4, 2)},
    {kGlueTurret, Job::Slow, Lower(4, 2)},
    {kMarksman, Job::Hurt, Lower(10, 6)},
    {kMissileTurret, Job::Hurt, Lower(2, 6)},
    {kScatterTurret, Job::Hurt, Lower(2, 2)},
    {kGrapeshot, Job::Hurt},
    {kSunLens, Job::Slow, Lower(14, 0)},
    {kBombRoller, Job::Hurt},
    {kSkyRocket, Job::Hurt, Lower(-8, 0)},
    {kRicochet, Job::Hurt, Lower(4, 4), kRight + kForward},
    {kFlameTrap, Job::Burn, kNext, kLeft},
    {kLightningTower, Job::Slow, kSpot},
    {kNetGun, Job::Capture},
    {kRocketRail, Job::Hurt},
    {kTripodGun, Job::Hurt},
    {kDynamite, Job::Hurt},
    {kPowderKegs, Job::Hurt},
    {.id = kIronTonic, .job = Job::Armour, .spot = kCamp},
    {kGlueStrike, Job::Slow, kNext},
    {kShieldDome, Job::Repair, kSpot},
    {kAidStation, Job::Repair, kNext},
    {kRepairBeam, Job::Repair, kLane, kLeft},
    {.id = kEnergyDrink, .job = Job::Hasten, .spot = kCamp},
    {kDrone, Job::Hurt, Lower(4, -4)},
    {kAirRaid, Job::Burn, kNext},
    {kFireZone, Job::Burn, kNext},
    {kRepairKit, Job::Repair, kLane},
    {kIceStrike, Job::Freeze, kNext},
};

/// How long a job took, and by how many hit points it changed anyone.
struct Outcome {
  // Kept for comparing addresses between two lives. The node may be back in the pool by then, so
  // it is not to be read through.
  const Node* card = nullptr;
  double seconds = 0;
  int amount = 0;
};

class Arsenal : public CardTest, public testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    StartBattle(kYard);
    Encamp();
  }
  void Encamp() {
    const int id = GetParam().id;
    // Cards from 61 on are played beside the archaeologist ten below them, so 61 goes with 51 and
    // 66 with 56. The others get the surveyor.
    _friend = &AddBystander(kCamp, id >= kEnergyDrink ? id - 10 : kSurveyor);
  }
  Node* Play(int id, Vec3 spot, Vec3 facing = kBack) {
    Energy().ChangeUseEnergy(100);
    return PlaceCard(id, spot, facing);
  }
  static bool RouteCrossesSpot() {
    // The two ends lie north and south of the spot, so the straight way leads over it. When a card
    // blocks the spot, the route has to go round.
    const Route route = TheWorld().paths().Search(Lower(0, 2), Lower(0, -2), {});
    return std::ranges::any_of(route, [](Vec3 point) { return SamePoint(point, kSpot); });
  }

  Outcome OneLife() {
    const auto& [id, job, subject, facing, spot] = GetParam();
    // A `NodeRef` turns false when its node leaves play, and `Job::Dig` relies on this to see that
    // the barricade is gone.
    const NodeRef wall = job == Job::Repair || job == Job::Dig ? &PutCard(kBarricade, subject) : nullptr;
    // Repair is measured on the barricade, everything else on the friend. Starting from 10 hit
    // points leaves room for a heal to show.
    HP& patient = job == Job::Repair ? *wall->Get<HP>() : *_friend;
    Wound(patient, 10);
    EXPECT_TRUE(job != Job::Block || RouteCrossesSpot());

    Node* card = Play(id, spot, facing);
    EXPECT_NE(card, nullptr);
    if (card == nullptr) return {};
    const double start = TheWorld().Time();
    // The enemy arrives after the card, so it can stand on a mine's own cell. For repairing,
    // digging and blocking it goes to a far corner, away from the work.
    Scarecrow& enemy = Stand(wall || job == Job::Block ? Lower(14, 12) : subject);
    // The kegs go off when they are destroyed, so the test destroys them.
    if (id == kPowderKegs) Hurt(*card, 10000);

    const auto done = [&] {
      const MoveObject& legs = *_friend->node().Get<MoveObject>();
      switch (job) {
        case Job::Hurt:
          return enemy.damage > 0;
        case Job::Slow:
          // The effect is not enough by itself: slowing, freezing, capturing and burning cards
          // must deal damage too.
          return enemy.damage > 0 && enemy.IsSlowed();
        case Job::Freeze:
          return enemy.damage > 0 && enemy.IsFrozen();
        case Job::Capture:
          return enemy.damage > 0 && enemy.lastType == MyConst::AttackType::Capture;
        case Job::Burn:
          return enemy.damage > 0 && enemy.lastType == MyConst::AttackType::Flame;
        case Job::Heal:
        case Job::Repair:
          // Exactly one helping: with a card damage of 40, the patient must be seen at 50.
          return patient.NowHP() == 10 + DamageOf(id);
        case Job::Armour:
          return patient.IsStrengthen();
        case Job::Hasten:
          return patient.NowHP() > 10 && legs.MoveSpeed() > legs.BaseSpeed();
        case Job::Block:
          return !RouteCrossesSpot();
        case Job::Dig:
          return !wall;
      }
      return false;
    };
    EXPECT_TRUE(RunUntil(done, 12));
    // The friend began with at least 10 hit points, so anything lower means that the card hurt its
    // own side.
    EXPECT_GE(_friend->NowHP(), 10);
    // Put away so that the enemy of the next life is the one standing target.
    enemy.node().SetActive(false);
    return {card, TheWorld().Time() - start, enemy.damage + patient.NowHP()};
  }

  HP* _friend = nullptr;
};

// Plays the card, returns everything to the pool and plays it again in a new battle. State left
// over from the first life would show as another amount or another time.
TEST_P(Arsenal, DoesItsJobAndTheSameAgainInItsNextLife) {
  const Outcome first = OneLife();
  ObjectPool::UnspawnAll();
  JumpIntoBattle({}, {.squad = {}});
  HoldWaves();
  Encamp();
  const Outcome second = OneLife();
  // The same address proves that the pool gave back the used node. Without that, the second life
  // would test nothing new.
  EXPECT_EQ(second.card, first.card);
  EXPECT_EQ(second.amount, first.amount);
  EXPECT_NEAR(second.seconds, first.seconds, 0.1);
}

TEST_P(Arsenal, LeavesByItselfOrByTheSpadeAndFreesItsCell) {
  const Case& test = GetParam();
  // The spade is refused on bare floor, so it needs something to dig up.
  if (test.id == kSpade) PutCard(kBarricade, kSpot);
  const NodeRef card = Play(test.id, test.spot, test.facing);
  // A drone stays with its host, so the host is brought to 0 hit points before the wait.
  if (test.id == kDrone) Wound(*_friend, 0);
  RunFor(8);
  // After 8 seconds a card may still stand if, and only if, the table gives it hit points. The
  // rest must have left by themselves.
  ASSERT_EQ(static_cast<bool>(card), CardData::GetInt(test.id, MyConst::CardData_HP).has_value());
  if (!card) return;

  EXPECT_NE(Play(kSpade, kSpot), nullptr);
  EXPECT_FALSE(card);
  EXPECT_TRUE(RouteCrossesSpot());
  // Playing the same card again shows that its old cell was really given up.
  EXPECT_NE(Play(test.id, test.spot, test.facing), nullptr);
}

// Names each run after its card, so the drone's runs end in Card62.
INSTANTIATE_TEST_SUITE_P(Cards, Arsenal, testing::ValuesIn(kCases),
                         [](const auto& test) { return "Card" + std::to_string(test.param.id); });

TEST_F(CardTest, TheArsenalHasACaseForEveryWeaponAndSkill) {
  for (const int id : CardData::Ids()) {
    if (CardData::IsArcId(id) || CardData::IsMonsterId(id)) continue;
    // A count of one catches a missing row as well as a doubled one.
    EXPECT_EQ(std::ranges::count(kCases, id, &Case::id), 1) << id;
  }
}

}  // namespace
}  // namespace tt
