#pragma once

#include "monsters/pursuer.h"
#include "units/air_move.h"

namespace tt {

/// A flying monster's life. It asks for no route, but steers cell by cell toward one point: where it last saw its
/// target, or where the nearest archaeologist stood. The kinds differ in what they do with a target in sight.
class FlyingBrain : public AirMove, public Pursuer {
  TT_BEHAVIOUR(FlyingBrain, AirMove);

 public:
  enum class NewState {
    Pathfinding,  // Heading for an archaeologist that it has not seen.
    FreeWalk,     // Chasing, tracing or wandering.
  };

  void SetChaseTargetPos(Node* target) override;
  void OnCreate() override;
  void Update() override;
  void OnUnspawn() override;

 protected:
  /// Both in seconds.
  explicit FlyingBrain(float traceTime = 3, float rotateTime = 2) : Pursuer(traceTime), _rotateTime(rotateTime) {}

  void Activate(const CardValues& card) override;

  /// The decision while it sees its target.
  virtual void Engage() { Pursue(); }
  /// One step after a target that it sees or traces.
  virtual void Pursue();
  /// One step toward an archaeologist that it has not seen.
  virtual void Approach() { ChaseTarget(); }
  /// One step toward the remembered point.
  virtual void ChaseTarget();
  /// One step away from it.
  void Escape();
  /// Faces it, and hovers for that many seconds.
  void Hover(float seconds);

 private:
  void ChangeTargetPos();
  void PathfindingClosestArc();
  void Seek();
  /// The decision while it is baffled.
  void PressOn();
  /// Within one cell of the remembered point, measured level.
  [[nodiscard]] bool HasArrived() const;
  void Cruise();

  NewState _state = NewState::FreeWalk;
  /// How long it keeps a heading while it wanders.
  float _rotateTime;
  Countdown _rotateColdTime;
};

/// Flies at whatever it sees, and over it.
class MoveAI_3 final : public FlyingBrain {
  TT_BEHAVIOUR(MoveAI_3, FlyingBrain);
};

/// Follows its target from one floor to the other.
class MoveAI_6 final : public FlyingBrain {
  TT_BEHAVIOUR(MoveAI_6, FlyingBrain);

 public:
  MoveAI_6() : FlyingBrain(3, 3) {}

 private:
  void Pursue() override;
  void Approach() override;
  /// Starts toward the other floor, if there is a way.
  bool ChangeMove();
  bool SelectChangeDir(Vec3 dir1, Vec3 dir2);
  /// Whether it can reach the other floor in the next cell that way.
  [[nodiscard]] bool ChangeCheck(Vec3 direction) const;
  /// The climb or the dive, straight ahead.
  Routine Swoop();
};

/// Hovers facing its target, and shies from one that comes close on its own floor.
class MoveAI_9 final : public FlyingBrain {
  TT_BEHAVIOUR(MoveAI_9, FlyingBrain);

  void Engage() override;
};

/// Circles its target.
class MoveAI_11 final : public FlyingBrain {
  TT_BEHAVIOUR(MoveAI_11, FlyingBrain);

  void Engage() override;
  void CircleAround();
};

/// Hovers facing its target, and shies from one that comes close underneath it.
class MoveAI_13 final : public FlyingBrain {
  TT_BEHAVIOUR(MoveAI_13, FlyingBrain);

 public:
  MoveAI_13() : FlyingBrain(2) {}

 private:
  void Engage() override;
};

/// Flies up to its target, and stops one cell short of one that is level with it.
class MoveAI_15 final : public FlyingBrain {
  TT_BEHAVIOUR(MoveAI_15, FlyingBrain);

  void ChaseTarget() override;
};

}  // namespace tt
