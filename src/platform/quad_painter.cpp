/*
 * Turns quads into plain triangles and draws them in the order given, changing texture only where
 * neighbours differ. Append writes six corners for each quad, so quad n starts at corner 6n, and
 * Paint relies on that to draw a run by its offset. The shaders put out premultiplied colour,
 * which the blend mode set in Paint expects.
 */
#include "platform/quad_painter.h"

#include "platform/stamp_atlas.h"

namespace tt {
namespace {

// Glow takes alpha away but leaves the colour: at 1 the quad only adds light to what lies behind,
// at 0 it covers it as usual.
constexpr char kVertex[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 point;
layout(location = 2) in vec4 color;
layout(location = 3) in float glow;
uniform mat4 viewProjection;
out vec2 at;
out vec4 ink;
out float opacity;

void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  at = point;
  ink = vec4(color.rgb, 1.0 - glow) * color.a;
  opacity = color.a;
}
)";

constexpr char kFragment[] = R"(
uniform sampler2D picture;
uniform float stamped;
in vec2 at;
in vec4 ink;
in float opacity;
out vec4 pixel;

void main() {
  vec4 texel = texture(picture, at);
  vec3 stamp = ink.rgb * texel.r + (opacity - ink.rgb) * texel.g;
  pixel = vec4(mix(ink.rgb * texel.rgb, stamp, stamped), ink.a * texel.a);
}
)";

constexpr std::array kTriangles{0, 1, 2, 2, 1, 3};

}  // namespace

QuadPainter::QuadPainter()
    : _shader(kVertex, kFragment),
      _stamps(PaintStampAtlas(), true),
      _array(sizeof(Corner), {{3, offsetof(Corner, position)},
                              {2, offsetof(Corner, point)},
                              {4, offsetof(Corner, color)},
                              {1, offsetof(Corner, glow)}}) {}

void QuadPainter::Paint(std::span<const Quad> quads, const Mat4& viewProjection) {
  if (quads.empty()) return;
  _corners.clear();
  for (const Quad& quad : quads) Append(quad);
  _array.SetVertices(_corners.data(), _corners.size());

  BlendPremultiplied();
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  _shader.Use();
  _shader.Set("viewProjection", viewProjection);
  for (std::size_t first = 0, end = 0; first < quads.size(); first = end) {
    const Texture* texture = quads[first].texture;
    while (end < quads.size() && quads[end].texture == texture) ++end;
    (texture != nullptr ? *texture : _stamps).Bind();
    _shader.Set("stamped", texture == nullptr ? 1.f : 0.f);
    _array.Draw(first * kTriangles.size(), (end - first) * kTriangles.size());
  }
}

void QuadPainter::Append(const Quad& quad) {
  TextureArea area = quad.texture != nullptr ? TextureArea{} : AtlasArea(quad.stamp);
  // Both ends take the height of the middle row, so the stamp does not change along the quad,
  // however long that is.
  if (quad.endless) area.topLeft.y = area.bottomRight.y = (area.topLeft.y + area.bottomRight.y) / 2;
  for (const int index : kTriangles) {
    const bool top = index < 2;
    const Vec2 point(index % 2 == 0 ? area.topLeft.x : area.bottomRight.x, top ? area.topLeft.y : area.bottomRight.y);
    _corners.push_back({quad.corners[index], point, Channels(top ? quad.topColor : quad.bottomColor), quad.glow});
  }
}

}  // namespace tt
