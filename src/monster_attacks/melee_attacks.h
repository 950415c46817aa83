#pragma once

// The blows of single monsters, and those that come with a shot for what is out of reach.

#include "monster_attacks/monster_attact.h"

namespace tt {

/// The gladiator's two swords, which strike in turn.
class SpartacusAct final : public MonsterAttact {
  TT_BEHAVIOUR(SpartacusAct, MonsterAttact);

 public:
  SpartacusAct() : MonsterAttact(Reads::DamageAndRate) {}
  void AnimEvent_Act();

 private:
  void Fight() override;

  bool _IsRAct = false;
};

/// The net fighter's trident, and the net that he throws at a foe farther along his line.
class RetiariusAct final : public MonsterAttact {
  TT_BEHAVIOUR(RetiariusAct, MonsterAttact);

 public:
  RetiariusAct() : MonsterAttact(Reads::DamageAndRate, Reads::WithSpeed) {}

  void AnimEvent_Act();
  void AnimEvent_Shot() { ShootAhead(0.5f, ShotOf(_set2)); }
  /// 1 shows the net in his hand, and anything else hides it.
  void AnimEvent_NetDisappear(int NetShow) { _Net->SetActive(NetShow == 1); }
  void OnUnspawn() override;

 private:
  void Fight() override;

  Node* _Net = nullptr;
};

/// The minotaur's maul, which sends a shock wave along the ground.
class MinotaurEXP final : public MonsterAttact {
  TT_BEHAVIOUR(MinotaurEXP, MonsterAttact);

 public:
  MinotaurEXP() : MonsterAttact(Reads::DamageAndRate) {}
  void AnimEvent_Act() { Shoot(node().Position(), node().Rotation(), ShotOf(_set1)); }

 private:
  void Fight() override;

  float _actDistance = 5;
};

/// The general's glaive: each stroke also looses a blade of half its strength.
class GuanYuAct final : public MonsterAttact {
  TT_BEHAVIOUR(GuanYuAct, MonsterAttact);

 public:
  GuanYuAct() : MonsterAttact(Reads::WithSpeed) {}
  void AnimEvent_Act();

 private:
  void Fight() override;
};

/// The comet warden's fists, and the bolt of half their strength for a foe farther along his line.
class PredatorAct final : public MonsterAttact {
  TT_BEHAVIOUR(PredatorAct, MonsterAttact);

 public:
  PredatorAct() : MonsterAttact(Reads::DamageAndRate) {}

 private:
  void Fight() override;
};

/// The burst crawler's pincers, in front and behind.
class AlienAct final : public MonsterAttact {
  TT_BEHAVIOUR(AlienAct, MonsterAttact);

 public:
  AlienAct() : MonsterAttact(Reads::DamageAndRate) {}

 private:
  void Activate(const CardValues& card) override;
  void Fight() override;
  bool Pinch(WeaponSet& pincers, Vec3 direction, Name trigger);
};

/// The stilt spider's bite at whoever is right below it.
class TetragnathidaeAct final : public MonsterAttact {
  TT_BEHAVIOUR(TetragnathidaeAct, MonsterAttact);

 public:
  TetragnathidaeAct() : MonsterAttact(Reads::DamageAndRate) {}

 private:
  void Fight() override;
};

/// The rotor blossom's tendrils, which lash to all four sides, and the pods that it lets fall.
class AerialFlowerAct final : public MonsterAttact {
  TT_BEHAVIOUR(AerialFlowerAct, MonsterAttact);

 public:
  AerialFlowerAct() : MonsterAttact(Reads::DamageAndRate, Reads::DamageAndRate) {}

 private:
  void Fight() override;
  void Lash();
};

/// The fiery breath of the fission flower and its seedlings.
class FissionFlowerAct final : public MonsterAttact {
  TT_BEHAVIOUR(FissionFlowerAct, MonsterAttact);

 public:
  FissionFlowerAct() : MonsterAttact(Reads::DamageAndRate) {}

  void Update() override;
  void OnUnspawn() override;

 private:
  void Fight() override;
  void ShowFlame(bool shown) const;

  Node* _firespark = nullptr;
  float _actDistance = 2.5f;
  /// Seconds for which the flame shows after a hit.
  float _ActTime = 2;
  Countdown _ActColdTime;
};

/// The frost swordsman's homing blade, and his slash to the front and both sides, which looses three icy gusts.
class SwordsmanAct final : public MonsterAttact {
  TT_BEHAVIOUR(SwordsmanAct, MonsterAttact);

 public:
  SwordsmanAct() : MonsterAttact(Reads::DamageAndRate, Reads::WithSpeed) {}

  void AnimEvent_Act();
  void AnimEvent_Shot() { ShootAhead(0.5f, ShotOf(_set2)); }

 private:
  void Fight() override;
  [[nodiscard]] bool WorthASlash() const;

  Pooled _iceWind;
};

}  // namespace tt
