#pragma once

#include <vector>

#include "engine/widgets/widget.h"
#include "platform/gl.h"

namespace tt {

/// A frame's widget quads, as if drawn in order. Those that share a texture and a clip are one draw, unless
/// something else has to lie between them.
class WidgetBatch {
 public:
  struct Ink {
    /// Null for a plain colour.
    const Texture* texture = nullptr;
    Color color;
    bool grey = false;
    /// Cuts the corners of a box of this size, about the widget's centre, to that radius. In units.
    Vec2 maskSize{0};
    float corner = 0;
    /// How much shows, clockwise from the top.
    float sweep = 1;
  };

  WidgetBatch();

  /// `quad` is in the widget's units, and `uv` holds the texture coordinates of its two corners.
  void Add(const Placement& placed, const Rect& quad, const Rect& uv, const Ink& ink);
  /// Draws everything over the bound target, and empties the batch.
  void Flush(Vec2 screenSize);

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Vec4 color;
    Vec4 mask;    // The point and the mask's half size, in pixels along the widget's axes.
    Vec3 effect;  // Grey, corner radius in pixels, sweep.
  };
  struct Run {
    const Texture* texture;
    Rect clip;
    std::vector<Rect> covered;  // By each of its quads.
    std::vector<Vertex> vertices;
  };

  /// The run that a quad over that part of the screen may join.
  Run& RunFor(const Texture* texture, const Rect& clip, const Rect& area);

  Shader _shader;
  VertexArray _array;
  Texture _white;
  std::vector<Run> _runs;
};

}  // namespace tt
