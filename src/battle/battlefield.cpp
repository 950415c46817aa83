/*
 * Holds the helpers that units share for joining a side and for spawning effects under the right
 * parent, and takes card objects from the pool. The parents are set through the description below,
 * not looked up when something is spawned.
 */
#include "battle/battlefield.h"

#include "core/card_data.h"
#include "core/my_const.h"
#include "core/object_pool.h"
#include "core/pooled_effects.h"
#include "engine/describe.h"

namespace tt {

TT_DESCRIBE(Battlefield) {
  TT_REQUIRED(_BulletPool);
  TT_REQUIRED(_SmokeSparkPool);
  TT_REQUIRED(Effect);
  TT_REQUIRED(_FriendlyForces);
  TT_REQUIRED(_FriendlyMonster);
  TT_REQUIRED(_UIPool);
  TT_REQUIRED(ArchaeologistsParent);
  TT_REQUIRED(EnvMonsterParent);
  TT_REQUIRED(RewardParent);
  TT_REQUIRED(LevelEnv);
}

void Battlefield::Enlist(Node& monster, Name side) const {
  // There is no check of the name: whatever is not TagEnemy joins the player's side.
  const bool enemy = side == MyConst::TagEnemy;
  monster.SetTag(side);
  monster.SetLayer(enemy ? Layer::EnemyBody : Layer::FriendlyBody);
  monster.SetParent(enemy ? EnvMonsterParent : _FriendlyMonster);
}

Node* Battlefield::ShowEffect(const Pooled& effect, Vec3 position, std::optional<Quat> rotation) const {
  return effect.Spawn(_SmokeSparkPool, position, rotation);
}

void Battlefield::ShowEffectOn(const Pooled& effect, Node& wearer) const {
  // When the spawn gives no FollowEffect, nothing is attached and the caller is not told.
  if (auto* worn = effect.Spawn<FollowEffect>(Effect, wearer.Position())) worn->EffectStart(&wearer);
}

Node* SpawnCard(int cardId) {
  Node* card = ObjectPool::Spawn(CardData::EnglishName(cardId), CardData::TemplateFolder(cardId));
  if (card != nullptr) card->SetRotation(FromYaw(180));
  return card;
}

}  // namespace tt
