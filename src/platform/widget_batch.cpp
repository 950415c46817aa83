/*
 * Gathers widget quads into runs that share a texture and a clip, and draws each run with one
 * call. Colour, mask and effect travel with the vertices, so quads that differ in them can still
 * share a run, and the shader works out greying, round corners and the clock sweep for each pixel.
 * Runs hold plain pointers to their textures, which must therefore live until Flush.
 */
#include "platform/widget_batch.h"

#include <cstddef>

namespace tt {
namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 mask;
layout(location = 4) in vec3 effect;
uniform vec2 screenSize;
out vec2 vUv;
out vec4 vMask;
flat out vec4 vColor;
flat out vec3 vEffect;
void main() {
  vUv = uv;
  vColor = color;
  vMask = mask;
  vEffect = effect;
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// Colours are premultiplied, so scaling the whole result fades it. For a half size of 50 by 20 and
// a corner of 10, the point (50, 0) gives 0.5 + 10 - 10, half covered, and the tip (50, 20) gives
// less than 0, so nothing. The swapped arguments of atan put zero at the top and turn clockwise;
// fract brings the left side, -0.25, to 0.75.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vMask;
flat in vec4 vColor;
flat in vec3 vEffect;
out vec4 result;
const float kTurn = 6.2831853;
void main() {
  result = texture(picture, vUv) * vColor;
  result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.55, 0.15))), vEffect.x);
  float corner = vEffect.y;
  if (corner > 0.0) {
    vec2 beyond = abs(vMask.xy) - vMask.zw + corner;
    result *= clamp(0.5 + corner - length(max(beyond, 0.0)), 0.0, 1.0);
  }
  if (vEffect.z < 1.0) {
    float turned = fract(atan(vMask.x, vMask.y) / kTurn);
    result *= clamp((vEffect.z - turned) * kTurn * length(vMask.xy), 0.0, 1.0);
  }
})";

// Sampling white leaves the vertex colour as it is, so plain quads need no shader of their own.
Bitmap WhitePixel() {
  Bitmap pixel(1, 1);
  std::ranges::fill(pixel.pixels, 255);
  return pixel;
}

}  // namespace

WidgetBatch::WidgetBatch()
    : _shader(kVertexShader, kFragmentShader),
      _array(sizeof(Vertex), {{2, offsetof(Vertex, position)},
                              {2, offsetof(Vertex, uv)},
                              {4, offsetof(Vertex, color)},
                              {4, offsetof(Vertex, mask)},
                              {3, offsetof(Vertex, effect)}}),
      _white(WhitePixel()) {}

// Searches from the newest run backwards. A run that matches may take the quad even if they
// overlap, as quads within a run keep their order; a different run that covers the area ends the
// search, or the quad would slip beneath it.
WidgetBatch::Run& WidgetBatch::RunFor(const Texture* texture, const Rect& clip, const Rect& area) {
  const auto overlaps = [&area](const Rect& other) { return !other.Within(area).Empty(); };
  auto run = _runs.rbegin();
  for (; run != _runs.rend(); ++run) {
    if (run->texture == texture && run->clip == clip) return *run;
    if (std::ranges::any_of(run->covered, overlaps)) break;
  }
  // As early as it may be, so that what lies over it can still join the runs that follow.
  return *_runs.insert(run.base(), {texture, clip});
}

void WidgetBatch::Add(const Placement& placed, const Rect& quad, const Rect& uv, const Ink& ink) {
  const Rect area = Placement{placed.ToScreen(quad.Centre()), placed.right, placed.up, quad.Size()}.ScreenRect();
  Run& run = RunFor(ink.texture != nullptr ? ink.texture : &_white, placed.clip, area);
  run.covered.push_back(area);

  const float alpha = ink.color.a * placed.alpha;
  const Vec4 color(Vec3(ink.color.r, ink.color.g, ink.color.b) * (placed.brightness * alpha), alpha);
  const float pixels = placed.Scale();
  const Vec2 half = ink.maskSize * (pixels / 2);
  // The radius stops at half the shorter side: 30 on a box of 100 by 40 becomes 20. A mask size of
  // zero makes it 0, which turns rounding off.
  const Vec3 effect(ink.grey || placed.grey, std::min({ink.corner * pixels, half.x, half.y}), ink.sweep);
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
    const Vec2 local = quad.At(corner);
    run.vertices.push_back({placed.ToScreen(local), uv.At(corner), color, Vec4(local * pixels, half), effect});
  }
}

void WidgetBatch::Flush(Vec2 screenSize) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  BlendPremultiplied();
  _shader.Use();
  _shader.Set("screenSize", screenSize);
  for (const Run& run : _runs) {
    // Rounds the edges rather than the size, so that clips that touch still meet.
    const glm::ivec2 min(run.clip.min + 0.5f);
    const glm::ivec2 max(run.clip.max + 0.5f);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    run.texture->Bind();
    _array.SetVertices(run.vertices.data(), run.vertices.size());
    _array.Draw(0, run.vertices.size());
  }
  glDisable(GL_SCISSOR_TEST);
  _runs.clear();
}

}  // namespace tt
