#pragma once

#include <vector>

#include "platform/mesh_painter.h"
#include "platform/quad_painter.h"
#include "platform/screen_passes.h"

namespace tt {

/// Draws the world as one eye sees it.
class ScenePainter {
 public:
  enum class Shadows { Cast, None };

  /// Leaves the result in the film's picture, which stays bound, with the depth test off.
  void Paint(const DrawList& list, std::vector<Quad> quads, const Eye& eye, Shadows shadows, const Film& film);

  [[nodiscard]] MeshPainter& meshes() { return _meshes; }
  [[nodiscard]] QuadPainter& quads() { return _quads; }
  [[nodiscard]] const ScreenPasses& passes() const { return _passes; }

 private:
  MeshPainter _meshes;
  QuadPainter _quads;
  ScreenPasses _passes;
};

}  // namespace tt
