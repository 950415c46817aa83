#pragma once

#include <optional>

#include "engine/camera.h"

namespace tt {

/// Keeps the camera's picture of the board clear of the battle's controls, whatever the shape of the window.
class BoardFraming final : public Behaviour {
  TT_BEHAVIOUR(BoardFraming, Behaviour);

 public:
  void OnCreate() override { HandleInput(); }
  void HandleInput() override;

 private:
  Camera* _camera = nullptr;
  Node* _stage = nullptr;  // The widget that marks the room left for the board.
};

/// Draws a selection rectangle from where a drag began to the pointer.
class CameraScript final : public ScreenOverlay {
  TT_BEHAVIOUR(CameraScript, ScreenOverlay);

 public:
  void Start() override;
  void StartDraw(bool can);
  [[nodiscard]] std::vector<ScreenQuad> Quads() const override;

 private:
  Color rectColor{0, 1, 0, 1};

  std::optional<Vec2> start;
};

}  // namespace tt
