// Choosing a level and a deck.

#include <gmock/gmock.h>

#include "core/card_data.h"
#include "support/screen_test.h"
#include "ui/battle_slots.h"
#include "ui/inventory_cells.h"

namespace tt {
namespace {

class Selection : public ScreenTest {
 protected:
  // Gives the card's id, or 0 for an empty slot.
  static int CardIn(const std::string& slot) { return RequireShowing("Deck/" + slot).Get<UIUseCardGrid>()->CardId(); }
  void Drag(int card, const std::string& target) {
    _player.finger().Drag(_player.FindCard(card), RequireShowing("Deck/" + target));
  }
};

TEST_F(Selection, NoStepShowsALevelThatIsNotOpen) {
  // The last open level is the one after the last won, and 81 is the highest. With 5 won, each
  // step forward from 5 ends at 6, however long it is, and a saved level of 82 comes back to 81.
  // With 90 won nothing stops the far step, which goes nine levels, from 5 to 14.
  const struct {
    int won, from;
    const char* control;
    const char* shown;
  } cases[] = {{5, 5, "Later", "06"},      {5, 5, "FarLater", "06"},   {5, 5, "Ahead2", "06"},
               {5, 5, "FarEarlier", "01"}, {79, 80, "Later", "80"},    {75, 76, "FarLater", "76"},
               {80, 80, "Later", "81"},    {81, 82, "FarLater", "81"}, {90, 5, "FarLater", "14"}};
  for (const auto& [won, from, control, shown] : cases) {
    FileManager::WriteInXML_Normal(MyConst::AlreadyLevel, won);
    FileManager::WriteInXML_Normal(MyConst::LastLevel, from);
    OpenGame();
    _player.Tap(control);
    EXPECT_EQ(TextOf("Briefing/Number"), shown) << won << " " << control;
    // The medal map opens with the 27th level won.
    EXPECT_EQ(Clickable("Medals"), won >= 27);
  }
}

TEST_F(Selection, TheStripTellsAWonLevelFromALockedOneAtAGlance) {
  // Level 10 is shown, with 8 and 9 before it and 11 and 12 after it.
  const struct {
    int won;
    const char* place;
    bool starred, bright, locked;
  } cases[] = {{12, "Back2", true, true, false},   {12, "Current", true, true, false},
               {12, "Ahead2", true, true, false},  {10, "Ahead1", false, true, false},
               {10, "Ahead2", false, false, true}, {9, "Current", false, true, false}};
  // With 10 levels won, 11 is open but not won, so it is bright without a star, and 12 is locked.
  // With 9 won, the shown level 10 is itself the open one.
  for (const auto& [won, place, starred, bright, locked] : cases) {
    FileManager::WriteInXML_Normal(MyConst::AlreadyLevel, won);
    FileManager::WriteInXML_Normal(MyConst::LastLevel, 10);
    OpenGame();
    const std::string strip = std::string("Strip/") + place;
    const Image& picture = *RequireShowing(strip + "/Picture").Get<Image>();
    EXPECT_EQ(FindShowing(strip + "/Won") != nullptr, starred) << won << " " << place;
    // A picture can be dimmed by its alpha or by being grey, so bright needs both to be ruled out.
    EXPECT_EQ(picture.GetColor().a > 0.9f && !picture.Grey(), bright) << won << " " << place;
    EXPECT_EQ(FindShowing(strip + "/Lock") != nullptr, locked) << won << " " << place;
  }
}

TEST_F(Selection, OnlyTheBoardOfTheMapPictureLeadsOn) {
  OpenGame();
  const Placement picture = PlacementOf(RequireShowing("Site/Map"));
  // Both taps share their x and differ just in the sign of y, so the height within the picture
  // decides.
  _player.finger().Tap(picture.ToScreen({-260, 140}));
  EXPECT_FALSE(FindShowing("Deck"));
  _player.finger().Tap(picture.ToScreen({-260, -140}));
  EXPECT_TRUE(FindShowing("Deck"));
}

TEST_F(Selection, TurningTheMedalMapDropsTheChoice) {
  FileManager::WriteInXML_Normal(MyConst::AlreadyLevel, 27);
  OpenGame();
  _player.Tap("Medals");
  _player.Tap("Medal_47");
  EXPECT_THAT(TextOf("MedalMap/Description"), testing::HasSubstr(CardData::FamilyName(2)));
  _player.Tap("MedalMap/Later");
  EXPECT_FALSE(Clickable("Challenge"));
  EXPECT_EQ(TextOf("MedalMap/Description"), "");
}

TEST_F(Selection, ASavedCardThatCannotBeInItsSlotLeavesItEmpty) {
  // Sound, unknown, locked, of another kind, repeated, no number.
  int slot = 0;
  // The ids go into slots 1 to 8 in this order. The last two are sound, which shows that a
  // rejected card empties its own slot and neither shifts nor clears those after it.
  for (const char* id : {"1", "44", "9", "51", "1", "x", "7", "8"}) {
    FileManager::WriteInXML_Normal(MyConst::SaveKey(MyConst::UseCardIDs, ++slot), id);
  }
  // Card 2 is no monster, so the monster slot has to drop it as well.
  FileManager::WriteInXML_Normal(MyConst::UseMonsterCardID, 2);
  OpenGame();
  _player.ChooseLevel(1);
  for (slot = 0; const int id : {1, 0, 0, 0, 0, 0, 7, 8}) EXPECT_EQ(CardIn("Weapon_" + std::to_string(++slot)), id);
  EXPECT_EQ(CardIn("MonsterSlot"), 0);
  EXPECT_FALSE(Clickable("Deck/Start"));
}

TEST_F(Selection, SlotsTakeOnlyTheirKindAndGiveCardsBack) {
  for (const int id : {20, 54, 145}) CardData::SetCardData(id, MyConst::CardData_IsEnable, 1);
  OpenGame();
  _player.ChooseLevel(1);
  _player.BuildDeck({});
  // Each of these drops must leave the slot as it was. Card 20 is refused by the monster slot and
  // by the skill slot, yet Weapon_1 takes it further down, so the slot's kind decides and not the
  // card alone.
  for (const auto& [card, target] : {std::pair(54, "Weapon_1"),
                                     {20, "MonsterSlot"},
                                     {145, "Member_1/Character"},
                                     {20, "Member_1/Skill"},
                                     {9, "Weapon_1"},
                                     {2, "Weapon_1"}}) {
    const int before = CardIn(target);
    Drag(card, target);
    EXPECT_EQ(CardIn(target), before) << card;
  }

  Drag(20, "Weapon_1");
  EXPECT_EQ(CardIn("Weapon_1"), 20);
  // Card 20 pushed card 1 out of the slot, and a card pushed out must become free to use again.
  EXPECT_TRUE(_player.FindCard(1).Get<UIGrid>()->IsFree());
  _player.Tap("Member_2/Skill");
  EXPECT_TRUE(Clickable("Deck/Start"));
  // A tap on the skill slot left the deck fit to start. Taking the character away leaves its skill
  // slot empty too, and then the battle cannot start.
  _player.Tap("Member_2/Character");
  EXPECT_EQ(CardIn("Member_2/Skill"), 0);
  EXPECT_FALSE(Clickable("Deck/Start"));
}

TEST_F(Selection, TheInventorySettlesOnWholePagesAndCanAlwaysBeTurnedBack) {
  OpenGame();
  _player.ChooseLevel(1);
  _player.Tap("MonstersTab");
  const ScrollView& view = *RequireShowing("MonsterShelf/View").Get<ScrollView>();
  const Placement place = PlacementOf(view.node());
  const Vec2 gap = place.ToScreen({225, 0});  // Between two cells.
  // The drag starts in a gap so that it turns the shelf and does not pick up a card. It has to
  // come to rest at 0.5, a page with neighbours on both sides.
  _player.finger().Drag(gap, gap - Vec2(450, 0));
  _player.Pause(1);
  EXPECT_NEAR(view.Position().x, 0.5f, 0.001f);
  EXPECT_TRUE(Clickable("Deck/Earlier") && Clickable("Deck/Later"));

  TheWorld().input().Scroll({0, -1});
  _player.Pause(1);
  EXPECT_NEAR(view.Position().x, 1, 0.001f);
  EXPECT_FALSE(Clickable("Deck/Later"));
}

TEST_F(Selection, ACharacterIsGoldOnlyWhenItsSkillIsAtItsBestToo) {
  // Cards 51 and 52 and skill 62 get their best values. Card 52 turns gold because 62 is its
  // skill, while 51 has a skill that was left as it was. In the same way the upgrade mark on 63
  // shows on card 53.
  for (const int id : {51, 52, 62}) {
    for (int column = CardData::kFirstStatColumn; column <= CardData::kLastStatColumn; ++column) {
      // Columns without a range for this card have no best value and are passed over.
      if (const auto range = CardData::GetRange(id, column)) CardData::SetCardData(id, column, range->max);
    }
  }
  OpenGame();
  FileManager::WriteInXML_Normal(MyConst::SaveKey(MyConst::CardHaveUp, 63), 1);
  _player.ChooseLevel(1);
  EXPECT_FALSE(FindShowing("Card_51/Gold"));
  EXPECT_TRUE(FindShowing("Card_52/Gold"));
  EXPECT_FALSE(FindShowing("Card_51/Up"));
  EXPECT_TRUE(FindShowing("Card_53/Up"));
}

TEST_F(Selection, HelpStopsAtItsEndsAndOpensAtItsFirstPage) {
  OpenGame();
  _player.Tap("Help");
  // Eleven turns lead from page 1 to page 12, and the other two must do nothing.
  for (int turn = 0; turn < 13; ++turn) _player.Tap("HelpBook/Later");
  EXPECT_EQ(TextOf("HelpBook/Page"), "12/12");
  _player.Tap("HelpBook/Close");
  _player.Tap("Help");
  _player.Tap("HelpBook/Earlier");
  EXPECT_EQ(TextOf("HelpBook/Page"), "01/12");
}

}  // namespace
}  // namespace tt
