#pragma once

#include <array>
#include <vector>

#include "engine/aim.h"
#include "squad/arc_attack.h"

namespace tt {

/// Two pistols, which take a target each when there are two.
class Arc_1Attack final : public ArcAttack {
  TT_BEHAVIOUR(Arc_1Attack, ArcAttack);

 public:
  /// From this cosine down a target is behind, where neither arm reaches.
  static constexpr float kBehind = -0.3f;

  Arc_1Attack() : ArcAttack({.period = 0.5f, .strongPeriod = 0.2f, .strongDamage = 1.5f, .soundChannel = 5}) {}
  void SetTagetObjects(const std::vector<NodeRef>& targets) override;

  void Update() override;
  void OnUnspawn() override;

 private:
  /// What the left arm and the right one aim at; null lowers it.
  struct Aims {
    NodeRef left;
    NodeRef right;
  };

  void AimAndFire(Node& target) override;
  void Lower() override;
  [[nodiscard]] Aims AimsAt(Node& only) const;
  [[nodiscard]] Aims AimsAt(Node& nearest, Node& next) const;
  void UseArm(Hand hand, const NodeRef& target);

  Node* _lMuzzle = nullptr;
  Node* _rMuzzle = nullptr;
  Pooled _bullet;
  Pooled _spark;

  NodeRef _secondTarget;
  std::array<bool, 2> _raised{};  // By `Hand`.
};

/// A rifle, which is only fired standing.
class Arc_2Attact final : public ArcAttack {
  TT_BEHAVIOUR(Arc_2Attact, ArcAttack);

 public:
  Arc_2Attact() : ArcAttack({.period = 1, .strongPeriod = 0.7f, .strongDamage = 1.5f, .soundChannel = 3}) {}

 private:
  void AimAndFire(Node& target) override;

  Node* _Muzzle = nullptr;
  Pooled _bullet;
  Pooled _spark;
};

/// A missile launcher. It fires straight at what it sees and over whatever is in the way; while it reloads, its butt
/// strikes what comes too close.
class Arc_3Attack final : public ArcAttack {
  TT_BEHAVIOUR(Arc_3Attack, ArcAttack);

 public:
  Arc_3Attack() : ArcAttack({.period = 2, .strongPeriod = 1.5f, .strongDamage = 2, .soundChannel = 4}) {}

  void SetWalking(bool walking) override;
  void OnUnspawn() override;
  /// The blow of the butt strike, and the end of its clip.
  void AnimEvent_Act();
  void AnimEvent_ActFinish() { _IsActing = false; }

 private:
  void AimAndFire(Node& target) override;
  [[nodiscard]] bool CanStrike(const Node& target, float front) const;
  /// The guided missile, the straight one and the butt.
  void Fire(Node& target);
  void Fire1(Node& target, Vec3 direction);
  void Fire2();
  void Launch(const Pooled& kind, Node& target, Vec3 from, Vec3 direction);

  /// The guided missile and the straight one.
  Pooled _bullet;
  Pooled _bullet2;
  Pooled _shotSpark;
  Pooled _hitSpark;
  Node* _muzzle = nullptr;
  /// The butt strikes from it, along its up axis.
  Node* _head = nullptr;

  bool _IsActing = false;
};

}  // namespace tt
