#pragma once

#include <vector>

#include "bot/battle_gestures.h"

namespace tt {

/// What a player does with a card.
enum class CardUse {
  Turret,    // Turns to whatever it sees.
  Lobber,    // Needs no sight.
  Tower,     // Looks down over the cards.
  LaneGun,   // Fires straight ahead.
  WallGun,   // Fires away from its wall.
  Trap,      // Is walked over.
  Obstacle,  // Is walked into.
  Cover,     // Goes over another card.
  Station,   // Heals all round.
  WallHealer,
  Medicine,
  Tonic,  // Is drunk before the blows come.
  Repair,
  Strike,
  Charge,  // Is laid beside the monsters.
  Escort,
  Monster,
  None,
};

/// What a practised player knows of a card without trying it.
struct CardLore {
  static CardLore Of(int id);

  /// Whether it stays on the board as a part of the defences.
  [[nodiscard]] bool IsBuilt() const { return use <= CardUse::WallHealer; }
  [[nodiscard]] bool IsGun() const { return use <= CardUse::WallGun; }

  CardUse use = CardUse::None;
  /// How much the player likes it. Of cards that are built, so many stand for each one of a card with a liking of 1.
  float liking = 0;
  /// In units, for a card whose table gives no range.
  float reach = 0;
};

/// A card's grade says how far its stats have come, from a new card's 0 to this, a gold card's.
inline constexpr float kGrades = 9;
float GradeOf(int id);
/// The mean of its weapons and its squad.
float GradeOf(const Deck& deck);
/// Writes into the save that the card is owned, with the stats of that grade.
void GiveCard(int id, float grade);
/// Writes into the save that every archaeologist has more hit points than any battle takes.
void MakeSquadImmortal();

/// The deck that the player would take from the cards now owned: the best few guns, and something for every need.
/// A `wary` player, who expects a hard fight, takes healing in place of a trap.
Deck ChooseDeck(bool wary);

}  // namespace tt
