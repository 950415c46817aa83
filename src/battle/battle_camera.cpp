/*
 * Fits the camera's viewport to a marker widget, and draws the drag rectangle as screen quads. The
 * rectangle exists while `start` holds a point; StartDraw and the BackOrigin event set or clear
 * it.
 */
#include "battle/battle_camera.h"

#include "battle/game_controller.h"
#include "engine/describe.h"
#include "engine/widgets/widget.h"
#include "engine/world.h"

namespace tt {

TT_DESCRIBE(BoardFraming) {
  TT_REQUIRED(_camera);
  TT_REQUIRED(_stage);
}

void BoardFraming::HandleInput() {
  const Rect stage = PlacementOf(*_stage).ScreenRect();
  const Vec2 screen = TheWorld().ScreenSize();
  // The viewport is in fractions of the screen: a stage that begins at x = 200 on a screen 1000
  // wide gives 0.2. An empty stage leaves the last viewport in place.
  if (!stage.Empty()) _camera->_viewport = {stage.min / screen, stage.Size() / screen};
}

TT_DESCRIBE(CameraScript) {
  TT_FIELD(rectColor);
  TT_HANDLER(StartDraw);
}

void CameraScript::Start() {
  GameController::_Instance->BackOrigin.Subscribe(this, [this] { start.reset(); });
}

void CameraScript::StartDraw(bool can) { start = can ? std::optional(TheWorld().input().Pointer()) : std::nullopt; }

std::vector<ScreenQuad> CameraScript::Quads() const {
  if (!start) return {};
  constexpr float kFrame = 3;
  constexpr Color kBlack{0, 0, 0, 1};
  const Vec2 pointer = TheWorld().input().Pointer();
  const auto [left, right] = std::minmax(start->x, pointer.x);
  const auto [bottom, top] = std::minmax(start->y, pointer.y);
  // The corners are sorted above, so a drag may go in any direction. Each black strip stops short
  // of one corner, which its neighbour covers, so the strips do not overlap.
  return {
      {*start, pointer, rectColor.WithAlpha(0.2f)},
      {{left, top}, {right - kFrame, top - kFrame}, kBlack},
      {{right, top}, {right - kFrame, bottom + kFrame}, kBlack},
      {{left + kFrame, bottom}, {right, bottom + kFrame}, kBlack},
      {{left, top - kFrame}, {left + kFrame, bottom}, kBlack},
  };
}

}  // namespace tt
