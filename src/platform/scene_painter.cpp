/*
 * Layers one view into a film: solid meshes, the backdrop behind them, see-through meshes between
 * the ground and air quads, and the topmost quads without a depth test.
 */
#include "platform/scene_painter.h"

namespace tt {

void ScenePainter::Paint(const DrawList& list, std::vector<Quad> quads, const Eye& eye, Shadows shadows,
                         const Film& film) {
  // Sorting by order lets equal_range find each group; being stable, it keeps equal ranks as they
  // came.
  std::ranges::stable_sort(quads, {}, [](const Quad& quad) { return std::pair(quad.order, quad.rank); });
  const auto paintQuads = [&](Quad::Order order) {
    _quads.Paint(std::ranges::equal_range(quads, order, {}, &Quad::order), eye.viewProjection);
  };
  shadows == Shadows::Cast ? _meshes.CastShadows(list) : _meshes.DropShadows();

  film.Bind();
  // glClear obeys the depth mask, which QuadPainter leaves off.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  _meshes.PaintSolid(list, eye, film.Size());
  _passes.PaintBackdrop(list.daylight, eye);
  paintQuads(Quad::Order::Ground);
  _meshes.PaintClear(list, eye);
  paintQuads(Quad::Order::Air);
  glDisable(GL_DEPTH_TEST);
  paintQuads(Quad::Order::OnTop);

  glDisable(GL_CULL_FACE);
  film.Develop();
}

}  // namespace tt
