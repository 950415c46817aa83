#pragma once

// Levels, decks and saves by chance, for the tools that hunt faults.

#include "bot/battle_gestures.h"

namespace tt {

/// Any level, or any medal.
LevelChoice RandomLevel(RandomStream& random);
/// A full deck, whose cards it writes into the save as owned, each at a grade of its own.
Deck GiveRandomDeck(RandomStream& random);
/// Writes into the save a player who is somewhere in the campaign, with gold, medals and a deck.
void GiveRandomProgress(RandomStream& random);

}  // namespace tt
