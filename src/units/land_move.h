#pragma once

#include <array>

#include "units/move_object.h"

namespace tt {

class Animator;

/// Whatever walks: it reads the two floors with short rays, and takes stairs, slides, walls and gaps as it is able.
class LandMove : public MoveObject {
  TT_BEHAVIOUR(LandMove, MoveObject);

 public:
  /// Asks `LowerRoad` or `UpperRoad`.
  [[nodiscard]] Road DirectionCheck(Vec3 direction) const override;
  /// It checks no ability: those act through the probe.
  void MoveChack(Road road) override;

  [[nodiscard]] bool IsRun() const { return _isRun; }
  /// Whether it shows as running.
  virtual void SetRun(bool run);

  void OnCreate() override;
  void OnUnspawn() override;

  bool _canUpSlide = false;
  /// It goes up walls and down from their tops.
  bool _canClimbWall = false;
  /// It takes walls by jumping.
  bool _canJump = false;

 protected:
  LandMove() = default;

  // The probe, and the tests that it is made of.

  [[nodiscard]] virtual Road LowerRoad(Vec3 direction) const;
  [[nodiscard]] virtual Road UpperRoad(Vec3 direction) const;
  /// On the lower floor: what stands in the next cell.
  [[nodiscard]] std::optional<Hit> ObstacleAhead(Vec3 direction) const;
  /// On the upper floor: the ground of the next cell, if it begins at this height.
  [[nodiscard]] std::optional<Hit> GroundAhead(Vec3 direction) const;
  /// The road up a ramp, if the unit stands at its foot and is able.
  [[nodiscard]] Road RoadUp(const Node& ramp) const;
  /// Whether nothing hangs over the unit, so that it can rise.
  [[nodiscard]] bool HasHeadroom() const;
  /// Whether the top of the wall in the next cell is free, and the way up to it.
  [[nodiscard]] bool HasRoomOnWall(Vec3 direction) const;
  /// On the upper floor: whether it stands on something, and on a ladder keeps to its axis.
  [[nodiscard]] bool FootingAllows(Vec3 direction) const;
  /// On the upper floor: whether the next cell is a drop to open floor.
  [[nodiscard]] bool FloorBelowEdge(Vec3 direction) const;
  [[nodiscard]] bool OnWallTop() const;
  /// Whether it takes walls by jumping, and not by climbing.
  [[nodiscard]] virtual bool JumpsWalls() const { return _canJump; }

  // Choosing a step without a route.

  /// One step toward `target`. False when it waits instead.
  bool Chase(Vec3 target);
  /// Takes the first direction that serves. A ramp that leads away from the target's floor is only a fallback, and
  /// in front of a card it may wait.
  bool SelectDir(const std::array<Vec3, 4>& directions, Vec3 target);
  /// One step at random.
  void RotatingCheckAndMove() { Wander(-node().Right()); }

  // The steps (land_steps.cpp). Ramps and the "_2" forms cover two cells.

  virtual void UpStair();
  virtual void DownStair();
  void UpSlide();
  virtual void DownSlide();
  void UpClimWall();
  void UpClimWall_2();
  void DownClimWall();
  void DownClimWall_2();
  void JumpUpWall();
  void JumpUpWall_2();
  void JumpDownWall();
  void JumpDownWall_2();
  void JumpDistance1();
  void JumpDistance2();
  void ShowJumping(bool jumping);

  /// That of the unit's model, if it has one.
  Animator* _MoveAinm = nullptr;
  /// It pitches with the slope of a ramp.
  bool _isFourFoot = false;
  bool _haveRunAnim = true;
  bool _haveJumpAnimUp = true;

 private:
  void StepOnLowerFloor(Road road);
  void StepOnUpperFloor(Road road);
  Routine TakeRamp(std::span<const Leg, 3> legs);
  Routine Leap(std::span<const Leg> legs);
  /// `runUp` and `runOut` are walked on the lower floor.
  Routine ClimbUp(float runUp);
  Routine ClimbDown(float runOut);

  bool _isRun = false;
};

}  // namespace tt
