/*
 * Plays cards on a small yard and checks which cells take them, what they cost and which way they
 * end up facing. The fixture first swaps nine cards for bare templates through `Define`, so the
 * fields given there decide which placement rule is at work. Tests then start a battle, add an
 * archaeologist and call `PlaceCard`, where null means that the cell refused the card. Cards that
 * must already be standing go down through `PutCard` before the play under test.
 */
#include "battle/placeable_card.h"
#include "plain_cards.h"

namespace tt {
namespace {

// The ids belong to real cards whose templates the constructor replaces, so the names hold in this
// file alone: 9 is a mine here and `kFrostTurret` in card_test.h.
enum Card { kCannon = 1, kTurret, kTrap, kTower, kCover, kWallGun, kDrink, kSpade, kMine };
constexpr int kSurveyor = 52;

/// The middle is x = z = 0. The wall cells are (−4, 0) and (−2, 2), the stair is (4, 0) and its head (6, 0).
constexpr const char* kYard = R"(
  . ~ ~ . . . .
  . ~ # . . . ~
  . # . . . > #
  . . . . . . .
  . . . . . . .
)";

/// One card for each rule, and an archaeologist in the middle of the yard.
class PlacementTest : public PlainCardsTest {
 protected:
  PlacementTest() {
    Define(kCannon, "BlockingCard", "_needRotate: true");
    Define(kTurret, "BlockingCard", "_cardPlaceType: EightDir");
    Define(kTrap, "FlatCard", "_cardPlaceType: FloorTile");
    // The head is a box centred 2.9 up and 1.6 high, so it spans heights 2.1 to 3.7 and leaves the
    // cell below it open.
    Define(kTower, "FlatCard", "_cardPlaceType: Overhead",
           "children: {Head: {layer: CardObj, behaviours: {Body: {_center: [0, 2.9, 0], _size: [1.4, 1.6, 1.4]}}}}");
    // `_IsSeatPos: false` leaves the seat of the cell free, which lets a tower go over a cover.
    Define(kCover, "BlockingCard", "_cardPlaceType: Superposition, _IsSeatPos: false");
    Define(kWallGun, "FlatCard", "_cardPlaceType: AgainstWall");
    Define(kDrink, "LooseCard");
    Define(kSpade, "LooseCard", "_cardPlaceType: Eliminate");
    Define(kMine, "FlatCard");
  }

  void EnterYard() {
    StartBattle(kYard);
    AddArchaeologist(kSurveyor, Lower(0, 0));
  }

  // A refused card gives −1, which matches no expected yaw, so the check fails instead of reading
  // through null.
  static float YawOfCard(const Node* card) { return card != nullptr ? YawOf(card->Forward()) : -1; }
};

TEST_F(PlacementTest, EachRuleTakesAndRefusesItsOwnCells) {
  // Seats explain most of the pairs. A trap takes the seat, so a mine or a second trap is refused
  // on it, while a cannon asks for no seat and goes on top. A tower needs the seat, so it fits
  // over a cover but not over another tower.
  const struct {
    const char* what;
    int card;
    Vec3 spot;
    bool placed;
    int standing = 0;  // A card that is there already.
  } cases[] = {
      {"open floor", kCannon, Lower(0, -2), true},
      {"a wall top", kCannon, Upper(-4, 0), true},
      {"a stair", kCannon, {4, 0, 0}, false},
      {"blocking the stair's foot", kCannon, Lower(2, 0), false},
      {"a mine at the stair's foot", kMine, Lower(2, 0), true},
      {"on another card", kTurret, Lower(0, -2), false, kCannon},
      {"a mine on a taken seat", kMine, Lower(0, -2), false, kTrap},
      {"a blocking card asks for no seat", kCannon, Lower(0, -2), true, kTrap},
      {"a trap on the floor", kTrap, Lower(0, -2), true},
      {"a trap on a wall top", kTrap, Upper(-4, 0), false},
      {"a trap on a trap", kTrap, Lower(0, -2), false, kTrap},
      {"a tower", kTower, Lower(0, -2), true},
      {"a tower over a card without a seat", kTower, Lower(0, -2), true, kCover},
      {"a card under a tower", kCannon, Lower(0, -2), true, kTower},
      {"a tower on a tower", kTower, Lower(0, -2), false, kTower},
      {"a cover over a card", kCover, Lower(0, -2), true, kCannon},
      {"a cover at the stair's foot", kCover, Lower(2, 0), false},
      {"a wall card by a wall", kWallGun, Lower(0, 2), true},
      {"a wall card in the open", kWallGun, Lower(0, -2), false},
      {"a wall card on a wall top", kWallGun, Upper(-4, 0), false},
      {"a drink between cells, out of reach", kDrink, Lower(13.3f, -10.6f), true},
      {"a drink off the board", kDrink, Lower(18, 8), false},
      {"a drink just short of the board", kDrink, Lower(0, -15.5f), false},
      {"the spade on a card out of reach", kSpade, Lower(12, -10), true, kCannon},
      {"the spade on a trap", kSpade, Lower(0, -2), true, kTrap},
      {"the spade on bare floor", kSpade, Lower(0, -2), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EnterYard();
    if (c.standing != 0) PutCard(c.standing, c.spot);
    CardData::SetCardData(c.card, MyConst::CardData_Consume, 20);
    Controller().FightStart();
    const Node* card = PlaceCard(c.card, c.spot);
    // An ASSERT, because the position check below reads through `card`.
    ASSERT_EQ(card != nullptr, c.placed);
    if (c.placed) {
      EXPECT_LT(Distance(card->Position(), c.spot), 0.01f);
    }
    // With the cost set to 20, a placed card leaves 80 of 100 and a refused one leaves all 100. A
    // standing card must not show up in this sum.
    EXPECT_NEAR(Energy().Energy(), c.placed ? 80 : 100, 0.1f);
    // Taken or refused, a play must leave the controller in its resting state with time at its
    // normal pace.
    EXPECT_EQ(Controller().GameState(), GameController::NewState::Origin);
    EXPECT_EQ(TheWorld().TimeScale(), 1);
  }
}

TEST_F(PlacementTest, CardsKeepWithinReachOfAStandingArchaeologistAndOffTheBorder) {
  StartBattle();
  AddArchaeologist(kSurveyor, Lower(12, -10));
  const auto takes = [this](Vec3 cell) {
    // Energy is refilled before each try, so that a refusal is due to the cell and not to the
    // cost.
    Energy().FullEnergy();
    return PlaceCard(kTrap, cell) != nullptr;
  };
  // The reach depends on the archaeologist's area. With a reach of 8 from x = 12, the cell at x =
  // 6 is taken and the one at x = 4 refused: the last good cell lies one step short of the reach.
  const float reach = std::array{4.f, 6.f, 8.f, 4.f}.at(Controller()._ArcPlaceArea.at(0)->ArcId());
  EXPECT_TRUE(takes(Lower(14, -12)));
  EXPECT_FALSE(takes(Lower(16, -10)));
  EXPECT_FALSE(takes(Lower(12, -14)));
  EXPECT_TRUE(takes(Lower(14 - reach, -8)));
  EXPECT_FALSE(takes(Lower(12 - reach, -8)));

  // The cell (10, −10) is one step from where the archaeologist stood, yet it is refused while the
  // archaeologist walks.
  OrderMove({0}, Lower(0, -10));
  RunFor(0.2f);
  EXPECT_FALSE(takes(Lower(10, -10)));
}

TEST_F(PlacementTest, TheGhostStaysOnTheLastCellThatTookIt) {
  EnterYard();
  ASSERT_TRUE(_player.Hold(kCannon, Lower(0, -2)));
  // This cell is on the board but 14 units west of the archaeologist, so the ghost stays at (0,
  // −2).
  _player.finger().MoveTo(TouchPointFor(Lower(-14, 10)), 1);
  EXPECT_EQ(Controller().HeldCard()->node().Position(), Lower(0, -2));
  // Past the edge of the board a drop gives no card, although the ghost had found a good cell
  // before.
  _player.finger().MoveTo(TouchPointFor(Lower(19, 10)), 1);
  EXPECT_EQ(_player.Drop(), nullptr);
}

// The cannon turns by quarters, so 40 gives 0 and 50 gives 90. The turret turns by eighths, so 20
// gives 0 and 25 gives the diagonal. Its diagonals are a tenth of a degree off, such as 45.1, and
// the tolerance of 0.01 tells them from 45. The mine keeps 180 wherever it is pointed.
TEST_F(PlacementTest, ACardIsTurnedToTheNearestWayThatItMayFace) {
  // The wall card faces a wall beside its cell. At (−2, 0) there is one to the north and one to
  // the west, and the pointed line picks between them even when it points away: 180 gives 0 and 90
  // gives 270.
  const struct {
    int card;
    Vec3 cell;
    float pointed, yaw;
  } cases[] = {
      {kCannon, Lower(0, -2), 40, 0},       {kCannon, Lower(0, -2), 50, 90},      {kCannon, Lower(0, -2), 140, 180},
      {kCannon, Lower(0, -2), 300, 270},    {kTurret, Lower(0, -2), 20, 0},       {kTurret, Lower(0, -2), 25, 45.1f},
      {kTurret, Lower(0, -2), 100, 90},     {kTurret, Lower(0, -2), 150, 135.1f}, {kTurret, Lower(0, -2), 200, 180},
      {kTurret, Lower(0, -2), 225, 224.9f}, {kTurret, Lower(0, -2), 250, 270},    {kTurret, Lower(0, -2), 330, 314.9f},
      {kMine, Lower(0, -2), 90, 180},       {kWallGun, Lower(0, 2), 90, 270},     {kWallGun, Lower(-2, 0), 180, 0},
      {kWallGun, Lower(-2, 0), 270, 270},   {kWallGun, Lower(-2, 0), 90, 270},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "card " << c.card << " pointed at " << c.pointed);
    EnterYard();
    EXPECT_NEAR(YawOfCard(PlaceCard(c.card, c.cell, FromYaw(c.pointed) * kForward)), c.yaw, 0.01f);
  }
}

TEST_F(PlacementTest, EachFaceOfAWallTakesOneCard) {
  EnterYard();
  CardData::SetCardData(kWallGun, MyConst::CardData_Consume, 1);
  Controller().FightStart();
  EXPECT_NEAR(YawOfCard(PlaceCard(kWallGun, Lower(-2, 0), kForward)), 0, 0.01f);
  // Pointed north again, the second card finds that face taken and turns to the west wall at 270.
  // The third finds no face left.
  EXPECT_NEAR(YawOfCard(PlaceCard(kWallGun, Lower(-2, 0), kForward)), 270, 0.01f);
  EXPECT_EQ(PlaceCard(kWallGun, Lower(-2, 0)), nullptr);
}

}  // namespace
}  // namespace tt
