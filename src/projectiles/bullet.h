#pragma once

#include <optional>
#include <vector>

#include "core/layer_mask_manager.h"
#include "core/my_const.h"
#include "core/object_pool.h"
#include "core/reusable_object.h"
#include "engine/countdown.h"
#include "engine/physics.h"
#include "engine/sound.h"

namespace tt {

/// What a shooter tells its projectile. Each kind reads what it needs, so the template decides the kind.
struct Shot {
  /// Of one hit, a positive number.
  int damage = 0;
  /// The side that it hurts.
  Name targetTag;
  /// In units a second; without it, the template's.
  std::optional<float> speed;
  /// What a homing kind follows.
  NodeRef target;
  /// Where a lobbed or gliding kind is to come down.
  Vec3 targetPos{0};
  /// The freeze degree of ice, or the slow grade of glue.
  int specialValue = 0;
  /// Whom a boomerang comes back to.
  NodeRef shooter;
};

/// Whatever is fired, thrown, dropped or laid. From `Fire` on it runs by itself until it goes back to the pool.
class Bullet : public ReusableObject {
  TT_BEHAVIOUR(Bullet, ReusableObject);

 public:
  /// Takes a projectile from the pool and puts it in place, where it waits for `Fire`. Null when `kind` is not set.
  static Bullet* Load(const Pooled& kind, Vec3 position, Quat rotation = kUnturned);
  /// Loads one and fires it. Straight kinds fly along the forward axis of `rotation`.
  static void Launch(const Pooled& kind, Vec3 position, Quat rotation, const Shot& shot);

  void Fire(const Shot& shot);
  void OnUnspawn() override { _isFly = false; }

 protected:
  /// The slow grades of a hit that slows.
  static constexpr int kLightSlow = 2;
  static constexpr int kHeavySlow = 3;
  /// Seconds, for most kinds.
  static constexpr float kUsualLife = 2;
  /// A shot fired from against scenery is not stopped by it within this distance.
  static constexpr float kLaunchClearance = 1.5f;
  /// The units of either side, and whatever a shot can land on.
  static constexpr LayerSet kUnits{Layer::EnemyBody, Layer::FriendlyBody};
  static constexpr LayerSet kScenery = LayerMaskManager::_Env_2 | Layer::BGEnv;

  /// `soundChannel` is the sound controller's.
  explicit Bullet(float life = kUsualLife, int soundChannel = 0) : lift(life), SoundId(soundChannel) {}

  /// Runs once it is armed and its life has begun.
  virtual void FireStart() {}
  /// One step of its life.
  virtual void Fly() {}
  /// Its life has run out.
  virtual void Expire() { Return(); }
  /// What it does to a body of the target side. By default a light slow, if it slows, and then the damage.
  virtual void Strike(Node& body) { SlowAndHurt(body, kLightSlow); }

  void LiveFor(float seconds);
  [[nodiscard]] float LifeLeft() const;
  void Return() { ObjectPool::Unspawn(node()); }

  [[nodiscard]] float Speed() const { return _shot.speed.value_or(bulletSpeed); }
  /// Moves by `offset`, and keeps where it was in `LastPos`.
  void Advance(Vec3 offset);
  void AdvanceForward();
  /// The first body between `LastPos` and where it is now.
  [[nodiscard]] std::optional<Hit> Crossed(LayerSet layers = LayerSet::All()) const;

  [[nodiscard]] bool IsTarget(const Node& body) const { return body.Active() && body.HasTag(_shot.targetTag); }
  [[nodiscard]] std::vector<Node*> TargetsWithin(Vec3 centre, float radius) const;
  void StrikeIfTarget(Node& body);
  /// Strikes every body of the target side in the sphere that is on `layers`. False when there is none.
  bool Blast(Vec3 centre, float radius, LayerSet layers = LayerSet::All());
  void SlowAndHurt(Node& body, int slowGrade) const;
  void Hurt(Node& body) const;

  void ShowSpark(Vec3 point) const;
  void PlaySound() const;
  /// Ends it with its spark and its sound.
  void Burst(Vec3 point);

  Shot _shot;
  Vec3 _StartPos{0};
  Vec3 LastPos{0};
  MyConst::AttackType _atttackType = MyConst::AttackType::Normal;
  bool _canDeceleration = false;

 private:
  void Update() final;

  float lift;
  float bulletSpeed = 10;
  int SoundId;
  Pooled _spark;
  SoundClip _soundClip;
  double destroyTime = 0;  // On the game clock.
  bool _isFly = false;
};

/// Says when a check is due that is made every so often, and not in every step.
class CheckTimer {
 public:
  void Start(float firstIn, float thenEvery);
  /// Counts this step's time.
  bool Due();

 private:
  Countdown _left;
  float _period = 0;
};

}  // namespace tt
