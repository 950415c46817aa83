#pragma once

#include <string_view>
#include <vector>

#include "bot/battle_gestures.h"

namespace tt {

/// The first active node whose path ends in the last step of `path`, and has its other steps before that in the same
/// order: "Deck/Start". Null when there is none.
Node* FindShowing(std::string_view path);
/// The same, but it throws when there is none.
Node& RequireShowing(std::string_view path);

/// Works the screens between battles as a player does, through touches alone. A gesture throws when the screen that it
/// needs is not showing, or does not answer.
class ScreenGestures {
 public:
  explicit ScreenGestures(Finger finger = Finger()) : _finger(std::move(finger)) {}

  /// Taps a widget, which nothing may cover, and waits for what that brings in to come to rest.
  void Tap(std::string_view widget);
  void Pause(float seconds);

  /// From the logo to the level selection.
  void PassIntro();

  // From the level selection to the deck screen.
  void ChooseLevel(int level);
  void ChooseMedal(int map, int medal);
  /// Only steps to it.
  void ShowLevel(int level) { StepTo("LevelSelection", level); }

  // On the deck screen.
  /// Turns the inventory to the card, and gives its cell.
  Node& FindCard(int id);
  /// Leaves the cards that are already in their places.
  void BuildDeck(const Deck& deck);
  void StartBattle() { Tap("Deck/Start"); }
  void OpenDraw() { Tap("Deck/GoldBox"); }

  /// Waits for the level-over panel, and leaves it by "Next" for the level selection, "Again", or "Shop" for the draw.
  void LeaveSettlement(std::string_view button = "Next");

  // On the card draw.
  /// Buys a box, and gives its ten cards; none when the gold is short.
  std::vector<int> Draw();
  /// To the deck screen.
  void LeaveDraw() { Tap("CardDraw/Back"); }
  void OpenRewards() { Tap("CardDraw/Rewards"); }

  /// On the rewards panel, watches the advertisement of the mission (1), hour (2) or daily (3) reward and collects it.
  /// False when its button refuses.
  bool ClaimReward(int offer);

  [[nodiscard]] Finger& finger() { return _finger; }

 private:
  /// Rests until `widget` shows and, where it is a control, can be pressed.
  void Await(std::string_view widget);
  void StepTo(std::string_view panel, int number);

  Finger _finger;
};

}  // namespace tt
