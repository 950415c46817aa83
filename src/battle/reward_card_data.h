#pragma once

namespace tt {

/// A reward card that has been won and is yet to be rolled.
struct RewardCardData {
  int cardid = 0;
  /// 1 to 9: which part of each value's range the roll draws from.
  int cardGrade = 1;
};

}  // namespace tt
