/*
 * Turns a card that has just been put down toward the pointer and colours the arrow it faces.
 * `Begin` takes the card and its allowed signs, each call of `SetCardDir` then follows the
 * pointer, and `Park` lets the card go, after which `Begin` must come first again. The same sign
 * indexes the yaws, the arrows and the allowed set, so their orders must agree.
 */
#include "battle/facing_sign.h"

#include <array>

#include "core/sound_controller.h"
#include "engine/camera.h"
#include "engine/describe.h"
#include "engine/view.h"
#include "engine/world.h"

namespace tt {
namespace {

enum Sign { kSignUp, kSignRight, kSignDown, kSignLeft, kSignUpRight, kSignDownRight, kSignDownLeft, kSignUpLeft };

/// By sign. The diagonals are a little off, so that one axis is always the nearer.
constexpr std::array kYaws{0.f, 90.f, 180.f, -90.f, 45.1f, 135.1f, -135.1f, -45.1f};

/// `angle` is the pointer's from the screen's up, 0 to 180.
int SetCardDir_Eight(float angle, bool right) {
  constexpr std::array kDownTheRight{kSignUp, kSignUpRight, kSignRight, kSignDownRight, kSignDown};
  constexpr std::array kDownTheLeft{kSignUp, kSignUpLeft, kSignLeft, kSignDownLeft, kSignDown};
  // Adding half a step centres each sector on its sign: 100 gives 122.5 / 45, so index 2, a side.
  // Even 180 gives index 4, the last entry.
  return (right ? kDownTheRight : kDownTheLeft)[static_cast<std::size_t>((angle + 22.5f) / 45)];
}

}  // namespace

TT_DESCRIBE(FacingSign) {
  TT_REQUIRED(_URLD);
  TT_REQUIRED(_chosenColor);
  TT_REQUIRED(_otherColor);
}

void FacingSign::Begin(Node& card, Signs allowed, int sign) {
  _card = &card;
  SignInitialization(allowed);
  node().SetPosition(card.Position());
  node().SetActive(true);
  Turn(sign);
}

void FacingSign::SetCardDir() {
  const Vec2 pointer = TheWorld().input().Pointer() / TheWorld().ScreenSize();
  const Vec2 from = pointer - Vec2(Camera::Main()->WorldToViewportPoint(_card->Position()));
  // The angle does not tell left from right, so the sign of `from.x` is passed along with it.
  const float angle = Angle(Vec3(from, 0), kUp);
  const int sign = _URDLBool.all() ? SetCardDir_Eight(angle, from.x > 0) : SstCardDir_Four(angle, from.x > 0);
  // Over a forbidden sector the card keeps its last facing, and the sound is heard once per turn,
  // not on every call.
  if (sign == _URDLSign || !_URDLBool[sign]) return;
  Turn(sign);
  UISound::_Instance->Sound_Into2();
}

void FacingSign::Park() {
  _card = nullptr;
  node().SetActive(false);
}

int FacingSign::SstCardDir_Four(float angle, bool right) const {
  if (angle < 45) return kSignUp;
  if (angle >= 135) return kSignDown;
  return right && _URDLBool[kSignRight] ? kSignRight : kSignLeft;
}

void FacingSign::Turn(int sign) {
  _URDLSign = sign;
  _card->SetRotation(FromYaw(kYaws.at(sign)));
  SetLRUDColor(sign);
}

void FacingSign::SignInitialization(Signs allowed) {
  _URDLBool = allowed;
  for (std::size_t arrow = 0; arrow < _URLD.size(); ++arrow) _URLD[arrow]->SetEnabled(allowed[arrow]);
}

void FacingSign::SetLRUDColor(int sign) {
  for (Sprite* arrow : _URLD) arrow->_color = _otherColor;
  _URLD.at(sign)->_color = _chosenColor;
}

}  // namespace tt
