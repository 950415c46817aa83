/*
 * Moves the models of the logo and title scenes with routines that are started once, from Start.
 * Pieces that land are hidden until a random delay is over, the emblem is thrown up under a simple
 * gravity, and wall blocks fly off until they are high enough to be switched off.
 */
#include "ui/intro_pieces.h"

#include "core/object_pool.h"
#include "core/sound_controller.h"
#include "engine/describe.h"
#include "engine/view.h"
#include "engine/world.h"

namespace tt {
namespace {

const Pooled kPuff{"Tower_put"};

// In seconds.
constexpr Vec2 kLetterDelay{2, 2.6f};
constexpr Vec2 kCardDelay{3, 4};
constexpr float kTossDelay = 1;
constexpr Vec2 kWallDelay{1, 1.2f};
constexpr float kWallDelayPerSquareUnit = 0.00072f;

// In units and seconds.
constexpr float kTossSpeed = 100;
constexpr float kTossGravity = 300;
constexpr Vec2 kWallSpeed{100, 150};
constexpr float kWallCeiling = 80;

float Between(Vec2 ends) { return LooksRandom().Float(ends.x, ends.y); }

}  // namespace

TT_DESCRIBE(LandingPiece) {}

void LandingPiece::OnCreate() { node().Get<View>()->SetEnabled(false); }

Routine LandingPiece::Land(Vec2 seconds, Vec3 puffOffset) {
  co_await Wait(Between(seconds));
  node().Get<View>()->SetEnabled(true);
  kPuff.Spawn(nullptr, node().Position() + puffOffset);
}

TT_DESCRIBE(LogoEffect) {}

void LogoEffect::Start() { StartRoutine(Land(kLetterDelay, -kUp)); }

TT_DESCRIBE(StartButtonCube) { TT_FIELD(_delivery); }

Routine StartButtonCube::Deliver() {
  co_await Land(kCardDelay, Vec3(0));
  ChannelSound{1, _delivery}.Play();
}

TT_DESCRIBE(LogoEffect_2) {
  TT_REQUIRED(_myRenderer);
  TT_REQUIRED(_Effect);
}

void LogoEffect_2::Show(bool shown) const {
  _myRenderer->SetActive(shown);
  _Effect->SetActive(shown);
}

Routine LogoEffect_2::Toss() {
  co_await Wait(kTossDelay);
  Show(true);
  // The emblem may start at height 0, so a positive speed keeps the loop going until it rises.
  // From 100 the speed falls by 300 a second, which puts the top at 1/3 s and about 17 units up.
  for (float speed = kTossSpeed; speed > 0 || _myRenderer->Position().y > 0; speed -= kTossGravity * DeltaTime()) {
    _myRenderer->Move(kUp * speed * DeltaTime());
    if (speed < 0 && _myRenderer->Position().y <= 0) break;
    co_await NextStep();
  }
  _myRenderer->SetPosition(Vec3(0));
}

TT_DESCRIBE(StartWallEffect) {}

Routine StartWallEffect::FlyAway() {
  const Vec3 start = node().Position();
  // A block 20 units from the origin waits 0.00072 * 400 = 0.288 s longer than one at the origin
  // with the same random delay.
  co_await Wait(Between(kWallDelay) + kWallDelayPerSquareUnit * glm::dot(start, start));
  for (const float speed = Between(kWallSpeed); node().Position().y <= kWallCeiling; co_await NextStep()) {
    node().Move(node().Up() * speed * DeltaTime());
  }
  node().SetActive(false);
}

}  // namespace tt
