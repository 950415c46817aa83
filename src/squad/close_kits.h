#pragma once

#include "squad/arc_attack.h"

namespace tt {

class Particles;

/// A flamethrower. Its flame stops at scenery and cards, and burns every enemy along it.
class Arc_4Attack final : public ArcAttack {
  TT_BEHAVIOUR(Arc_4Attack, ArcAttack);

 public:
  Arc_4Attack() : ArcAttack({.period = 0.5f, .strongPeriod = 0.5f, .strongDamage = 1.5f, .soundChannel = 3}) {}

 private:
  void AimAndFire(Node& target) override;
  void Lower() override;

  Node* _Muzzle = nullptr;
  Particles* _flames = nullptr;
};

/// A wrench, which strikes all that is close in front, and is thrown at what is not.
class Arc_5Attack final : public ArcAttack {
  TT_BEHAVIOUR(Arc_5Attack, ArcAttack);

 public:
  Arc_5Attack() : ArcAttack({.period = 1, .strongPeriod = 1, .strongDamage = 1.5f, .soundChannel = 3}) {}

  /// It is striking.
  [[nodiscard]] bool IsAct() const { return _isAct; }
  /// It is in use on a card, and so is not thrown.
  [[nodiscard]] bool IsRepair() const { return _isRepair; }
  void SetRepair(bool repairing) { _isRepair = repairing; }

  void OnUnspawn() override;
  void AnimEvent_Act();
  /// 1 shows the wrench in the hand, and any other number hides it.
  void AnimEvent_Wrench(int isDisplay) { _wrench->SetActive(isDisplay == 1); }

 private:
  void AimAndFire(Node& target) override;
  void Lower() override { SetAct(false); }
  void SetAct(bool striking);
  void Fire(const Node& target);

  Pooled _bullet;
  Pooled _spark;
  Node* _wrench = nullptr;

  bool _isAct = false;
  bool _isRepair = false;
};

/// A blast gun, which hurts every enemy in a ball before its muzzle: the nearer and the more central, the worse.
class Arc_6Attack final : public ArcAttack {
  TT_BEHAVIOUR(Arc_6Attack, ArcAttack);

 public:
  Arc_6Attack() : ArcAttack({.period = 1, .strongPeriod = 0.7f, .strongDamage = 1.5f, .soundChannel = 4}) {}
  void SetWalking(bool walking) override;

 private:
  void AimAndFire(Node& target) override;
  void Fire(Vec3 axis);

  Node* _muzzle = nullptr;
  Pooled _shotSpark;
  Pooled _hitSpark;
};

}  // namespace tt
