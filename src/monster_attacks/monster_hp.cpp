/*
 * Settles how many hit points a monster starts with and what follows when they run out. An
 * ordinary activation fills them from the card; a boss is filled by `ActionBegin_Boss`, which then
 * sends the activation that starts the rest. A fatal change leads to `CardAward` after a capture
 * or to `Slain` otherwise, and then to `Leave`. Subclasses replace single steps of that path, and
 * the spider's legs pass everything on to another `HP`.
 */
#include "monster_attacks/monster_hp.h"

#include "battle/env_controller.h"
#include "battle/game_controller.h"
#include "core/sound_controller.h"
#include "engine/describe.h"
#include "units/bearing.h"
#include "units/card_object.h"
#include "units/harm.h"
#include "units/sides.h"

namespace tt {
namespace {

const Pooled kGold{"RewardGold"};
const Pooled kBullion{"RewardGoldBullion"};
const Pooled kTreasure{"RewardTreasureTrove"};
const Pooled kBossTrove{"RewardTrove_S"};
const Pooled kCard{"CardReward"};
const Pooled kWiltPuff{"Destroy"};

constexpr int kFirstToughenedWave = 4;

EnvController& Env() { return *EnvController::_Instance; }

int RollTenSides() { return Random().Int(1, 11); }

/// Three times in ten.
bool LeavesSomething() { return RollTenSides() >= 8; }

/// A fifth of the card's, which then grows toward the level's magnification at the last wave.
int WaveHitPoints(int rated) {
  const int base = rated / MyConst::AttMagnification;
  const int wave = Env().MonsterBatch() - Env().LeftMonsterBatch();
  if (wave < kFirstToughenedWave) return base;
  // With 10 waves, a magnification of 3 and a base of 100, growth is 2 * 100 / 10 = 20 a wave.
  // Wave 3 still has 100, wave 4 jumps to 180, and wave 10 reaches 300, three times the base.
  const float growth =
      (Env().EnemyMagnification() - 1) * static_cast<float>(base) / static_cast<float>(Env().MonsterBatch());
  return TruncatedChange(growth * static_cast<float>(wave) + static_cast<float>(base));
}

int BossFactor() {
  const int bossWave = Env().BossBatchCount();
  return bossWave == 1 ? 2 : bossWave == 2 ? 4 : 8;
}

}  // namespace

TT_DESCRIBE(MonsterHP) {}

void MonsterHP::Activate(const CardValues& card) {
  // A boss has its points already, and the activation that `ActionBegin_Boss` sends would
  // otherwise replace them with an ordinary monster's.
  if (_IsBoss || card.Id() == 0) return;
  const int maximum = card.Int(MyConst::CardData_HP).value_or(0);
  // The floor of 1 matters for small figures: a rated 4 comes out of the integer division as 0.
  Fill(card.Id(), std::max(card.IsRated() && IsEnemy(node()) ? WaveHitPoints(maximum) : maximum, 1));
}

void MonsterHP::ActionBegin_Boss(int id) {
  // Set before the message at the end, since `Activate` goes by it.
  _IsBoss = true;
  const bool enemy = IsEnemy(node());
  const bool rated = enemy || GameController::_Instance->IsTest();
  const CardValues card = rated ? CardValues::Rated(id, Env().MonsterRating()) : CardValues::Own(id);
  // A boss's figure is not cut to a fifth: a rated 500 gives 1000 in the first boss wave, where an
  // ordinary enemy starts from 100. A friendly boss gets no factor, even when a test gives it the
  // rated card.
  Fill(id, std::max(card.Int(MyConst::CardData_HP).value_or(0) * (enemy ? BossFactor() : 1), 1), true);
  node().Send(rated ? MyConst::ActActionBegin_Random : MyConst::ActionBegin, id);
}

void MonsterHP::OnUnspawn() {
  // A pooled body that kept this would ignore its next ordinary activation and leave a boss's
  // trove.
  _IsBoss = false;
  Base::OnUnspawn();
}

void MonsterHP::ChangeHP(int change, MyConst::AttackType type) {
  if (!TakeChange(Modified(change, type))) return;
  type == MyConst::AttackType::Capture ? CardAward() : Slain();
  // Comes last, because the awards and `Slain` still need the monster's place and side.
  Leave();
}

void MonsterHP::Slain() {
  if (IsEnemy(node())) GoldAward();
}

void MonsterHP::Leave() {
  if (auto* card = node().Get<CardObject>()) card->Disappear();
}

Pooled MonsterHP::RollLoot() const {
  if (!LeavesSomething()) return {};
  // A second, separate roll: of all kills, 18 in 100 leave gold, 9 bullion and 3 treasure.
  const int roll = RollTenSides();
  return roll <= 6 ? kGold : roll <= 9 ? kBullion : kTreasure;
}

void MonsterHP::GoldAward() const {
  // A boss skips the roll, so its trove is certain whatever a subclass's `RollLoot` says.
  if (const Pooled loot = _IsBoss ? kBossTrove : RollLoot()) {
    loot.Spawn(Env().RewardParent, MyConst::FallCheck(MyConst::StipulateObjectPos2D(node().Position()) + kUp));
  }
}

void MonsterHP::CardAward() const {
  if (!IsEnemy(node()) || !LeavesSomething()) return;
  const Vec3 spot = MyConst::FallCheck(MyConst::StipulateObjectPos(node().Position())) + 0.1f * kUp;
  if (auto* card = kCard.Spawn<CapturedCard>(Env().RewardParent, spot)) card->SetCardData(Id);
}

TT_DESCRIBE(AlienHp) {
  TT_FIELD(_alienEffect);
  TT_FIELD(_sound);
}

void AlienHp::Activate(const CardValues& card) {
  Base::Activate(card);
  // The burst takes the card's second damage column, and a boss gets it too, since the early
  // return in the base ends only the base's part.
  LoadDamage(card, MyConst::CardData_Damage_2, _Damage);
}

void AlienHp::Slain() {
  constexpr float kBlastRadius = 2;
  constexpr int kSoundChannel = 3;
  Base::Slain();
  Env().ShowEffect(_alienEffect, ChestOf(node()));
  ChannelSound{kSoundChannel, _sound}.Play();
  // The blast reaches as far as a blow at arm's length, so whoever struck the monster down may die
  // of it before its own `Hurt` returns. A captured monster does not get here and does not burst.
  StrikeAllWithin(OpposingTag(node()), node().Position(), kBlastRadius, [this](Node& body) { Hurt(body, _Damage); });
}

TT_DESCRIBE(GoldToadHP) {}

Pooled GoldToadHP::RollLoot() const { return LeavesSomething() ? kTreasure : Pooled(); }

TT_DESCRIBE(FissionFlowerChildHP) {}

void FissionFlowerChildHP::Leave() {
  // Must come before the return to the pool, while the position is still the seedling's.
  Env().ShowEffect(kWiltPuff, node().Position());
  ObjectPool::Unspawn(node());
}

TT_DESCRIBE(TetragnathidaeHP) { TT_REQUIRED(_hp); }

void TetragnathidaeHP::Activate(const CardValues& card) {
  Id = card.Id();
  // Takes what `_hp` holds at this moment, so that one has to be filled first.
  CopyFigures();
}

void TetragnathidaeHP::ChangeHP(int change, MyConst::AttackType type) {
  // Passes on the raw change, so that modifiers, death and loot are worked out once, by `_hp`.
  _hp->ChangeHP(change, type);
  CopyFigures();
}

}  // namespace tt
