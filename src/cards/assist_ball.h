#pragma once

#include <vector>

#include "cards/weapon_attact.h"

namespace tt {

class HP;

/// A drone that hovers over a friend and shoots for it. Another that arrives there merges into it: from grade 2 it
/// also heals its host, and from grade 3 it has a special gun.
class AssistBall final : public WeaponAttact {
  TT_BEHAVIOUR(AssistBall, WeaponAttact);

 public:
  /// Its guns, in the order of `_Bullets` and `_soundClips`.
  enum class BulletType { Normal, Plasma, Shell, IceBullet, IceShell, Laser };

  AssistBall() : WeaponAttact(kSpecial | kDamage | kRate | kSpeed | kRange, 9) {}

  [[nodiscard]] int Grade() const { return _Grade; }
  [[nodiscard]] BulletType Weapon() const { return NewBulletType; }
  void OnUnspawn() override;

 private:
  void Activate(const CardValues& card) override;
  void Update() override;

  [[nodiscard]] HP* NearestFriend() const;
  [[nodiscard]] bool HasHost() const;
  [[nodiscard]] Vec3 Perch() const;
  Routine Arrive();
  void UpGrade();
  void RandomBuff();
  void SetGrade(int grade);

  [[nodiscard]] Node* NearestEnemySeen() const;
  void CheckAndFire();
  void TendHost();

  std::vector<Pooled> _Bullets;
  std::vector<SoundClip> _soundClips;
  /// The part of its model that shows at each grade.
  std::vector<Node*> _gradeLooks;
  Pooled _hpSpark;

  int _Grade = 1;
  BulletType NewBulletType = BulletType::Normal;
  NodeRef _host;
  bool _Follow = false;
  Countdown _fireCoolTime;
  Countdown _HPTime;
  /// Healing begins at this many hit points, and goes on until the host is whole.
  int _HP70P = 0;
  bool _IsContinuedHP = false;
};

}  // namespace tt
