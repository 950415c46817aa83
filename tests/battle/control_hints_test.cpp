/*
 * Plays through a level's preparation and reads which control hint is on screen after each player
 * action. Showing() joins the names of the visible hints, so a single comparison also proves that
 * no second hint is up.
 */
#include "bot/screen_gestures.h"
#include "support/battle_test.h"

namespace tt {
namespace {

class ControlHintsTest : public BattleTest {
 protected:
  // Runs a moment first, so that an action just made can take effect on the hints before they are
  // read.
  std::string Showing() {
    RunFor(0.1f);
    std::string names;
    for (const char* hint : {"ToPlace", "ToFace", "ToMove", "ToFight"})
      names += FindShowing(hint) != nullptr ? hint : "";
    return names;
  }
};

TEST_F(ControlHintsTest, LeadThroughTheFirstLevelsPreparation) {
  constexpr int kGlueStrike = 27;  // It may be dropped anywhere.
  StartLevel({.level = 1}, {.weapons = {kGlueStrike}});
  EXPECT_EQ(Showing(), "ToPlace");
  ASSERT_NE(PlaceCard(kGlueStrike, Lower(-8, -12)), nullptr);
  EXPECT_EQ(Showing(), "ToMove");
  OrderMove({0}, Lower(0, -12));  // Under the hint, which must not catch the touch.
  EXPECT_EQ(Showing(), "ToFight");
  Env().StartDirectlyButton();
  RunFor(2);
  EXPECT_EQ(Showing(), "");
}

TEST_F(ControlHintsTest, StayAwayFromOtherLevels) {
  StartLevel({.level = 2});
  EXPECT_EQ(Showing(), "");
}

}  // namespace
}  // namespace tt
