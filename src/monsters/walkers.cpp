/*
 * Gives each kind of walker its own answer to a target in sight: roll after it, flee, stand and
 * face it, throw, or drive on along a route. Most kinds override only Engage, ChaseTarget or
 * Escape and leave states and routes to the base brain. The rolling kind also switches its
 * abilities while it runs, and the mine layer adds a cooldown of its own beside the base's update.
 */
#include "monsters/walkers.h"

#include "battle/game_controller.h"
#include "engine/describe.h"
#include "engine/model_view.h"
#include "monsters/brain_weapon.h"
#include "projectiles/bullet.h"
#include "units/sides.h"

namespace tt {
namespace {

constexpr float kRollBoost = 1;
constexpr float kFleeDistance = 4;
constexpr float kThrowDistance = 5;
constexpr float kTreadSpeed = 3;
/// Seconds, for an enemy.
constexpr float kFirstMineDelay = 3;

}  // namespace

TT_DESCRIBE(LandMonsterAI_1) { TT_FIELD(_BeforeStop); }

void LandMonsterAI_1::StartRoll() { SetRolling(true); }

void LandMonsterAI_1::SetRolling(bool rolling) {
  _rolling = _canClimbWall = _canJump = _canUpSlide = rolling;
  _BeforeStop = !rolling;
  _rollSpent = false;
  // Reckoned from the base speed, so starting a roll twice does not add the boost twice.
  ChangeMoveSpeed(BaseSpeed() + (rolling ? kRollBoost : 0));
}

void LandMonsterAI_1::OnUnspawn() {
  if (_rolling) SetRolling(false);
  Base::OnUnspawn();
}

void LandMonsterAI_1::Decide() {
  // A spent roll goes on until there is a way down without climbing, or it would be stranded on a
  // wall by losing the ability.
  if (_rollSpent && HasPlainWayDown()) SetRolling(false);
  Base::Decide();
}

void LandMonsterAI_1::ChaseTarget() {
  if (!_BeforeStop || !StopBesideTarget()) Base::ChaseTarget();
}

// A route may outlast the roll, so it holds no more than the lion needs to get off a wall.
RouteLinks LandMonsterAI_1::Links() const {
  return _rolling ? RouteLinks{.edgeDown = !HasPlainWayDown()} : Base::Links();
}

bool LandMonsterAI_1::HasPlainWayDown() const {
  if (_isDown) return true;
  constexpr float kFarBelow = -100;  // Any cell of the lower floor is nearer to that than any of the upper.
  const Vec3 here = node().Position();
  // The goal itself is out of reach; what matters is whether the route toward it has a waypoint on
  // the lower floor. The search allows closed ways but no slides, walls or edges.
  return std::ranges::any_of(TheWorld().paths().Search(here, WithY(here, kFarBelow), {.throughClosed = true}),
                             [](Vec3 waypoint) { return waypoint.y < 0; });
}

TT_DESCRIBE(LandMonsterAI_2) {}

void LandMonsterAI_2::Engage() {
  // A target within 4 but on the other floor does not make it flee.
  if (TargetWithin(node(), kFleeDistance) && OnTargetsFloor(node())) return Escape();
  FacingTheTarget();
  Stand();
}

TT_DESCRIBE(NinJaAI) {}

void NinJaAI::OnCreate() {
  Base::OnCreate();
  _ninjaLandmine = node().Get<BrainWeapon>();
}

void NinJaAI::Escape() {
  // The weapon fires before the step away is chosen, while the body is still where it stood.
  if (_ninjaLandmine != nullptr) _ninjaLandmine->Fire(*_targetObject);
  Base::Escape();
}

TT_DESCRIBE(LandMonsterAI_4) {}

void LandMonsterAI_4::Engage() {
  if (OverTarget(node())) return Roam();
  // With scenery 1.8 to 2.5 overhead it keeps moving toward the target; otherwise it stops and
  // faces it.
  if (CastRay(node().Position() + 2.5f * kUp, kDown, 0.7f, Layer::Env)) return ChaseTarget();
  FacingTheTarget();
  Stand();
}

TT_DESCRIBE(LandMonsterAI_5) {}

void LandMonsterAI_5::Engage() { OverTarget(node()) ? Roam() : Stand(); }

TT_DESCRIBE(BoomerangMayanAI) {}

void BoomerangMayanAI::OnCreate() {
  Base::OnCreate();
  _bShot = node().Get<BrainWeapon>();
}

void BoomerangMayanAI::Engage() {
  // Nearer than 5 it closes in instead of throwing.
  if (TargetWithin(node(), kThrowDistance)) return ChaseTarget();
  FacingTheTarget();
  Stand();
  if (_bShot != nullptr) _bShot->Fire(*_targetObject);
}

void BoomerangMayanAI::ChaseTarget() {
  if (!NextToTarget(node())) return Base::ChaseTarget();
  // This starts neither a step nor a pause, so it decides again at the next update.
  SetRun(false);
  Rotating(TurnBeside(node()));
}

TT_DESCRIBE(TrackedBrain) { TT_FIELD(_TrackRenderer); }

TrackedBrain::TrackedBrain() {
  // A route that arrives during a chase is followed, where OnPathComplete would otherwise drop it.
  _routeEndsChase = true;
  _haveRunAnim = false;
}

void TrackedBrain::OnCreate() {
  Base::OnCreate();
  if (_TrackRenderer == nullptr) _TrackRenderer = node().GetInTree<ModelView>();
}

void TrackedBrain::SetRun(bool run) {
  Base::SetRun(run);
  // The treads turn only while it runs, so each change of running must pass through here.
  if (_TrackRenderer != nullptr) _TrackRenderer->GetMaterial().Set(MaterialKey::TreadSpeed, run ? kTreadSpeed : 0.f);
}

TT_DESCRIBE(LandMonsterAI_8) {}

TT_DESCRIBE(LandmineRobotAI) { TT_REQUIRED(_mine); }

void LandmineRobotAI::Activate(const CardValues& card) {
  Base::Activate(card);
  LoadDamage(card, MyConst::CardData_Damage_2, _weaponDamage);
  card.LoadPeriod(MyConst::CardData_FiringRate_2, _weaponFiringRate);
  _fireCoolTime.Start(IsEnemy(node()) ? kFirstMineDelay : 0);
}

void LandmineRobotAI::Update() {
  // Ticked here and not in Decide, so that the cooldown also runs during steps and while it cannot
  // move.
  _fireCoolTime.Tick();
  Base::Update();
}

void LandmineRobotAI::Decide() {
  // The mine goes down before the next step is chosen, on the cell it stands on. While it waits
  // for a route it lays none.
  if (_state != NewState::UnMove) PlaceMine();
  Base::Decide();
}

void LandmineRobotAI::PlaceMine() {
  const Vec3 cell = MyConst::StipulateObjectPos(node().Position());
  // An occupied cell leaves the cooldown unstarted, so it tries again at the next decision.
  if (_fireCoolTime.Running() || GameController::_Instance->CheckCardSeatPos(cell)) return;
  _fireCoolTime.Start(_weaponFiringRate);
  Bullet::Launch(_mine, cell, kUnturned, {.damage = _weaponDamage, .targetTag = OpposingTag(node())});
}

}  // namespace tt
