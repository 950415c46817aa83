#pragma once

#include "platform/draw_list.h"
#include "platform/gl.h"

namespace tt {

class Camera;

/// The shaders that cover a whole picture.
class ScreenPasses {
 public:
  ScreenPasses();

  /// Fills whatever has nothing drawn in front of it.
  void PaintBackdrop(const Daylight& daylight, const Eye& eye) const;
  /// Lays a fog material over the bound picture, whose depths are in `depth`.
  void PaintFog(const Material& fog, const Camera& camera, const Texture& depth, double time) const;
  /// Copies `picture` into the bound target, blurred along its edges.
  void PaintSmoothed(const Texture& picture) const;

 private:
  Shader _backdrop;
  Shader _fog;
  Shader _smooth;
  VertexArray _triangle;
};

}  // namespace tt
