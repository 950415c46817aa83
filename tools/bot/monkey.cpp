/*
 * Plays at random, one deed per call of Act. Most deeds work a finger whose frame callback is
 * Frame, so stray touches are mixed in before the game runs on. Widgets are chosen with the help
 * of touch counts kept by path, which favour those used less. The choices come from one seeded
 * stream, so adding, dropping or reordering a draw changes the whole run that follows.
 */
#include "bot/monkey.h"

#include <algorithm>

#include "battle/card_bar.h"
#include "battle/energy_value.h"
#include "battle/env_controller.h"
#include "battle/game_controller.h"
#include "bot/battle_gestures.h"
#include "bot/screen_gestures.h"
#include "bot/watchdog.h"
#include "engine/paths.h"
#include "engine/widgets/layer.h"
#include "ui/battle_slots.h"
#include "ui/deck_screen.h"
#include "ui/inventory_cells.h"
#include "units/harm.h"
#include "units/hp.h"

namespace tt {
namespace {

constexpr std::int64_t kOwnContacts[] = {1, Input::kMouse};
// Apart from the monkey's own contacts, so Meddle can lift one of these without ending the touch
// of the current deed; only ReleaseAll ends both.
constexpr std::int64_t kStrayContacts[] = {2, 3};

// A paused battle counts as a menu, which is how HeadForBattle gets to press Resume.
bool InBattle() {
  const EnvController* level = EnvController::_Instance;
  return level != nullptr && level->Fighting() && !level->IsPause();
}

// False if something else lies over the widget's centre, so a tap there would not land on it.
bool InReach(const Node& widget) { return WidgetAt(ScreenPositionOf(widget)) == &widget; }

// Joins the names from the root down. Widgets with the same path share one touch count.
std::string PathOf(const Node& node) {
  return (node.Parent() != nullptr ? PathOf(*node.Parent()) + "/" : "") + node.GetName().Text();
}

}  // namespace

Monkey::Monkey(std::uint64_t seed, std::function<void(float)> frame) : _random(seed), _frame(std::move(frame)) {}

void Monkey::Act() {
  static constexpr Deed kDeeds[] = {
      {&Monkey::Wait, 10, 25},        {&Monkey::TapWidget, 35, 4},  {&Monkey::HeadForBattle, 20, 0},
      {&Monkey::TapTwoWidgets, 8, 1}, {&Monkey::TapAnywhere, 5, 5}, {&Monkey::DragBetweenWidgets, 12, 3},
      {&Monkey::Swipe, 5, 3},         {&Monkey::PlayCard, 0, 30},   {&Monkey::GiveOrder, 0, 10},
      {&Monkey::UseKeyOrWheel, 4, 1}, {&Monkey::Resize, 1, 1},      {&Monkey::Cheat, 0, 17},
  };
  // Drawn once for the whole deed; Wait switches it off again.
  _meddling = Chance(4);
  // Both columns of weights add up to 100, so a deed is always found. A lot of 47 in menus goes to
  // 37, 2, then -18 and heads for battle; in battle it first falls below 0 at PlayCard. A weight
  // of 0 leaves the lot as it was and cannot be chosen. Keep both sums at 100 when changing a
  // weight.
  int lot = _random.Int(0, 100);
  for (const Deed& deed : kDeeds) {
    lot -= InBattle() ? deed.inBattle : deed.inMenus;
    if (lot < 0) return (this->*deed.run)();
  }
}

void Monkey::Frame() {
  Meddle();
  // Now and then the frame has a random length, from 0 to twice the longest usual frame; otherwise
  // it is one full step.
  _frame(Chance(50) ? _random.Float(0, 2 * World::kMaxFrame) : World::kMaxStep);
}

// A stray finger may stay down into the next deed, and so become the first finger.
void Monkey::Meddle() {
  Input& input = TheWorld().input();
  const std::int64_t contact = _random.Pick(kStrayContacts);
  const auto somewhere = [this] { return Chance(2) ? AnyWidget() : AnyPoint(); };
  if (_meddling && Chance(4)) input.Press(contact, somewhere());
  if (_meddling && Chance(4)) input.Move(contact, somewhere());
  // Does not depend on _meddling, so a stray finger left down by an earlier deed still comes up in
  // time.
  if (Chance(4)) input.Release(contact, AnyPoint());
  if (Chance(500)) input.ReleaseAll();
}

Finger Monkey::AnyFinger() {
  return Finger(_random.Pick(kOwnContacts), [this] { Frame(); });
}

// A drag may leave the window.
Vec2 Monkey::AnyPoint() {
  // Reaches 2% past each edge: on a width of 1000, from -20 to 1020.
  return TheWorld().ScreenSize() * Vec2{_random.Float(-0.02f, 1.02f), _random.Float(-0.02f, 1.02f)};
}

std::vector<Monkey::Target> Monkey::Targets() {
  std::vector<Target> targets;
  VisitWidgets([&](Node& node, const Placement& place) {
    if (node.Get<PressListener>() == nullptr && node.Get<DragListener>() == nullptr) return;
    int& touches = _touches[PathOf(node)];
    const Vec2 point = place.ToScreen(place.size * _random.InUnitCircle() * 0.3f);
    // Points in the clipped part of a widget are dropped. The address of the count goes along, as
    // it also tells AnyWidget which widget was meant.
    if (place.clip.Contains(point)) targets.push_back({point, &touches});
  });
  return targets;
}

// Finds up to two random widgets that can really be touched and takes the one touched less, so
// rarely used ones get their turn. Without any, it falls back to a random point.
Vec2 Monkey::AnyWidget() {
  constexpr int kCandidates = 2;
  constexpr int kMostEmptyLooks = 2000;
  std::vector<Target> targets = Targets();
  std::optional<Target> chosen;
  for (int found = 0; found < kCandidates && !targets.empty();) {
    // Swapping with the last and popping it removes a random target, so none is tried twice.
    std::swap(_random.Pick(targets), targets.back());
    const Target target = targets.back();
    targets.pop_back();
    const Node* hit = WidgetAt(target.point);
    // The topmost hit may be a mere part of a button, so this climbs to the nearest ancestor that
    // listens.
    while (hit != nullptr && hit->Get<PressListener>() == nullptr && hit->Get<DragListener>() == nullptr) {
      hit = hit->Parent();
    }
    // Another count means that something else covers the target, which is then passed over.
    if (hit == nullptr || &_touches[PathOf(*hit)] != target.touches) continue;
    ++found;
    if (!chosen || *target.touches < *chosen->touches) chosen = target;
  }
  // Counts failures in a row, as one success resets it. Brief moments without widgets are normal,
  // so only the 2001st in a row throws.
  _emptyLooks = chosen ? 0 : _emptyLooks + 1;
  if (_emptyLooks > kMostEmptyLooks) throw GameFault("there is nothing left to touch");
  if (!chosen) return AnyPoint();
  ++*chosen->touches;
  return chosen->point;
}

// Mostly near the squad, where cards may go.
Vec2 Monkey::AnyCell() {
  if (!InBattle() || Chance(8)) return AnyPoint();
  const Vec3 member = _random.Pick(EnvController::_Instance->_AllArcInScenes)->Position();
  // The upper bound is exclusive, so this is up to three cells to either side.
  const int column = Board::ColumnAt(member.x) + _random.Int(-3, 4);
  const int row = Board::RowAt(member.z) + _random.Int(-3, 4);
  return TouchPointFor(Board::CellCentre(column, row, Chance(3) ? -member.y : member.y));
}

void Monkey::Wait() {
  _meddling = false;
  // At most 119 frames in battle and 29 in menus. The limit is drawn once, even if the battle ends
  // meanwhile.
  for (int frames = _random.Int(1, InBattle() ? 120 : 30); frames > 0; --frames) Frame();
}

void Monkey::TapWidget() {
  // Chosen once, so repeated taps land on the same point even if the screen has changed beneath
  // it.
  const Vec2 point = AnyWidget();
  Finger finger = AnyFinger();
  do {
    finger.Tap(point);
  } while (Chance(6));
}

void Monkey::TapTwoWidgets() {
  // Its frame does nothing, so both presses reach the game in the same frame, and so do both
  // releases.
  Finger other(kStrayContacts[0], [] {});
  Finger finger = AnyFinger();
  other.Press(AnyWidget());
  finger.Press(AnyWidget());
  other.Release();
  finger.Release();
}

// Chance alone empties the deck faster than it fills it.
void Monkey::HeadForBattle() {
  // The mood lasts over several deeds; the two odds set how long browsing and heading for battle
  // each go on.
  if (Chance(_browsing ? 60 : 12)) _browsing = !_browsing;
  if (_browsing) return TapWidget();
  Node* deck = FindShowing("Deck");
  // While the deck has a gap, only cards that are free, fit that gap and lie uncovered are dragged
  // to it.
  if (const UIUseCardGrid* gap = deck != nullptr ? deck->Get<UIKnapsackManager>()->FirstGap() : nullptr) {
    std::vector<UIGrid*> cards = deck->GetAllInTree<UIGrid>();
    std::erase_if(cards, [gap](const UIGrid* card) {
      return !card->IsFree() || !gap->Accepts(card->CardId()) || !InReach(card->node());
    });
    if (!cards.empty()) return AnyFinger().Drag(*_random.Pick(cards), *gap);
  }
  // Tried in this order, and only the first button that is showing and uncovered is tapped.
  for (const char* way : {"Deck/Start", "MedalMap/Challenge", "LevelSelection/Play", "BattlePanel/Resume"}) {
    if (const Node* button = FindShowing(way); button != nullptr && InReach(*button)) return AnyFinger().Tap(*button);
  }
  TapWidget();
}

void Monkey::TapAnywhere() { AnyFinger().Tap(AnyPoint()); }

void Monkey::DragBetweenWidgets() {
  Finger finger = AnyFinger();
  finger.Press(AnyWidget());
  // The second widget is chosen after the press has run a frame, so it comes from the screen as it
  // then is.
  finger.MoveTo(AnyWidget(), _random.Int(1, 6));
  finger.Release();
}

void Monkey::Swipe() {
  // Drawn in a statement of its own because C++ leaves the order of arguments open, and one seed
  // should give one swipe.
  const Vec2 from = AnyPoint();
  AnyFinger().Drag(from, AnyPoint());
}

void Monkey::PlayCard() {
  std::vector<UIFightCardGrid*> buttons = BattleControl("Pause").Parent()->GetAllInTree<UIFightCardGrid>();
  Finger finger = AnyFinger();
  finger.Press(*_random.Pick(buttons));
  // A card is either dragged straight from its button, or tapped first and then placed by a second
  // touch on the board.
  if (Chance(4)) {
    finger.Release();
    finger.Press(AnyCell());
  }
  for (int moves = _random.Int(1, 5); moves > 0; --moves) finger.MoveTo(AnyCell(), 1);
  finger.Release();
  // If the card is still held after the release, another tap tries to place it; sometimes it is
  // left in hand for the next deed.
  if (GameController::_Instance->HeldCard() != nullptr && !Chance(5)) finger.Tap(AnyCell());
}

void Monkey::GiveOrder() {
  // Draws a member anew at each call, so the drag can pass over several portraits before the tap
  // on the board.
  const auto portrait = [this]() -> Node& {
    return BattleControl(fmt::format("Member{}/Portrait", _random.Int(0, Battlefield::kSquadSize) + 1));
  };
  Finger finger = AnyFinger();
  finger.Press(portrait());
  while (Chance(2)) finger.MoveTo(portrait());
  finger.Release();
  do {
    finger.Tap(AnyCell());
  } while (Chance(3));
}

void Monkey::UseKeyOrWheel() {
  Input& input = TheWorld().input();
  // The pointer goes to a widget first, so that a scroll happens over something.
  input.Move(Input::kMouse, AnyWidget());
  if (Chance(2)) {
    input.PressKey(static_cast<char>(_random.Int('a', 'z' + 1)));
  } else {
    input.Scroll(_random.InUnitCircle() * 5.f);
  }
  // These inputs do not go through a Finger, so the game must be run on here.
  Frame();
}

void Monkey::Resize() {
  constexpr Vec2 kUsual[] = {{1280, 720}, {1024, 768}, {1920, 1080}, {2400, 1080}};
  // From 1 to 1999 either way, so even tiny and very narrow windows occur.
  const Vec2 odd{_random.Int(1, 2000), _random.Int(1, 2000)};
  TheWorld().SetScreenSize(Chance(4) ? odd : _random.Pick(kUsual));
  Frame();
}

// Only what a pickup, a blow or a button could do as well.
void Monkey::Cheat() {
  using enum MyConst::AttackType;
  constexpr MyConst::AttackType kTypes[] = {Normal, Capture, Flame};
  constexpr int kCrushingBlow = 100'000;
  EnvController& level = *EnvController::_Instance;
  EnergyValue::_Instance->FullEnergy();
  if (Chance(2)) level.StartDirectlyButton();
  if (Chance(2)) _random.Pick(level._SoberArchaeologists)->Get<HP>()->AddRatioHP(100);
  if (Chance(25)) Hurt(*_random.Pick(level._SoberArchaeologists), kCrushingBlow);
  if (Chance(2)) {
    // Loops over a copy, because a crushing blow can change the list of living monsters. A
    // reference may also have emptied by its turn, hence the check.
    for (const NodeRef& enemy : std::vector<NodeRef>(level.LiveMonster_E.begin(), level.LiveMonster_E.end())) {
      if (enemy) Hurt(*enemy, kCrushingBlow, _random.Pick(kTypes));
    }
  }
  Frame();
}

}  // namespace tt
