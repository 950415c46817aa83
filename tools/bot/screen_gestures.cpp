/*
 * Turns widget names into touches on the screens between battles. A path is looked up among the
 * active nodes, the finger taps or drags what was found, and the game usually runs on for a moment
 * so that the next lookup meets a settled screen. Longer gestures chain these steps and read the
 * screen again to see whether they worked. Nothing but the finger is kept from one gesture to the
 * next.
 */
#include "bot/screen_gestures.h"

#include <fmt/core.h>

#include <span>
#include <stdexcept>

#include "core/card_data.h"
#include "core/number_text.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/layer.h"
#include "ui/battle_slots.h"
#include "ui/map_chooser.h"
#include "ui/reward_cells.h"

namespace tt {
namespace {

// In seconds.
constexpr float kSettleTime = 0.6f;
constexpr float kPatience = 20;

/// The levels that the level selection's double arrows pass.
constexpr int kLongStep = 9;

// Searches depth first, and an inactive node hides all that is under it. A node that matches the
// first step uses it up for its own subtree, while others pass the steps on unchanged, so
// "Deck/Start" also finds a Start that lies several levels below Deck. `steps` must not be empty.
Node* FindShowing(const Node& under, std::span<const std::string_view> steps) {
  for (const auto& child : under.Children()) {
    if (!child->ActiveSelf()) continue;
    const bool named = child->GetName().Text() == steps.front();
    if (named && steps.size() == 1) return child.get();
    if (Node* found = FindShowing(*child, steps.subspan(named ? 1 : 0))) return found;
  }
  return nullptr;
}

/// A place of the deck, and the card that belongs there; 0 for none.
struct Seat {
  std::string slot;
  int card;

  // Read from the screen at each call, so the same seat can be asked before and after a drag.
  [[nodiscard]] int Held() const { return RequireShowing(slot).Get<UIUseCardGrid>()->CardId(); }
};

std::vector<Seat> SeatsOf(const Deck& deck) {
  std::vector<Seat> seats{{"Deck/MonsterSlot", deck.monster}};
  // The number is raised before use, so slots count from 1: the first weapon belongs in
  // "Deck/Weapon_1".
  for (int number = 0; const int id : deck.weapons) seats.push_back({fmt::format("Deck/Weapon_{}", ++number), id});
  for (int number = 0; const int id : deck.squad)
    seats.push_back({fmt::format("Deck/Member_{}/Character", ++number), id});
  return seats;
}

}  // namespace

Node* FindShowing(std::string_view path) { return FindShowing(TheWorld().Root(), Split(path, '/')); }

Node& RequireShowing(std::string_view path) {
  if (Node* node = FindShowing(path)) return *node;
  throw std::runtime_error(fmt::format("nothing named '{}' is showing", path));
}

void ScreenGestures::Tap(std::string_view widget) {
  const Node& target = RequireShowing(widget);
  // The touch goes to whatever lies on top at that point, so the widget found there must be the
  // target itself.
  if (WidgetAt(ScreenPositionOf(target)) != &target) throw std::runtime_error(fmt::format("'{}' is covered", widget));
  _finger.Tap(target);
  Pause(kSettleTime);
}

void ScreenGestures::Pause(float seconds) {
  for (const double end = TheWorld().RealTime() + seconds; TheWorld().RealTime() < end;) _finger.Rest();
}

void ScreenGestures::Await(std::string_view widget) {
  const auto ready = [widget] {
    const Node* node = FindShowing(widget);
    const Control* control = node != nullptr ? node->Get<Control>() : nullptr;
    // A node without a control has nothing to be pressed, so it is ready as soon as it shows.
    return node != nullptr && (control == nullptr || control->Clickable());
  };
  for (const double end = TheWorld().RealTime() + kPatience; !ready() && TheWorld().RealTime() < end;) {
    _finger.Rest();
  }
  // The loop may also have ended because patience ran out; this throws if the widget is still not
  // showing.
  RequireShowing(widget);
  Pause(kSettleTime);
}

void ScreenGestures::PassIntro() {
  // The first tap on the middle of the screen has to bring up the prompt, and the second the level
  // selection.
  for (const char* next : {"Prompt", "LevelSelection"}) {
    Pause(kSettleTime);
    _finger.Tap(TheWorld().ScreenSize() * 0.5f);
    Await(next);
  }
}

void ScreenGestures::StepTo(std::string_view panel, int number) {
  const MapChooser& chooser = *RequireShowing(panel).Get<MapChooser>();
  // `way` is the signed distance left, and 0 ends the loop. From level 3 to 15 it is 12, so a
  // double arrow, if one shows, goes to 12, and three single steps do the rest. Below nine the
  // double arrow is left alone, as it would overshoot.
  while (const int way = number - chooser.PresentLevel()) {
    const char* arrow = way > 0 ? "Later" : "Earlier";
    const Node* far = std::abs(way) >= kLongStep ? FindShowing(fmt::format("{}/Far{}", panel, arrow)) : nullptr;
    _finger.Tap(far != nullptr ? *far : RequireShowing(fmt::format("{}/{}", panel, arrow)));
    // A tap that changes nothing means that the chooser goes no further; without this check the
    // loop would tap for ever.
    if (number - chooser.PresentLevel() == way) throw std::runtime_error(fmt::format("level {} is not open", number));
  }
}

void ScreenGestures::ChooseLevel(int level) {
  ShowLevel(level);
  Tap("LevelSelection/Play");
}

void ScreenGestures::ChooseMedal(int map, int medal) {
  Tap("LevelSelection/Medals");
  StepTo("MedalMap", map);
  Tap(fmt::format("MedalMap/Medal_{}", medal));
  Tap("MedalMap/Challenge");
}

Node& ScreenGestures::FindCard(int id) {
  const std::string path = fmt::format("Deck/Card_{}", id);
  if (FindShowing(path) == nullptr) Tap(CardData::IsMonsterId(id) ? "Deck/MonstersTab" : "Deck/WeaponsTab");
  Node& cell = RequireShowing(path);
  // A cell can be showing and yet lie outside the visible part of the inventory. Its place is
  // measured again after each turn of the page, since the turn moves it.
  for (Placement place = PlacementOf(cell); !place.clip.Contains(place.centre); place = PlacementOf(cell)) {
    Tap(place.centre.x > place.clip.max.x ? "Deck/Later" : "Deck/Earlier");
  }
  return cell;
}

void ScreenGestures::BuildDeck(const Deck& deck) {
  const std::vector<Seat> seats = SeatsOf(deck);
  // All wrong cards come out before any goes in. When two weapons sit in each other's slots, both
  // slots are emptied first, so that neither card is still in use when it is dragged to its own.
  // Seats meant to stay empty are then already right, and the second pass skips them.
  for (const Seat& seat : seats) {
    if (seat.Held() != 0 && seat.Held() != seat.card) Tap(seat.slot);
  }
  for (const Seat& seat : seats) {
    if (seat.Held() == seat.card) continue;
    _finger.Drag(FindCard(seat.card), RequireShowing(seat.slot));
    if (seat.Held() != seat.card) throw std::runtime_error(fmt::format("card {} does not go into the deck", seat.card));
  }
}

void ScreenGestures::LeaveSettlement(std::string_view button) {
  Await("LevelOver");
  Tap(fmt::format("LevelOver/{}", button));
}

std::vector<int> ScreenGestures::Draw() {
  Tap("CardDraw/Draw");
  std::vector<int> cards;
  const Node* award = FindShowing("CardDraw/Award");
  if (award == nullptr) return cards;
  // The ids are read before the tap on the award, which may take the cells away.
  for (const UIRewardGrid* cell : award->GetAllInTree<UIRewardGrid>()) cards.push_back(cell->CardId());
  Tap("CardDraw/Award");
  return cards;
}

bool ScreenGestures::ClaimReward(int offer) {
  Tap(fmt::format("Rewards/Offer_{}", offer));
  // `Tap` has already waited for the screen to settle, so a missing advertisement panel means that
  // the offer was refused.
  if (FindShowing("Rewards/Advertisement") == nullptr) return false;
  Await("Advertisement/Close");
  Tap("Advertisement/Close");
  Tap("Rewards/Collect");
  return true;
}

}  // namespace tt
