#pragma once

// Adds a key to the template language for a run of like children, which are named Medal_1, Medal_2 and so on:
//
//   series: {of: bases/screens/Medal, name: Medal, from: 1, to: 5}
//
// With `columns` and `step: [x, y]` they are also laid out in the world, as a wall round their parent's origin.

namespace tt {

class Node;

/// The number after the "_" in a node's name; 0 when there is none.
int NumberInName(const Node& node);

}  // namespace tt
