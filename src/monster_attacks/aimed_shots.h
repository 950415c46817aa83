#pragma once

// Shots and throws at the target that the monster's finder hands over.

#include "monster_attacks/monster_attact.h"

namespace tt {

class Line;

/// A weapon that fires along its muzzle, which the hand turns to the target a step beforehand.
class HandAimedShot : public MonsterAttact {
  TT_BEHAVIOUR(HandAimedShot, MonsterAttact);

 public:
  void Update() override;
  void OnUnspawn() override;

 protected:
  static constexpr float kCone = 0.4f;

  HandAimedShot() : MonsterAttact(Reads::WithSpeed) {}

  virtual void TakeAim(Animator& animator, Vec3 point) const = 0;
  /// Called while the weapon is ready and aimed.
  virtual void Fire() = 0;

  Node* _muzzle = nullptr;

 private:
  bool _Aim = false;
};

/// The gunner's matchlock.
class BlunderbussShot final : public HandAimedShot {
  TT_BEHAVIOUR(BlunderbussShot, HandAimedShot);

  void TakeAim(Animator& animator, Vec3 point) const override;
  void Fire() override;
};

/// The archer's bow, which looses two arrows at a time.
class ArcherMayanShot final : public HandAimedShot {
  TT_BEHAVIOUR(ArcherMayanShot, HandAimedShot);

 public:
  void SetTagetObject(Node* target) override;

 private:
  void TakeAim(Animator& animator, Vec3 point) const override;
  void Fire() override;
  Routine ContinuityFire();

  RoutineHandle _burst;
};

/// The bomb flower's pods, which land somewhere near the target.
class BombFlowerShot final : public MonsterAttact {
  TT_BEHAVIOUR(BombFlowerShot, MonsterAttact);

 public:
  BombFlowerShot() : MonsterAttact(Reads::DamageAndRate) {}

  // The pod leaves its hand, it plucks the one from its head, and a new one grows there.
  void AnimEvent_SpearDisappear() { _handExp->SetActive(false); }
  void AnimEvent_SpearAppear();
  void AnimEvent_ShotEnd() { _headExp->SetActive(true); }
  void OnUnspawn() override;

 private:
  void Fight() override;

  Node* _handExp = nullptr;
  Node* _headExp = nullptr;
};

/// The spear thrower's throw: straight when the line is clear, and otherwise lobbed.
class SpearMayanShot final : public MonsterAttact {
  TT_BEHAVIOUR(SpearMayanShot, MonsterAttact);

 public:
  SpearMayanShot() : MonsterAttact(Reads::WithSpeed) {}

  void AnimEvent_SpearDisappear() { _handSpear->SetActive(false); }
  void AnimEvent_SpearAppear() { _handSpear->SetActive(true); }
  void OnUnspawn() override;

 private:
  void Fight() override;

  /// The straight spear; `_bullet` is the lobbed one.
  Pooled _bullet2;
  Node* _handSpear = nullptr;
  /// Where the straight spear starts, in the monster's own space.
  Vec3 Deviation{0.5f, 1, 1};
};

/// The goblin's fan, which raises a whirlwind.
class LongNoseShot final : public MonsterAttact {
  TT_BEHAVIOUR(LongNoseShot, MonsterAttact);

 public:
  LongNoseShot() : MonsterAttact(Reads::DamageAndRate) {}

 private:
  void Fight() override;
};

/// The dandelion's seeds, which drift to where the target stood, whichever way it faces.
class LiondeeShot final : public MonsterAttact {
  TT_BEHAVIOUR(LiondeeShot, MonsterAttact);

 public:
  LiondeeShot() : MonsterAttact(Reads::WithSpeed) {}

 private:
  void Fight() override;
};

/// The general's seeking blade.
class GuanYuShot final : public MonsterAttact {
  TT_BEHAVIOUR(GuanYuShot, MonsterAttact);

 public:
  GuanYuShot() : MonsterAttact(Reads::Nothing, Reads::WithSpeed) {}
  void AnimEvent_Shot() { ShootAhead(0.5f, ShotOf(_set2)); }

 private:
  void Fight() override;
};

/// The hover robot's fists, and the beam that it sweeps across a farther target, scorching the ground as it goes.
class FloatRobotShot final : public MonsterAttact {
  TT_BEHAVIOUR(FloatRobotShot, MonsterAttact);

 public:
  FloatRobotShot() : MonsterAttact(Reads::DamageAndRate, Reads::DamageAndRate) {}

  void AnimEvent_Act();
  void OnUnspawn() override;

 private:
  void Fight() override;
  Routine LaserBlasting(Vec3 start, Vec3 end);
  /// Draws the beam toward `point`, and gives where something stops it.
  std::optional<Hit> Beam(Vec3 point);

  Node* _muzzle = nullptr;
  Line* _laserShotLine = nullptr;
  /// Shown with `_spark`, turned like the robot.
  Pooled _hitSpark2;
};

}  // namespace tt
