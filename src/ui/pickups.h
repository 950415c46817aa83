#pragma once

#include <string>
#include <vector>

#include "battle/reward_card_data.h"
#include "engine/countdown.h"
#include "monster_attacks/monster_hp.h"
#include "units/my_reward.h"

namespace tt {

class Sprite;

/// A pickup that hops up, settles on the ground below, and is gone if nobody takes it in time. A crowded board holds
/// thousands, so each rests until its time is up.
class DroppedReward : public MyReward {
  TT_BEHAVIOUR(DroppedReward, MyReward);

 public:
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// `lifetime` is in seconds. It stays in the air when there is no ground within `deepestFall`.
  DroppedReward(float lifetime, float deepestFall) : _lifetime(lifetime), _deepestFall(deepestFall) {}

  void InitializeReward() override;

 private:
  Routine OnSpawnEffect();
  Routine MoveTo(Vec3 goal, float speed);

  /// What is seen of it. It lies up to `_placeRange` off the middle of the cell, so that a pile shows as one.
  Node* _look = nullptr;
  float _placeRange = 0.75f;
  float _lifetime;
  float _deepestFall;
  Alarm _ColdTime;
  float _leftWhileHidden = 0;
};

/// Gold, which is worth as much energy again.
class RewardGold final : public DroppedReward {
  TT_BEHAVIOUR(RewardGold, DroppedReward);

 public:
  RewardGold() : DroppedReward(kLifetime, kDeepestFall) {}
  void Pickup() override;

 private:
  static constexpr float kLifetime = 40;
  static constexpr float kDeepestFall = 10;

  int _GoldValue = 0;
};

/// A captured monster's card, which is paid out if the level is won.
class CardReward final : public DroppedReward, public CapturedCard {
  TT_BEHAVIOUR(CardReward, DroppedReward);

 public:
  CardReward() : DroppedReward(kLifetime, kDeepestFall) {}

  /// Draws its grade, which goes by the level's rating.
  void SetCardData(int id) override;
  void Pickup() override;

 private:
  static constexpr float kLifetime = 30;
  static constexpr float kDeepestFall = 5;

  /// The frame, which shows the grade, and the monster in it.
  Sprite* _cardImage = nullptr;
  Sprite* _portrait = nullptr;
  /// The frames of grades 1 to 3, 4 to 6, 7 and 8, and 9.
  std::vector<std::string> MonsterRatingTexture;
  RewardCardData rewardCardData;
};

}  // namespace tt
