#pragma once

// What the save says of a card, as the screens ask it.

#include <string>

namespace tt {

/// The card's picture; for an archaeologist, the square portrait.
std::string SquarePicture(int id);

/// Whether an upgrade of the card is waiting to be looked at.
bool HasUnseenUpgrade(int id);
void SetUnseenUpgrade(int id, bool unseen);

/// Whether a lower value of that stat is the better one.
bool IsCost(int id, int column);

/// The grade of the cards that are drawn or given between battles, which rises with the highest level won.
int EarnedCardGrade();

}  // namespace tt
