#pragma once

#include <vector>

#include "bot/site.h"
#include "engine/node.h"
#include "engine/random.h"

namespace tt {

/// Keeps the running battle crowded, in place of its waves: every kind of monster against every kind of card that is
/// built, with whatever falls replaced at once.
class Crowd {
 public:
  static constexpr int kMonsters = 60;
  static constexpr int kCards = 40;

  /// `scale` times as many of both. Once the board has run out of room, cards share their cells.
  explicit Crowd(int scale);

  /// Makes good the losses. Call it before each step.
  void Reinforce();

 private:
  struct Post {
    int cardId = 0;
    Vec3 cell{0};
    Vec3 facing = kBack;
    NodeRef card;
  };

  [[nodiscard]] Post FindPost(int cardId);

  int _strength;
  RandomStream _random;
  std::vector<int> _monsterIds;
  std::size_t _monstersSent = 0;
  std::vector<Vec3> _entries;
  std::vector<Vec3> _plots;  // The least used come first.
  std::vector<Post> _posts;
};

}  // namespace tt
