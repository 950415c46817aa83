/*
 * Runs each full-picture effect by drawing one oversized triangle with a fragment shader of its
 * own. The passes draw into whatever target is bound and set the blending they need: backdrop and
 * smoothing overwrite, fog lies over what is there. The vertex shader puts the triangle at the far
 * plane, so under a depth test the backdrop stays behind the solid things already drawn.
 */
#include "platform/screen_passes.h"

#include <glm/matrix.hpp>

#include "engine/camera.h"
#include "engine/node.h"

namespace tt {
namespace {

// Twice as long as the picture each way, so that one triangle covers it without a seam.
constexpr Vec2 kOverWholePicture[] = {{0, 0}, {0, 2}, {2, 0}};
constexpr Color kFogColor{0.85f, 0.9f, 1, 0.6f};
constexpr double kFogRound = 3600;  // seconds after which the drift starts over, before floats grow coarse

constexpr char kVertex[] = R"(
layout(location = 0) in vec2 corner;
out vec2 at;

void main() {
  at = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 1.0, 1.0);
}
)";

// At a corner, far is (0.25 + 0.25) * 2 = 1, so a vignette of 0.2 darkens it by 0.2 * 1.5 = 30%.
constexpr char kBackdrop[] = R"(
uniform vec4 top, bottom;
uniform float vignette;
in vec2 at;
out vec4 pixel;

void main() {
  vec4 color = mix(bottom, top, at.y);
  float far = dot(at - 0.5, at - 0.5) * 2.0;
  pixel = vec4(color.rgb * (1.0 - vignette * far * (0.5 + far)), 1.0) * color.a;
}
)";

// Turns depth back into distance: a stored 0 gives the near clip and 1 the far clip, so the rays
// in corners must reach one unit forward. Fog starts at heights.x and is full at heights.y; banks
// thin it to between 0.3 and 1 of that.
constexpr char kFog[] = R"(
uniform sampler2D depths;
uniform mat4 corners;
uniform vec3 eye;
uniform vec2 clip, heights;
uniform vec4 color;
uniform float banks, drift;
in vec2 at;
out vec4 pixel;

void main() {
  float ahead = clip.x * clip.y / (clip.y - texture(depths, at).r * (clip.y - clip.x));
  vec3 place = eye + ahead * mix(mix(corners[0], corners[1], at.x), mix(corners[2], corners[3], at.x), at.y).xyz;
  float thickness = smoothstep(0.0, 1.0, (heights.x - place.y) / (heights.x - heights.y));
  float bank = sin(place.x * 0.27 + drift + 1.6 * sin(place.z * 0.31 - drift * 0.6));
  pixel = vec4(color.rgb, 1.0) * color.a * thickness * (1.0 - banks * (0.35 + 0.35 * bank));
}
)";

// The two diagonal differences tell which way the light changes, and edge is that direction turned
// by a right angle. Its length nears 0.7 texels at strong contrast and shrinks towards 0 on even
// ground, which thus stays sharp.
constexpr char kSmooth[] = R"(
uniform sampler2D picture;
uniform vec2 texel;
in vec2 at;
out vec4 pixel;

vec3 Near(vec2 offset) { return texture(picture, at + offset * texel).rgb; }
float Light(float x, float y) { return dot(Near(vec2(x, y)), vec3(0.3, 0.6, 0.1)); }

void main() {
  float rising = Light(0.5, 0.5) - Light(-0.5, -0.5);
  float falling = Light(0.5, -0.5) - Light(-0.5, 0.5);
  vec2 edge = vec2(falling - rising, falling + rising);
  edge *= 0.7 / (length(edge) + 0.04);
  pixel = vec4((Near(edge) + Near(-edge)) * 0.5, 1.0);
}
)";

}  // namespace

ScreenPasses::ScreenPasses()
    : _backdrop(kVertex, kBackdrop), _fog(kVertex, kFog), _smooth(kVertex, kSmooth), _triangle(sizeof(Vec2), {{2, 0}}) {
  _triangle.SetVertices(kOverWholePicture, std::size(kOverWholePicture));
}

void ScreenPasses::PaintBackdrop(const Daylight& daylight, const Eye& eye) const {
  glDisable(GL_BLEND);
  _backdrop.Use();
  _backdrop.Set("top", Channels(eye.clearColor.value_or(daylight.backdropTop)));
  _backdrop.Set("bottom", Channels(eye.clearColor.value_or(daylight.backdropBottom)));
  _backdrop.Set("vignette", eye.clearColor ? 0 : daylight.vignette);
  _triangle.Draw(0, std::size(kOverWholePicture));
}

void ScreenPasses::PaintFog(const Material& fog, const Camera& camera, const Texture& depth, double time) const {
  const float drift = fog.Get(MaterialKey::FogDrift, 0.f);
  BlendPremultiplied();
  depth.Bind();
  _fog.Use();
  // GLSL picks columns, while the material keeps a ray in each row. Without the key all rays are
  // 0, and every pixel counts as being at the eye.
  _fog.Set("corners", glm::transpose(fog.Get(MaterialKey::FrustumDir, Mat4(0))));
  _fog.Set("eye", camera.node().Position());
  _fog.Set("clip", Vec2(camera._nearClip, camera._farClip));
  _fog.Set("heights", Vec2(fog.Get(MaterialKey::FogTop, 0.f), fog.Get(MaterialKey::FogBottom, -2.f)));
  _fog.Set("color", Channels(fog.Get(MaterialKey::FogColor, kFogColor)));
  _fog.Set("banks", drift != 0 ? 1.f : 0.f);
  _fog.Set("drift", drift * static_cast<float>(std::fmod(time, kFogRound)));
  _triangle.Draw(0, std::size(kOverWholePicture));
}

void ScreenPasses::PaintSmoothed(const Texture& picture) const {
  glDisable(GL_BLEND);
  picture.Bind();
  _smooth.Use();
  _smooth.Set("texel", 1.f / Vec2(picture.Width(), picture.Height()));
  _triangle.Draw(0, std::size(kOverWholePicture));
}

}  // namespace tt
