#pragma once

#include <optional>
#include <vector>

#include "bot/builder.h"
#include "bot/marshal.h"
#include "engine/random.h"

namespace tt {

class UIFightCardGrid;

/// Plays the running battle as a sensible person would: through touches alone, one thing at a time, and with a moment
/// between two. It knows only what the screen shows, and has whims of its own, apart from the battle's random stream.
class Autoplayer {
 public:
  /// For a battle that has just begun.
  Autoplayer(Finger finger, std::uint64_t seed);

  /// Call it between frames. When it acts, its finger runs the game on. `lull` is the game time since an enemy was
  /// last hurt.
  void Play(float lull);

 private:
  struct Slot : HandCard {
    /// Whether it is worth saving up for.
    [[nodiscard]] bool InPlay() const;

    const UIFightCardGrid* button = nullptr;
    /// The game time before which it is not tried again.
    double restsUntil = 0;
    int used = 0;
  };

  bool Act(const Situation& now, float lull);
  bool Prepare(const Situation& now);
  bool Tend(const Situation& now);
  bool Mend(const Situation& now);
  bool Strike(const Situation& now, float leastMenace);
  bool Invest(const Situation& now);
  bool Release(const Situation& now);
  bool EndBreak(const Situation& now);

  /// The card that the defences are most short of.
  [[nodiscard]] Slot* NextInvestment(const Situation& now);
  /// The energy to keep in hand for medicine or a strike.
  [[nodiscard]] float Reserve(const Situation& now) const;
  [[nodiscard]] Slot* Ready(CardUse use);
  bool Build(Slot& card, const Situation& now);
  bool Drop(Slot& card, Vec3 point);
  bool Give(const std::optional<Order>& order);

  BattleGestures _hand;
  RandomStream _whim;
  Site _site;
  Site::Place _camp;
  Traffic _traffic{_site, _camp};
  Builder _builder{_site, _traffic};
  Marshal _marshal{_site, _camp};
  std::vector<Slot> _cards;

  // In game time.
  double _lastLook;
  double _nextLook = 0;
  double _huntsUntil = 0;
  double _spreadsUntil = 0;
};

}  // namespace tt
