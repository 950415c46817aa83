/*
 * Flies a drone to the nearest friend and lets it fight and heal from above that friend's head.
 * Activate picks the host and starts Arrive, which brings the drone down and either merges it into
 * another one there or sets _Follow. From then on Update keeps it on its perch, tends the host and
 * fires. Losing the host sends the drone back at any stage, and OnUnspawn clears what the next use
 * must not inherit.
 */
#include "cards/assist_ball.h"

#include "battle/env_controller.h"
#include "cards/reach.h"
#include "core/layer_mask_manager.h"
#include "core/sound_controller.h"
#include "engine/describe.h"
#include "engine/world.h"
#include "units/bearing.h"
#include "units/hp.h"
#include "units/sides.h"

namespace tt {
namespace {

constexpr int kHealingGrade = 2;
constexpr int kTopGrade = 3;

}  // namespace

TT_DESCRIBE(AssistBall) {
  TT_REQUIRED(_Bullets);
  TT_REQUIRED(_soundClips);
  TT_REQUIRED(_gradeLooks);
  TT_FIELD(_hpSpark);
}

void AssistBall::Activate(const CardValues& card) {
  constexpr int kHealingPercent = 70;
  Base::Activate(card);
  HP* host = NearestFriend();
  if (host == nullptr) return Return();
  _host = &host->node();
  // Rounds down: a maximum of 45 gives 31.
  _HP70P = host->MaxHP() * kHealingPercent / 100;
  StartRoutine(Arrive());
}

void AssistBall::OnUnspawn() {
  // Instances are reused, so grade, gun, host and timers must all go back to their starting state
  // here.
  Base::OnUnspawn();
  SetGrade(1);
  NewBulletType = BulletType::Normal;
  _host = {};
  _Follow = _IsContinuedHP = false;
  _fireCoolTime.Clear();
  _HPTime.Clear();
}

void AssistBall::Update() {
  // Arrive moves the drone until this is set; without the check both would set its position, and
  // it would shoot on the way in.
  if (!_Follow) return;
  if (!HasHost()) return Return();
  node().SetPosition(Perch());
  if (_Grade >= kHealingGrade) TendHost();
  _fireCoolTime.Tick();
  if (!_fireCoolTime.Running()) CheckAndFire();
}

HP* AssistBall::NearestFriend() const {
  const Vec3 here = node().Position();
  const std::vector<HP*> friends = FriendsWithin(here, _InductionScope, Layer::FriendlyBody);
  const auto distance = [here](const HP* unit) { return SqrLength(Level(unit->node().Position() - here)); };
  return friends.empty() ? nullptr : *std::ranges::min_element(friends, {}, distance);
}

// A host that still exists but is no longer on the friendly side counts as lost.
bool AssistBall::HasHost() const { return _host && IsFriendly(*_host); }

Vec3 AssistBall::Perch() const {
  constexpr float kHeight = 3.2f;
  return _host->Position() + kUp * kHeight;
}

Routine AssistBall::Arrive() {
  constexpr float kDropHeight = 25;
  constexpr float kDropSpeed = 30;
  constexpr float kPullUpY = 5;
  constexpr float kFlightSpeed = 15;
  constexpr float kMergeRadius = 0.5f;
  node().Move(kUp * kDropHeight);
  // First a straight drop to the pull-up height, then a slower flight to the perch. Both loops
  // also end when the host is lost, which the check after them tells apart from an arrival.
  while (HasHost() && node().Position().y > kPullUpY) {
    node().Move(kDown * (kDropSpeed * DeltaTime()));
    co_await NextStep();
  }
  while (HasHost()) {
    // The perch is worked out anew in each step, so the drone catches up with a host that walks.
    node().SetPosition(MoveTowards(node().Position(), Perch(), kFlightSpeed * DeltaTime()));
    if (SamePoint(node().Position(), Perch())) break;
    co_await NextStep();
  }
  if (!HasHost()) co_return Return();

  for (const Node* other : BodiesInSphere(node().Position(), kMergeRadius, LayerMaskManager::_AssistBallMask)) {
    // The search can find this drone's own body, which must not count as a partner.
    if (other == &node()) continue;
    // The drone already there gains the grade and the newcomer leaves, so just one stays over the
    // host.
    other->Get<AssistBall>()->UpGrade();
    co_return Return();
  }
  _Follow = true;
}

void AssistBall::UpGrade() {
  // Two merges lead from grade 1 to 3. A later one leaves the grade at 3 but still draws a gun
  // anew, possibly the same one.
  SetGrade(std::min(_Grade + 1, kTopGrade));
  Trigger(MyConst::Act);
  if (_Grade == kTopGrade) RandomBuff();
}

void AssistBall::RandomBuff() {
  constexpr BulletType kSpecialGuns[] = {BulletType::Plasma, BulletType::Shell, BulletType::IceBullet,
                                         BulletType::IceShell, BulletType::Laser};
  NewBulletType = Random().Pick(kSpecialGuns);
}

void AssistBall::SetGrade(int grade) {
  _Grade = grade;
  // Grades count from 1 and the list from 0, so it needs an entry for each of the three grades.
  // Nodes are compared, not indices, so two grades may share one.
  const Node* shown = _gradeLooks.at(grade - 1);
  for (Node* look : _gradeLooks) look->SetActive(look == shown);
}

Node* AssistBall::NearestEnemySeen() const {
  const Vec3 here = node().Position();
  std::vector<Node*> seen = BodiesInSphere(here, _InductionScope, Layer::EnemyBody);
  // Removes those out of sight before the nearest is chosen, or a hidden enemy close by would keep
  // the drone from shooting at a visible one.
  std::erase_if(seen, [here](const Node* body) { return !SightOf(here, *body, LayerMaskManager::_V_Mask); });
  return NearestTo(here, seen);
}

void AssistBall::CheckAndFire() {
  constexpr int kFreezeDegree = 2;
  constexpr float kLaserLead = 0.5f;
  constexpr int kShotChannel = 6;
  // Started before the search, so a drone that sees no enemy also waits a full interval before it
  // looks again.
  _fireCoolTime.Start(_WeaponFiringRate);
  const Node* target = NearestEnemySeen();
  if (target == nullptr) return;

  const Ray line{node().Position(), Normalized(ChestOf(*target) - node().Position())};
  // The enum's value is the index into both lists, so their order must match it; at() throws if an
  // entry is lacking.
  const auto gun = static_cast<std::size_t>(NewBulletType);
  Shot shot = MakeShot();
  shot.specialValue = kFreezeDegree;
  // The model turns without tilting, while the shot keeps the true slope towards the target.
  node().Face(Level(line.direction));
  Trigger(MyConst::Shot);
  ChannelSound{kShotChannel, _soundClips.at(gun)}.Play();
  Bullet::Launch(_Bullets.at(gun), line.At(NewBulletType == BulletType::Laser ? kLaserLead : 0),
                 LookRotation(line.direction), shot);
}

void AssistBall::TendHost() {
  constexpr float kHPColdTime = 10;
  constexpr float kLookAgain = 0.3f;
  _HPTime.Tick();
  if (_HPTime.Running()) return;
  HP& host = *_host->Get<HP>();
  // Healing starts at the threshold but then goes on until the host is whole. With a maximum of
  // 200 the threshold is 140: a host at 150 is left alone, but one healed from 140 to 180 is
  // healed again after the pause.
  if (_IsContinuedHP ? host.Damaged() : host.NowHP() <= _HP70P) {
    _HPTime.Start(kHPColdTime);
    host.AddRatioHP(_SpecialValue);
    EnvController::_Instance->ShowEffectOn(_hpSpark, node());
    PlaySound();
    _IsContinuedHP = host.Damaged();
  } else {
    // Nothing was healed, so it looks again soon instead of waiting out the long pause.
    _HPTime.Start(kLookAgain);
    _IsContinuedHP = false;
  }
}

}  // namespace tt
