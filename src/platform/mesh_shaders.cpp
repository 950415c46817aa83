/*
 * Holds the GLSL text for drawing meshes and joins it into lit, ghostly and depth-only shaders,
 * each built once with a table of bones and once with a single placement. The shared vertex inputs
 * go ahead of every vertex text, and their Place() must run before a main reads `place` or
 * `facing`. The lit vertex stage hands on shaded and sunlit light apart, so that the fragment
 * stage can let the shadow dim the sunlit part alone.
 */
#include "platform/mesh_shaders.h"

#include "engine/model.h"

namespace tt {
namespace {

const std::string kBoned = "#define BONED " + std::to_string(Model::kMaxBones) + "\n";

// traits.x carries the bone's index as a share of 255. Adding 0.5 before int() truncates guards
// against rounding: bone 7 arrives as about 0.02745, gives 7.5 and so 7. The 1e-6 keeps
// normalize() from dividing by zero when a normal is zero. `invariant` makes programs that compute
// gl_Position alike get equal depths.
constexpr char kVertexInputs[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 traits;  // bone, glow, shine, tread
uniform mat4 viewProjection;
uniform vec3 eye;
invariant gl_Position;
#ifdef BONED
uniform mat4 placements[BONED];
#define PLACEMENT placements[int(traits.x * 255.0 + 0.5)]
#else
uniform mat4 placements[1];
#define PLACEMENT placements[0]
#endif

vec3 place;
vec3 facing;
void Place() {
  mat4 placement = PLACEMENT;
  place = (placement * vec4(position, 1.0)).xyz;
  facing = normalize(mat3(placement) * normal + 1e-6);
  gl_Position = viewProjection * vec4(place, 1.0);
}
)";

// Faces are flat, so all the light is worked out at their corners; only the shadow is looked up for each pixel.
constexpr char kLitVertex[] = R"(
uniform vec3 toSun, sun, sky, bounce, rim, front;
uniform vec4 tint;
uniform float leastGlow, brightness, treadShift, shadowLift;
uniform mat4 toShadow;
out vec4 shaded;
out vec3 sunlit;
out vec3 shadowPoint;
#ifdef BONED
out vec2 tread;
#endif

void main() {
  Place();
  vec3 toEye = normalize(eye - place);
  vec4 paint = color * tint;
  float glow = max(traits.y, leastGlow);
  float sunward = max(dot(facing, toSun), 0.0);
  float eyeward = max(dot(facing, toEye), 0.0);

  vec3 fill = mix(bounce, sky, facing.y * 0.5 + 0.5) * (0.86 + 0.2 * eyeward) + front * eyeward * (1.0 - sunward);
  float edge = (1.0 - eyeward) * (1.0 - eyeward) * clamp(facing.y + 0.75, 0.0, 1.0);
  vec3 inShade = paint.rgb * fill + rim * edge * (0.45 + paint.rgb);
  float glint = pow(max(dot(facing, normalize(toSun + toEye)), 0.0), 14.0) * traits.z;
  vec3 inSun = sun * (paint.rgb * sunward + glint * (0.55 + 0.5 * paint.rgb));

  shaded = vec4(mix(inShade, paint.rgb * brightness, glow), 1.0) * paint.a;
  sunlit = inSun * (1.0 - glow) * paint.a;
  shadowPoint = (toShadow * vec4(place + facing * shadowLift, 1.0)).xyz;
#ifdef BONED
  tread = vec2(traits.w, (position.z + position.y * 0.5) * 4.0 - treadShift);
#endif
}
)";

// Three lookups in a triangle around the point, averaged, soften the shadow's border; THRIFTY
// makes do with one. `far` is 0 in the middle of the picture, 0.5 halfway along an edge and 1 in a
// corner, where the light is scaled by 1 - 1.5 * vignette. Alpha is left out of that, as the
// colour was already multiplied by it.
constexpr char kLitFragment[] = R"(
uniform sampler2DShadow shadows;
uniform float shadowTexel, vignette;
uniform vec2 pictureSize;
in vec4 shaded;
in vec3 sunlit;
in vec3 shadowPoint;
#ifdef BONED
in vec2 tread;
#endif
out vec4 pixel;

float Sunshine(float x, float y) { return texture(shadows, shadowPoint + vec3(x, y, 0.0) * shadowTexel); }

void main() {
#ifdef THRIFTY
  float sunshine = Sunshine(0.0, 0.0);
#else
  float sunshine = (Sunshine(0.0, 0.75) + Sunshine(-0.65, -0.38) + Sunshine(0.65, -0.38)) / 3.0;
#endif
  vec3 light = shaded.rgb + sunlit * sunshine;
#ifdef BONED
  light *= 1.0 - 0.45 * tread.x * step(0.5, fract(tread.y));
#endif
  vec2 offCentre = gl_FragCoord.xy / pictureSize * 2.0 - 1.0;
  float far = dot(offCentre, offCentre) * 0.5;
  pixel = vec4(light * (1.0 - vignette * far * (0.5 + far)), shaded.a);
}
)";

// `edge` is 0 where a face looks straight at the eye and 1 where it is seen side-on, so outlines
// come out brighter and denser: a tint alpha of 0.3 rises to 0.55 there. The abs() treats faces
// turned away like those turned towards the eye.
constexpr char kGhostVertex[] = R"(
uniform vec3 toSun;
uniform vec4 tint;
out vec4 shaded;

void main() {
  Place();
  float edge = 1.0 - abs(dot(facing, normalize(eye - place)));
  float light = 0.5 + 0.35 * max(dot(facing, toSun), 0.0) + 0.45 * dot(color.rgb, vec3(0.33));
  shaded = vec4(tint.rgb * light + edge * edge * 0.8, 1.0) * min(tint.a + edge * 0.25, 1.0);
}
)";

}  // namespace

// The define must precede both texts, because each stage tests BONED and they have to agree on
// whether `tread` passes between them.
MeshShader::MeshShader(const std::string& vertex, const std::string& fragment)
    : rigid(kVertexInputs + vertex, fragment), boned(kBoned + kVertexInputs + vertex, kBoned + fragment) {}

// Only the fragment text tests THRIFTY, so the vertex stage goes without it.
MeshShader MakeLitShader() {
  return {kLitVertex, std::string(DrawsInSoftware() ? "#define THRIFTY\n" : "") + kLitFragment};
}
MeshShader MakeGhostShader() {
  return {kGhostVertex, "in vec4 shaded; out vec4 pixel; void main() { pixel = shaded; }"};
}
MeshShader MakeDepthShader() { return {"void main() { Place(); }", "void main() {}"}; }

}  // namespace tt
