#pragma once

// The attacks that work hand in hand with a brain: it sets them off, or they steer it.

#include "monster_attacks/monster_weapons.h"
#include "monsters/brain_weapon.h"

namespace tt {

class LandMonsterAI_1;

/// The gold toad's tongue, whose tip hurts what it meets on its way out and again on its way back.
class GoldToadShot final : public MonsterAttact, public BrainWeapon {
  TT_BEHAVIOUR(GoldToadShot, MonsterAttact);

 public:
  GoldToadShot() : MonsterAttact(Reads::WithSpeed) {}

  void Fire(Node& target) override;
  [[nodiscard]] bool Acting() const override { return _tongue->ActiveSelf(); }
  void OnUnspawn() override;

 private:
  Routine TongueShot(float dis);
  /// Runs the tongue's scale along z to `stretch`, at `speed` a second.
  Routine Stretch(float stretch, float speed);
  void ShowTongue(bool out) const;

  /// 2 long at scale 1, with `_apex` at its tip.
  Node* _tongue = nullptr;
  Node* _apex = nullptr;
};

/// The hunter's boomerang: he clubs with it by himself, and throws it when his brain says so.
class BoomerangMayanShot final : public MonsterAttact, public BrainWeapon {
  TT_BEHAVIOUR(BoomerangMayanShot, MonsterAttact);

 public:
  BoomerangMayanShot() : MonsterAttact(Reads::DamageAndRate, Reads::WithSpeed) {}
  void Fire(Node& target) override;

 private:
  void Fight() override;
};

/// The mines that the ninja leaves behind as he runs.
class NinjaLandmine final : public MonsterWeapon, public BrainWeapon {
  TT_BEHAVIOUR(NinjaLandmine, MonsterWeapon);

 public:
  NinjaLandmine() : MonsterWeapon(Reads::DamageAndRate) {}
  void Fire(Node& target) override;
};

/// The stone lion's two ways to fight: it bites as it walks, and in between it rolls over everything in its path.
class StoneLionAct final : public MonsterAttact {
  TT_BEHAVIOUR(StoneLionAct, MonsterAttact);

 public:
  StoneLionAct() : MonsterAttact(Reads::DamageAndRate, Reads::DamageAndRate) {}

  void AnimEvent_Act();
  void Update() override;
  void OnUnspawn() override;

 private:
  enum class StoneLionState { Normal, RollBoll };

  void Fight() override;
  void Roll();
  void RunOver();
  void Enter(StoneLionState state);

  LandMonsterAI_1* _moveScript = nullptr;
  /// How long each state lasts, in seconds. A roll also waits for a target.
  float _NormalStateColdTime = 20;
  float _RollBollStateColdTime = 15;

  StoneLionState _stoneLionState = StoneLionState::Normal;
  Countdown _stateTime;
};

}  // namespace tt
