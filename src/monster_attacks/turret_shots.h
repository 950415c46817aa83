#pragma once

#include "monster_attacks/monster_attact.h"

namespace tt {

/// A gun on a part of the monster that turns to the finder's target by itself.
class TurretShot : public MonsterAttact {
  TT_BEHAVIOUR(TurretShot, MonsterAttact);

 public:
  void OnCreate() override;
  void OnUnspawn() override;

 protected:
  /// Degrees a second.
  static constexpr float kTurnSpeed = 100;

  explicit TurretShot(Reads first, Reads second = Reads::Nothing) : MonsterAttact(first, second) {}

  /// The turret's rotation when it points at the target, which must be there.
  [[nodiscard]] Quat AimRotation() const;
  /// Whether it points at the target to within so many degrees.
  [[nodiscard]] bool OnAim(float pitch, float yaw) const;
  /// One step of the way back to its rest pose.
  void SwingToRest() const;

  Node* _rotateTurret = nullptr;

 private:
  Quat _RotateInitial = kUnturned;
};

/// The gatling robot's two barrel clusters, which spray in turn.
class GatlinRobotShot final : public TurretShot {
  TT_BEHAVIOUR(GatlinRobotShot, TurretShot);

 public:
  GatlinRobotShot() : TurretShot(Reads::WithSpeed) {}
  void OnUnspawn() override;

 private:
  void Fight() override;
  void SpinBarrels();
  void Fire();

  Node* _muzzleL = nullptr;
  Node* _muzzleR = nullptr;
  Node* LGun = nullptr;
  Node* RGun = nullptr;
  bool IsLFire = false;
  /// Degrees a second.
  float _GunRotateSpeed = 0;
};

/// The frost tank's cannon.
class TankShot final : public TurretShot {
  TT_BEHAVIOUR(TankShot, TurretShot);

 public:
  TankShot() : TurretShot(Reads::WithSpeed) {}

 private:
  void Fight() override;

  Node* _muzzle = nullptr;
  int _FrozenDegree = 1;
};

/// The champion's sun disc, which covers his flanks and his back while his sword has the front.
class ApolloShot final : public TurretShot {
  TT_BEHAVIOUR(ApolloShot, TurretShot);

 public:
  ApolloShot() : TurretShot(Reads::Nothing, Reads::WithSpeed) {}
  void AnimEvent_Shot();

 private:
  void Fight() override;

  Node* _muzzle = nullptr;
};

/// The orb over the comet warden's left shoulder, which cannot fire across his head.
class PredatorShot final : public TurretShot {
  TT_BEHAVIOUR(PredatorShot, TurretShot);

 public:
  PredatorShot() : TurretShot(Reads::Nothing, Reads::WithSpeed) {}

 private:
  void Fight() override;

  Node* _muzzle = nullptr;
};

}  // namespace tt
