#pragma once

#include "engine/sound.h"
#include "units/hp.h"

namespace tt {

/// The pickup that a captured monster may leave, as far as the monster knows it.
class CapturedCard {
 public:
  /// Called once it lies in its place.
  virtual void SetCardData(int id) = 0;

 protected:
  ~CapturedCard() = default;
};

/// A monster's hit points: how many it has on its side and in its wave, and what it leaves when they run out.
/// List it after the monster's brain and attacks, which must know that they are a boss's before it starts them.
class MonsterHP : public HP {
  TT_BEHAVIOUR(MonsterHP, HP);

 public:
  void ChangeHP(int change, MyConst::AttackType type) override;

  /// Starts the rest of the monster with an ordinary activation.
  void ActionBegin_Boss(int id) override;
  void OnUnspawn() override;

 protected:
  void Activate(const CardValues& card) override;

  /// Its end, unless it is captured.
  virtual void Slain();
  /// What an enemy that is no boss leaves; unset for nothing.
  [[nodiscard]] virtual Pooled RollLoot() const;
  /// Takes it out of the level.
  virtual void Leave();

 private:
  void GoldAward() const;
  void CardAward() const;

  bool _IsBoss = false;
};

/// The hit points of a monster that bursts when it dies, and hurts the other side round it.
class AlienHp final : public MonsterHP {
  TT_BEHAVIOUR(AlienHp, MonsterHP);

  void Activate(const CardValues& card) override;
  void Slain() override;

  Pooled _alienEffect;
  SoundClip _sound;
  int _Damage = 0;
};

/// The gold toad's hit points: it leaves treasure or nothing.
class GoldToadHP final : public MonsterHP {
  TT_BEHAVIOUR(GoldToadHP, MonsterHP);

  [[nodiscard]] Pooled RollLoot() const override;
};

/// The hit points of a seedling, which no wave counts.
class FissionFlowerChildHP final : public MonsterHP {
  TT_BEHAVIOUR(FissionFlowerChildHP, MonsterHP);

  void Leave() override;
};

/// The spider's legs, on the floor below it: what hits them hits the spider.
class TetragnathidaeHP final : public HP {
  TT_BEHAVIOUR(TetragnathidaeHP, HP);

 public:
  void ChangeHP(int change, MyConst::AttackType type) override;

 private:
  void Activate(const CardValues& card) override;
  void CopyFigures() { SetHP(_hp->NowHP(), _hp->MaxHP()); }

  HP* _hp = nullptr;
};

}  // namespace tt
