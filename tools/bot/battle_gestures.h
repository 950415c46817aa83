#pragma once

#include <string_view>
#include <vector>

#include "battle/level_plan.h"
#include "bot/finger.h"

namespace tt {

/// The cards of a battle. The skills follow from the squad.
struct Deck {
  std::vector<int> weapons{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> squad{51, 52, 53};
  int monster = 0;
};

/// Hands `deck` to the battle input of the open game scene.
void UseDeck(const Deck& deck);
/// Starts a battle in the open game scene, as the deck screen's start button would.
void JumpIntoBattle(const LevelChoice& choice, const Deck& deck = {});

/// The node at `path` on the battle panel: "Fight", "NextWave", "Pause", "Resume", "Restart", "Back", "Quit",
/// "Confirm", "Decline", "Member2/Portrait". Throws when there is none.
Node& BattleControl(std::string_view path);
/// The button that holds a card, if one does.
Node* CardButton(int cardId);
/// Whether some part of an empty cell shows to the camera.
bool CanTouch(Vec3 cell);
/// Where to touch so that the finger pointer's tip aims at `spot`; for a half-hidden cell, at a part that shows.
Vec2 TouchPointFor(Vec3 spot);

/// Plays a battle as a player does, through touches alone.
class BattleGestures {
 public:
  explicit BattleGestures(Finger finger = Finger()) : _finger(std::move(finger)) {}

  void Tap(std::string_view control) { _finger.Tap(BattleControl(control)); }

  /// Drags a card from its button to `spot` and, if it can be turned, faces it along the level direction `facing`.
  /// Gives its object, or null when the game refused it.
  Node* PlaceCard(int cardId, Vec3 spot, Vec3 facing = kBack);
  /// The three steps of that. `Hold` leaves the finger down, and is false when the button refused.
  bool Hold(int cardId, Vec3 spot);
  Node* Drop();
  void Face(Vec3 facing);
  /// The same for a player who looks at the card before choosing its spot, and may think better of it.
  bool PickUp(int cardId);
  Node* PutDown(Vec3 spot, Vec3 facing = kBack);
  void PutBack(int cardId);

  /// Selects the archaeologists on those portraits, which count from 0.
  void Select(const std::vector<int>& slots);
  /// Sends the selected archaeologists to a cell.
  void SendTo(Vec3 cell);

  [[nodiscard]] Finger& finger() { return _finger; }

 private:
  void Carry(Vec3 spot);

  Finger _finger;
};

}  // namespace tt
