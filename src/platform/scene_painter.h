#pragma once

#include <vector>

#include "platform/mesh_painter.h"
#include "platform/quad_painter.h"
#include "platform/screen_passes.h"

namespace tt {

/// What one picture is drawn into, and where it ends up.
struct Film {
  Film(int width, int height, Smoothing how = Smoothing::Samples) : size(width, height), smoothing(how), samples(width, height, how), picture(width, height) {}

  Vec2 size;
  Smoothing smoothing;
  SceneTarget samples;
  TextureTarget picture;
};

/// Draws the world as one eye sees it.
class ScenePainter {
 public:
  enum class Shadows { Cast, None };

  /// Leaves the result in `film.picture`, which stays bound, with the depth test off.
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
