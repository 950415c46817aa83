/*
 * Runs the visual aids of aiming: the finger pointer, the mark of a move order, the reach ring and
 * the frame of a selected button. Each is shown by a call from outside; the move mark hides itself
 * after a wait, and the others stay until they are told to hide.
 */
#include "battle/pointers.h"

#include "engine/describe.h"
#include "engine/view.h"
#include "engine/widgets/visuals.h"
#include "engine/world.h"

namespace tt {

// Both tests are needed: the first finger keeps id 0 when a second one lands, and only the count
// tells that it is no longer alone.
bool IsSoleTouch(const PointerEvent& event) { return event.pointerId == 0 && TheWorld().input().TouchCount() == 1; }

TT_DESCRIBE(UIMoveTouch) {}

TT_DESCRIBE(FingerPoint) { TT_REQUIRED(_Point); }

Vec2 FingerPoint::FollowTarget(Vec2 target) {
  const Vec2 offset = TipOffset();
  const Vec2 tip = TheWorld().input().PointerHovers() ? target : target + offset;
  node().SetActive(true);
  // With an offset of (0, 80) and a target of (100, 100), a touch puts the widget at (100, 100)
  // and its tip at (100, 180). A hovering mouse puts the widget at (100, 20), so that the tip lies
  // on the target.
  node().Get<Widget>()->SetScreenPosition(tip - offset);
  return tip;
}

Vec2 FingerPoint::TipOffset() const { return _Point->ScreenPosition() - ScreenPositionOf(node()); }

TT_DESCRIBE(GoToScript) { TT_FIELD(_ColdTime); }

void GoToScript::Show(Vec3 cell) {
  node().SetActive(false);  // Starts its look and its time anew.
  node().SetPosition(cell);
  node().SetActive(true);
  StartRoutine(HideLater());
}

Routine GoToScript::HideLater() {
  co_await Wait(_ColdTime);
  node().SetActive(false);
}

TT_DESCRIBE(RangeDisplay) { TT_REQUIRED(Sphere); }

void RangeDisplay::SetRangeDisplay(float reach, Node& target) {
  _Target = &target;
  // The size is a full width, so a reach of 3 gives 6.
  Sphere->_size = Vec2(2 * reach);
  Sphere->SetEnabled(true);
}

void RangeDisplay::PlaceFinish() {
  _Target = {};
  Sphere->SetEnabled(false);
}

void RangeDisplay::Animate() {
  if (_Target) node().SetPosition(_Target->Position());
}

TT_DESCRIBE(SightScripts) { TT_REQUIRED(_sight); }

void SightScripts::OnCreate() {
  if (ClaimInstance()) SightClose();
}

void SightScripts::SetSight(Node& button, const std::string& picture) {
  Widget& frame = *node().Get<Widget>();
  frame.SetSize(PlacementOf(button).size);
  frame.PinTo(button);
  _sight->SetPicture(picture);
  _sight->node().SetActive(true);
}

void SightScripts::SightClose() { _sight->node().SetActive(false); }

}  // namespace tt
