#pragma once

#include <string>

namespace tt {

struct LevelChoice;

/// What a won level pays, in gold.
struct Settlement {
  /// Records the win in the save document, with its gold, and says what it paid.
  static Settlement Settle(const LevelChoice& choice, int income, int turretPenalty, int knockedOut);

  /// Never below 0.
  [[nodiscard]] int Total() const;
  /// The four lines, "/" and the total, as the level-over panel takes them.
  [[nodiscard]] std::string Text() const;

  int income = 0;
  int bonus = 0;
  int turretPenalty = 0;
  int casualtyPenalty = 0;
};

}  // namespace tt
