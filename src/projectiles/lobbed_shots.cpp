/*
 * Flies what is thrown, glided or dropped onto a place. The arcing kinds fix speed and flight time
 * at launch and follow the curve from the time flown, while the others move at a set pace along
 * the level or straight down. Those that come to rest start a new life on landing and then wait
 * for a body to come near.
 */
#include "projectiles/lobbed_shots.h"

#include "engine/describe.h"
#include "engine/world.h"
#include "units/bearing.h"
#include "units/harm.h"
#include "units/sides.h"

namespace tt {
namespace {

constexpr float kArcGravity = 100;

}  // namespace

TT_DESCRIBE(ArcingShot) {}

void ArcingShot::FireStart() {
  constexpr float kExtraSpeed = 3;
  const float distance = Distance(_StartPos, _shot.targetPos);
  // Must be set before `Speed` is read below. A distance of 9 gives a speed of 12 and a flight of
  // 0.75 seconds, and however far the throw, the flight stays under 1 second.
  _shot.speed = distance + kExtraSpeed;
  moveDirection = Normalized(_shot.targetPos - _StartPos);
  _flightTime = distance / Speed();
  time = 0;
  Pitch();
}

void ArcingShot::AdvanceOnArc() {
  time += DeltaTime();
  // Positive in the first half and negative in the second, so the rise sums to about zero at the
  // target.
  const float rise = kArcGravity * (_flightTime / 2 - time);
  Advance((moveDirection * Speed() + kUp * rise) * DeltaTime());
  Pitch();
}

// Nose up at the launch, level at the top, and as far down at the target.
void ArcingShot::Pitch() {
  // For that flight of 0.75 seconds at speed 12 this is atan2(37.5, 12), about 72 degrees.
  const float launchAngle = Degrees(std::atan2(kArcGravity * _flightTime / 2, Speed()));
  node().SetEuler({launchAngle * (Fraction(2 * time, _flightTime) - 1), YawOf(moveDirection), 0});
}

TT_DESCRIBE(SpearBullet) {}

void SpearBullet::Fly() {
  AdvanceOnArc();
  if (const auto hit = Crossed()) {
    StrikeIfTarget(*hit->node);
    Burst(hit->point);
  }
}

TT_DESCRIBE(EXPFlower) {}

void EXPFlower::FireStart() {
  Base::FireStart();
  _landed = false;
  // `Due` is not called in the air, so the first 0.1 seconds count from the landing.
  _CheckTime.Start(0.1f, 0.5f);
}

void EXPFlower::Fly() {
  constexpr float kTriggerRadius = 1.5f;
  if (!_landed) {
    _landed = Land();
    if (!_landed) AdvanceOnArc();
  } else if (_CheckTime.Due() && !TargetsWithin(node().Position(), kTriggerRadius).empty()) {
    ExpCheck();
  }
}

bool EXPFlower::Land() {
  constexpr float kLookAhead = 0.8f;
  constexpr float kRestingGap = 0.3f;
  constexpr float kLyingTime = 8;
  const Vec3 stretch = node().Position() - LastPos;
  const auto ground = CastRay(LastPos, stretch, Length(stretch) + kLookAhead, kScenery);
  if (!ground) return false;
  node().SetPosition(ground->point - Normalized(stretch) * kRestingGap);
  node().Face(Level(stretch));
  LiveFor(kLyingTime);
  return true;
}

// Running out on the ground sets it off, but in the air it just vanishes.
void EXPFlower::Expire() { _landed ? ExpCheck() : Return(); }

void EXPFlower::ExpCheck() {
  constexpr float kBlastRadius = 2;
  Blast(node().Position(), kBlastRadius);
  Burst(node().Position());
}

TT_DESCRIBE(Stive) {}

void Stive::FireStart() {
  _NewStart = State::Move;
  _CheckTime.Start(0.4f, 0.4f);
}

void Stive::Fly() {
  constexpr float kReach = 1;
  constexpr float kHoverHeight = 0.9f;
  constexpr float kSinkSpeed = 1.5f;
  const Vec3 position = node().Position();
  if (_CheckTime.Due() && Blast(position, kReach)) {
    PlaySound();
    return Return();
  }
  if (_NewStart == State::Move) {
    if (Length(Level(_shot.targetPos - position)) < kReach) _NewStart = State::Fall;
    // The direction is taken from the start and not from where it is now, so it stays constant as
    // the target point nears.
    Advance(Normalized(Level(_shot.targetPos - _StartPos)) * (Speed() * DeltaTime()));
  } else if (_NewStart == State::Fall) {
    if (CastRay(position, kDown, kHoverHeight, {Layer::Env, Layer::Plane, Layer::BGEnv})) {
      _NewStart = State::UnMove;
      LiveFor(kLyingTime);
    }
    Advance(kDown * (kSinkSpeed * DeltaTime()));
  }
}

void Stive::Strike(Node& body) {
  ShowSpark(ChestOf(body));
  Slow(body, kHeavySlow);
  Hurt(body);
}

TT_DESCRIBE(Bomb) {}

void Bomb::Fly() {
  constexpr float kTopSpeed = 4;
  constexpr float kAcceleration = 4;
  constexpr float kBlastRadius = 1.5f;
  // From 1 to 4 takes 0.75 seconds. In its 2 seconds of life it falls about 6.9 units, and then
  // goes without a burst.
  _DownSpeed = MoveTowards(_DownSpeed, kTopSpeed, kAcceleration * DeltaTime());
  Advance(kDown * (_DownSpeed * DeltaTime()));
  const auto hit = Crossed();
  if (!hit) return;
  // Calls `Hurt` directly and not through `Strike`, so this blast does not slow.
  for (Node* body : BodiesInSphere(hit->point, kBlastRadius, BodiesOf(_shot.targetTag))) Hurt(*body);
  Burst(hit->point);
}

}  // namespace tt
