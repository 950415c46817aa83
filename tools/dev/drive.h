#pragma once

// A drive script has one command a line; # starts a comment.
//
//   wait SECONDS                 lets real time pass
//   until WIDGET [SECONDS]       waits for it to show, and fails after 30 s or the time given
//   tap SPOT                     drag SPOT SPOT                key
//   press SPOT                   move SPOT                     release
//   shot FILE.png|jpg            size WIDTH HEIGHT
//   scene NAME                   spawn TEMPLATE X,Y,Z [YAW]    send NODE MESSAGE [NUMBER]
//   battle LEVEL [WEAPONS [SQUAD [MONSTER]]]   jumps into a level; the deck is lists of card ids, such as 51,52,53
//   place CARD X,Y,Z [YAW]       order PORTRAITS X,Y,Z         both by touch; portraits count from 0
//   save KEY VALUE               writes a value of the save's "Normal" page, such as AllGold
//   ring SPOT [SPOT]             arrow SPOT SPOT               hand SPOT       these mark the next shot
//   hide NODE                    switches it off, to keep it out of the shots
//   widgets                      reports each widget that the pointer can reach
//
// A SPOT is a widget, X,Y in pixels from the top left as in a screenshot, cell:X,Z on the lower floor or top:X,Z on
// the upper. A widget or a node is named by the end of its path, in which steps may be left out: Deck/Start.

#include <string_view>

namespace tt {

class Renderer;

/// Plays `script` on the current world. Throws std::runtime_error, naming the line, when a command fails.
void Drive(std::string_view script, Renderer& renderer);

}  // namespace tt
