#pragma once

#include "projectiles/bullet.h"

namespace tt {

/// A thrown weapon that follows someone over the board a cell at a time, 1 above the floor, changing floors as it must.
class GridWalker : public Bullet {
  TT_BEHAVIOUR(GridWalker, Bullet);

 protected:
  /// Where someone stands, seen from the walker.
  struct Quarry {
    Vec3 position;
    /// Within a cell, measured level.
    bool near;
    /// +1 on the floor above, -1 on the floor below.
    int floors;
  };

  /// It looks `lookAhead` far for `obstacles`.
  GridWalker(float life, float lookAhead, LayerSet obstacles)
      : Bullet(life), _lookAhead(lookAhead), _FlyCheckMask(obstacles) {}

  [[nodiscard]] Quarry Locate(const Node& unit) const;
  [[nodiscard]] bool BulletDirectionCheck(Vec3 direction) const;
  /// Starts a move of one cell; along the floor, it turns that way first.
  void Go(Vec3 direction);
  /// The same if the way is free.
  bool TryGo(Vec3 direction);
  [[nodiscard]] bool Moving() const { return _move.Running(); }
  /// Leaves the grid, and moves straight on.
  void BulletFly();
  /// The move that `Go` starts.
  virtual Routine TrackBulletMove(Vec3 direction);

 private:
  float _lookAhead;
  LayerSet _FlyCheckMask;
  RoutineHandle _move;
};

/// A boomerang: it hunts its target, comes back to its thrower, and hurts whoever it passes on either way.
class Boomerang final : public GridWalker {
  TT_BEHAVIOUR(Boomerang, GridWalker);

 public:
  Boomerang() : GridWalker(10, 2, Layer::Env) {}

 private:
  enum class State { Track, Back, Free };

  void FireStart() override;
  void Fly() override;
  void Expire() override;
  void Enter(State state);
  /// False when that was its end.
  bool Touch(const Hit& hit);
  void Track();
  void Back();
  /// Takes the free way that leads most nearly toward `point`. Boxed in, it flies straight on.
  void SequenceSelectDir(Vec3 point);

  State _NewState = State::Track;
  Countdown _ColdTime;  // Until it can hurt again.
};

/// A seeking blade that never turns back, and bursts on the first thing that it touches.
class TrackBullet final : public GridWalker {
  TT_BEHAVIOUR(TrackBullet, GridWalker);

 public:
  TrackBullet() : GridWalker(kUsualLife, 1.1f, {Layer::Env, Layer::BGEnv}) {}

 private:
  void Fly() override;
  /// It points up or down while it changes floors.
  Routine TrackBulletMove(Vec3 direction) override;
  /// False when there is no way on.
  bool Track();
};

}  // namespace tt
