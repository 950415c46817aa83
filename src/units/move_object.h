#pragma once

#include <initializer_list>
#include <optional>
#include <span>

#include "engine/countdown.h"
#include "engine/physics.h"
#include "units/attached_effect.h"
#include "units/road.h"
#include "units/unit_behaviour.h"

namespace tt {

/// Whatever walks or flies over the board, one step at a time. While it is not `_moveing`, its brain probes a
/// direction with `DirectionCheck`, turns with `Rotating` and hands the road to `MoveChack`, which starts the step.
class MoveObject : public UnitBehaviour {
  TT_BEHAVIOUR(MoveObject, UnitBehaviour);

 public:
  /// How long a unit with nowhere to go waits before it decides again, in seconds.
  static constexpr float kWaitTime = 0.6f;

  /// One straight stretch of a step: so far along the step's heading and so far up, at a speed in units a second or
  /// else at the unit's own.
  struct Leg {
    float forward = 0;
    float up = 0;
    std::optional<float> speed = std::nullopt;
  };

  /// Whether `point` lies over the board.
  static bool CheckScope(Vec3 point);

  /// The road one step away along a body direction. It neither moves nor turns the unit.
  [[nodiscard]] virtual Road DirectionCheck(Vec3 direction) const = 0;
  /// Starts the step that `road` calls for, straight ahead, or none.
  virtual void MoveChack(Road road) = 0;
  /// What the unit's finder has seen; null when it has lost it.
  virtual void SetChaseTargetPos(Node* /*target*/) {}

  /// Faces `direction`, made level.
  void Rotating(Vec3 direction);
  /// Holds the unit's decisions back. A pause that is running takes the new time.
  void PauseMove(float seconds = kWaitTime);

  /// Takes `grade` tenths off its speed for half as many seconds. A boss takes 3 at most, and a boosted unit none.
  virtual void ReduceMoveSpeed(int grade);
  /// Adds 1 to its speed, and ends a slow.
  virtual void Strengthen(int seconds);
  /// These two leave a slow or a boost counting down.
  void ChangeMoveSpeed(float speed) { _moveSpeed = speed; }
  void MoveSpeedReturn() { SetMoveSpeed(_originallymoveSpeed); }

  [[nodiscard]] float MoveSpeed() const { return _moveSpeed; }
  /// Neither slowed nor boosted.
  [[nodiscard]] float BaseSpeed() const { return _originallymoveSpeed; }
  [[nodiscard]] bool Moving() const { return _moveing; }
  [[nodiscard]] bool IsDown() const { return _isDown; }
  [[nodiscard]] bool IsBoss() const { return _IsBoss; }

  void ActionBegin_Boss(int id) override;
  void OnUnspawn() override;

 protected:
  MoveObject();

  /// `BeginMoving`, at the card's speed.
  void Activate(const CardValues& card) override;
  /// Lets the unit move, from the floor that it stands on.
  void BeginMoving(float speed);

  // Choosing a step.

  /// The first body of `_moveTargetMask` along a ray from `offset` off the unit's feet.
  [[nodiscard]] std::optional<Hit> Probe(Vec3 offset, Vec3 direction, float length) const;
  /// `Open` when the next cell that way is on the board.
  [[nodiscard]] Road OpenIfOnBoard(Vec3 direction) const;
  /// Turns, and starts the step for `road`.
  void TakeRoad(Vec3 direction, Road road);
  /// Takes the first of `directions` that is passable. False when none is.
  bool SequenceSelectDir(std::initializer_list<Vec3> directions);
  /// Takes one of the passable `directions` at random, or else `fallback`. False when that is closed too.
  bool TakeAnyOf(std::initializer_list<Vec3> directions, Vec3 fallback);
  /// Steps left, ahead or right at random, or else back. Boxed in, it turns to `lastResort` and waits.
  void Wander(Vec3 lastResort);

  // Making one. A step is a routine that awaits its legs in turn; each leg begins where the last one ended.

  /// The plain step of one cell.
  virtual void Move();
  /// Runs `legs` as one step. The unit is `_moveing` until it ends: exactly on a cell centre and a floor, upright and
  /// facing along an axis, with `_isDown` brought up to date.
  void StartStep(Routine legs);
  /// Moves by `offset`, at `speed` or else at the unit's own, which is read afresh every step.
  Routine Glide(Vec3 offset, std::optional<float> speed = std::nullopt);
  /// The same while it eases into `attitude`, by the share `rate` of the rest each second. It ends when both are done.
  Routine GlideTurning(Vec3 offset, float speed, Quat attitude, float rate);
  /// `legs` must outlive the step. They are laid along the way that the unit faces when they begin.
  Routine FollowLegs(std::span<const Leg> legs);

  bool _canMove = false;
  /// A step or a pause is running.
  bool _moveing = false;
  /// It stands on the lower floor.
  bool _isDown = false;
  bool _IsBoss = false;
  /// What its probes see.
  LayerSet _moveTargetMask;

 private:
  void SetSlowGrade(int grade);
  Routine RunStep(Routine legs);
  /// Moves toward `end`, and notes that this step's movement is spent.
  void Advance(Vec3 end, float speed);
  [[nodiscard]] bool MovedThisStep() const;
  void Settle();
  Routine Pause();
  /// Brings the speed back once `_speedTime` has run out.
  Routine RecoverSpeed();
  /// The legs keep pace with it.
  void SetMoveSpeed(float speed);
  void ChangeSpeedFor(float seconds, float speed);

  float _originallymoveSpeed = 0;
  float _moveSpeed = 0;
  int _DGrade = 0;  // Of the slow in force.
  bool _isStrengt = false;
  Countdown _speedTime;  // Of the slow or the boost; the two never hold together.
  RoutineHandle _recovery;
  AttachedEffect _slowMark;
  Countdown PauseMoveTime;
  RoutineHandle _pause;
  std::optional<std::uint64_t> _movedInStep;
};

}  // namespace tt
