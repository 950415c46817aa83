#pragma once

#include "engine/math.h"

namespace tt {

/// An archaeologist, as far as move orders go.
class OrderTaker {
 public:
  /// An order that is accepted is answered once, in a later step, through `GameController::ArcPathFinish`.
  virtual void SetPathfindingPos(Vec3 target) = 0;
  /// Its place, from 1, among those that found a way.
  virtual void PathFinishRanking(int ranking, bool isSuccess) = 0;

 protected:
  ~OrderTaker() = default;
};

/// One archaeologist's answer to a move order.
struct ArcPathData {
  /// The `Dis` of one that already stands on the target.
  static constexpr int kAlreadyThere = -100;

  OrderTaker* ArcAI = nullptr;
  /// The number of points on its path.
  int Dis = 0;
  /// Its own walking speed, neither slowed nor boosted.
  float Speed = 0;
};

/// The cells round an archaeologist on which cards may be placed.
class PlacingRange {
 public:
  /// False while its archaeologist walks.
  [[nodiscard]] virtual bool CanPlace() const = 0;
  /// Which reach it has: 1 is three cells, 2 four, and any other two.
  [[nodiscard]] virtual int ArcId() const = 0;
  [[nodiscard]] virtual Vec3 Centre() const = 0;
  /// In cells, counted along the axes.
  [[nodiscard]] int Reach() const { return ArcId() == 1 || ArcId() == 2 ? ArcId() + 2 : 2; }

 protected:
  ~PlacingRange() = default;
};

/// The marker on the cell that a move order is being aimed at.
class MoveCursor {
 public:
  virtual void SetPos(Vec3 pos, bool isShow) = 0;

 protected:
  ~MoveCursor() = default;
};

}  // namespace tt
