/*
 * Places the cursor of a move order, and shows a bobbing mark on an archaeologist while the
 * controller's selection contains its node.
 */
#include "squad/marks.h"

#include "battle/game_controller.h"
#include "engine/describe.h"
#include "engine/world.h"

namespace tt {
namespace {

constexpr float kBobHeight = 0.35f;
constexpr float kBobSeconds = 0.35f;

}  // namespace

TT_DESCRIBE(ArcCursor) {}

void ArcCursor::SetPos(Vec3 pos, bool isShow) {
  node().SetActive(isShow);
  node().SetPosition(pos);
}

TT_DESCRIBE(SelectionMark) {
  TT_REQUIRED(_mark);
  TT_REQUIRED(_pointer);
}

void SelectionMark::Update() {
  const GameController* input = GameController::_Instance;
  _mark->SetActive(input != nullptr && std::ranges::count(input->Selected(), &node()) > 0);
  if (!_mark->ActiveSelf()) return;
  // The swing climbs for 0.35 seconds and sinks for as long; halfway up, the pointer stands at
  // 0.175.
  const float swing = PingPong(static_cast<float>(TheWorld().RealTime()) / kBobSeconds, 1);
  _pointer->SetLocalPosition(SmoothStep(0, kBobHeight, swing) * kUp);
}

}  // namespace tt
