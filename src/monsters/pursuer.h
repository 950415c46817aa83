#pragma once

#include <array>

#include "engine/countdown.h"
#include "engine/node.h"
#include "units/bearing.h"

namespace tt {

/// What every monster's brain knows of its quarry: it is alert while it sees it, and traces it for a while after.
class Pursuer {
 protected:
  /// Four body directions, the best first.
  using Directions = std::array<Vec3, 4>;

  /// Within the first angle a target is ahead, and beyond the second it is behind.
  static constexpr float kAhead = 45;
  static constexpr float kAbeam = 90;
  static constexpr float kBehind = 135;

  explicit Pursuer(float traceTime) : _traceTime(traceTime) {}
  ~Pursuer() = default;

  /// The first of the nearest that still stand; null when none does.
  static Node* ClosestArc(const Node& body);

  /// The finder's report: null when it has lost the target.
  void Sight(Node* target);
  /// Keeps the trace up for one step. True in the step in which it runs out.
  bool KeepTrace();
  /// Forgets everything, for the pool.
  void Forget();

  /// Whether an enemy has been after targets for long, and nobody on the whole board has been hurt meanwhile. Steering
  /// by sight can go round in circles, and a clear view is not always a clear shot; so it gives up, and makes for the
  /// nearest archaeologist whatever it sees, until it gets there or the fight starts again.
  [[nodiscard]] bool Baffled(const Node& body) const;
  void TakeHeart() { _fruitlessTime = 0; }

  // These go by `_targetLastPos`.

  /// A point right above or below `body` lies abeam on its right.
  [[nodiscard]] Bearing TargetBearing(const Node& body) const;
  /// The squared distance, measured level.
  [[nodiscard]] float LevelGap(const Node& body) const;
  [[nodiscard]] bool TargetWithin(const Node& body, float distance) const;
  /// Whether `body` is on the cell where the target was.
  [[nodiscard]] bool OverTarget(const Node& body) const { return TargetWithin(body, 1); }
  /// Whether the target is about one cell away.
  [[nodiscard]] bool NextToTarget(const Node& body) const;
  [[nodiscard]] bool OnTargetsFloor(const Node& body) const;
  /// The body's right or its left, whichever the target is on.
  [[nodiscard]] Vec3 NearSide(const Node& body) const;
  /// The body direction that points most nearly at the target.
  [[nodiscard]] Vec3 TowardTarget(const Node& body) const;
  /// The way to face when it stops beside the target: by a quarter turn, or a half one for a target behind. A target
  /// on a diagonal is as much ahead as abeam; once turned to, it is not turned back from while it stays where it is.
  [[nodiscard]] Vec3 TurnBeside(const Node& body);
  /// The order in which a flyer or a jumper tries its steps when the target is ahead or abeam. Only the first step of
  /// a chase prefers turning back to the far side.
  [[nodiscard]] Directions ChaseOrder(const Node& body) const;

  NodeRef _targetObject;
  Vec3 _targetLastPos{0};
  bool _alert = false;
  bool _trace = false;
  /// Seconds for which it traces a target that it has lost.
  float _traceTime;
  Countdown _traceColdTime;
  /// Chase steps since the last sighting.
  int _chaseCount = 0;

 private:
  void RenewTrace();

  /// Where the target lay from it when it last stopped beside it, and the way it turned to then.
  Vec3 _stoodBeside{0};
  Vec3 _turnedTo{0};
  /// Seconds of tracing since the battlefield's count of wounds came to `_woundsSeen`.
  float _fruitlessTime = 0;
  unsigned _woundsSeen = 0;
};

}  // namespace tt
