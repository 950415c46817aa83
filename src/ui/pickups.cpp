/*
 * Runs a dropped pickup from its landing to its end. Initialising starts the alarm, scatters the
 * look and starts a routine that hops and falls. Update gives the node back to the pool when the
 * alarm rings, unless a pickup did so first. Gold and cards each hand over their own reward and
 * then share one helper for the energy, the sparkle and the unspawn.
 */
#include "ui/pickups.h"

#include "battle/energy_value.h"
#include "battle/env_controller.h"
#include "core/sound_controller.h"
#include "engine/describe.h"
#include "engine/physics.h"
#include "engine/view.h"

namespace tt {
namespace {

const Pooled kTakenSparkle{"PickupSparkle"};

constexpr float kHopHeight = 1.5f;
constexpr float kRiseSpeed = 3;
constexpr float kFallSpeed = 5;
constexpr int kEnergyForCard = 10;
/// How far below the level's rating a card's grade may be.
constexpr int kGradeSpread = 2;

// Gives 0 to 3, so the list that it indexes needs four entries. Grade 6 gives 1, and kTopRating or
// more gives 3.
std::size_t FrameOf(int grade) { return grade <= 3 ? 0 : grade <= 6 ? 1 : grade < kTopRating ? 2 : 3; }

void TakeWithEnergy(Node& pickup, int energy) {
  EnergyValue::_Instance->ChangeUseEnergy(energy);
  EnvController::_Instance->ShowEffect(kTakenSparkle, pickup.Position());
  ObjectPool::Unspawn(pickup);
}

}  // namespace

TT_DESCRIBE(DroppedReward) {
  TT_REQUIRED(_look);
  TT_FIELD(_placeRange);
}

void DroppedReward::InitializeReward() {
  _ColdTime.Start(*this, _lifetime);
  const float x = LooksRandom().Float(-_placeRange, _placeRange);
  const float z = LooksRandom().Float(-_placeRange, _placeRange);
  // Only the look is shifted. The node keeps its own place, from which the ray to the ground is
  // cast.
  _look->SetLocalPosition({x, _look->LocalPosition().y, z});
  StartRoutine(OnSpawnEffect());
}

void DroppedReward::Update() {
  if (_ColdTime.Rang()) ObjectPool::Unspawn(node());
}

// Its time stands still while it is hidden.
void DroppedReward::OnEnable() { _ColdTime.Start(*this, std::exchange(_leftWhileHidden, 0.f)); }

void DroppedReward::OnDisable() {
  // Read before the alarm is stopped, so that OnEnable can start it again with the same time left.
  _leftWhileHidden = _ColdTime.Left();
  _ColdTime.Stop();
}

Routine DroppedReward::OnSpawnEffect() {
  co_await NextStep();  // Whoever drops it may yet move it.
  const std::optional<Hit> ground = CastRay(node().Position(), kDown, _deepestFall, {Layer::Env, Layer::Plane});
  if (!ground) co_return;
  // The ground was found before the hop, so the hop's height does not count against the deepest
  // fall. Rising 1.5 at speed 3 takes half a second.
  co_await MoveTo(node().Position() + kHopHeight * kUp, kRiseSpeed);
  co_await MoveTo(ground->point, kFallSpeed);
}

Routine DroppedReward::MoveTo(Vec3 goal, float speed) {
  // Ends only on exact equality, so each step must be able to land on the goal itself, and the
  // speed must be above zero.
  while (node().Position() != goal) {
    node().SetPosition(MoveTowards(node().Position(), goal, speed * DeltaTime()));
    co_await NextStep();
  }
}

TT_DESCRIBE(RewardGold) { TT_REQUIRED(_GoldValue); }

void RewardGold::Pickup() {
  EnvController::_Instance->PickUpGold(_GoldValue);
  TakeWithEnergy(node(), _GoldValue);
}

TT_DESCRIBE(CardReward) {
  TT_REQUIRED(_cardImage);
  TT_REQUIRED(_portrait);
  TT_REQUIRED(MonsterRatingTexture);
}

void CardReward::SetCardData(int id) {
  // A rating below 1 counts as 1, and so does the lowest grade of the draw: a rating of 5 draws
  // from 3 upwards, and a rating of 2 from 1 instead of 0.
  const int best = std::max(EnvController::_Instance->MonsterRating(), 1);
  rewardCardData = {id, Random().Int(std::max(best - kGradeSpread, 1), best + 1)};
  _cardImage->GetMaterial().texture = MonsterRatingTexture.at(FrameOf(rewardCardData.cardGrade));
  _portrait->GetMaterial().texture = CardData::PicturePath(id);
}

void CardReward::Pickup() {
  EnvController::_Instance->SetRewardCard(rewardCardData);
  // The sound is optional here: without a controller the card is still taken.
  if (SoundController::_Instance != nullptr) SoundController::_Instance->PickUpCard();
  TakeWithEnergy(node(), kEnergyForCard);
}

}  // namespace tt
