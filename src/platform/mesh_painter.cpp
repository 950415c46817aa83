/*
 * Draws a list of meshes in passes: `CastShadows` records depth as the sun sees it, `PaintSolid`
 * paints opaque parts using that map, and `PaintClear` blends see-through parts on top. The first
 * two set `_viewpoint`, by which `Submit` picks the facets to draw; `PaintClear` relies on the
 * viewpoint and uniforms that `PaintSolid` left, so it needs the same eye. Meshes are uploaded on
 * first use and kept until `Tidy` drops them. `_indices` is scratch space that each draw refills.
 */
#include "platform/mesh_painter.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/camera.h"
#include "platform/silhouette.h"

namespace tt {
namespace {

constexpr int kShadowSize = 1536;  // pixels
constexpr float kShadowFloor = -1;
constexpr float kShadowCeiling = 4;
constexpr float kTallestCaster = 30;
constexpr float kShadowLiftInTexels = 1.7f;  // keeps a surface from shadowing itself
constexpr std::size_t kSceneryTriangles = 2000;
constexpr std::size_t kTrinketTriangles = 200;
constexpr float kCloseUpReach = 16;  // within it, shadows are sharp enough to need the true shapes
constexpr std::size_t kTrianglesToAFlush = 10'000;
constexpr Color kGhostBlue{0.2f, 0.6f, 1, 0.68f};

bool SeeThrough(const MeshDraw& draw) {
  return draw.material->shading == Shading::Ghost || draw.material->Tint().a < 1;
}
bool Casts(const MeshDraw& draw) {
  return draw.castsShadows && draw.material->shading == Shading::Lit && !SeeThrough(draw);
}
bool IsScenery(const MeshDraw& draw) { return !draw.figure && draw.mesh->TriangleCount() > kSceneryTriangles; }
/// A coin or a shot in its own colours: so small and so many that they are merged into one draw.
bool IsTrinket(const MeshDraw& draw) {
  // The merged draw uses a default material, so only meshes whose tint, brightness and treads need
  // no uniform of their own may join it.
  const Material& material = *draw.material;
  return draw.figure && draw.mesh->TriangleCount() <= kTrinketTriangles && material.shading == Shading::Lit &&
         Channels(material.Tint()) == Vec4(1) && material.Get(MaterialKey::Brightness, 1.f) == 1 &&
         material.Get(MaterialKey::TreadSpeed, 0.f) == 0;
}

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }
Vec3 Sunbeam(const Daylight& daylight) { return FromEuler({daylight.pitch, daylight.yaw, 0}) * kForward; }

/// The sun's view of the ground within its reach, turned so that the board's edges waste little of it.
Mat4 SunView(const Daylight& daylight) {
  // Looks along the sunbeam from the origin, then measures the eight corners of the lit region in
  // that view to get the tightest box around them.
  const Mat4 view = ViewMatrix({kZero, LookRotation(Sunbeam(daylight), kForward)});
  Bounds seen;
  for (const float x : {-daylight.shadowReach.x, daylight.shadowReach.x}) {
    for (const float z : {-daylight.shadowReach.y, daylight.shadowReach.y}) {
      for (const float y : {kShadowFloor, kShadowCeiling}) seen.Include(Vec3(view * Vec4(x, y, z, 1)));
    }
  }
  // Only the depth range is widened, so that tall casters outside the box towards the sun are not
  // clipped: depths 5 to 12 become -25 to 42. Width and height stay tight to spend the texels
  // well.
  return glm::orthoLH_NO(seen.min.x, seen.max.x, seen.min.y, seen.max.y, seen.min.z - kTallestCaster,
                         seen.max.z + kTallestCaster) *
         view;
}

// Also puts the build in use, which `Set` and `Submit` depend on.
const Shader& Choose(const MeshShader& shader, const MeshDraw& draw) {
  const Shader& build = draw.figure ? shader.boned : shader.rigid;
  build.Use();
  return build;
}

// Uniforms belong to a program, so a value shared by both builds must be set twice. The boned
// build is left in use.
template <class Setter>
void SetBoth(const MeshShader& shader, const Setter& set) {
  for (const Shader* build : {&shader.rigid, &shader.boned}) {
    build->Use();
    set(*build);
  }
}

// Sets all of this state anew because other passes change it. Depth writes must be on even for
// glClear to reach the depth buffer, and GL_LEQUAL lets `PaintSeeThrough` colour a surface at the
// very depth it has just written.
void BeginSolid() {
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
}

/// The rim of a shadow map stays clear, so that whatever lies beyond its reach is in the sun.
void BindInsideRim(const TextureTarget& shadows) {
  shadows.Bind();
  glEnable(GL_SCISSOR_TEST);
  // Leaves two texels free on each side, so texels 2 to 1533 can be drawn. glClear obeys the
  // scissor too, so clear the map before calling this, or the rim keeps its old depth.
  glScissor(2, 2, kShadowSize - 4, kShadowSize - 4);
}

}  // namespace

MeshPainter::MeshPainter()
    : _shadows(kShadowSize, kShadowSize, Texture::Kind::ShadowDepth),
      _sceneryShadows(kShadowSize, kShadowSize, Texture::Kind::ShadowDepth) {}

void MeshPainter::CastShadows(const DrawList& list) {
  const Mat4 sunView = SunView(list.daylight);
  // Maps the sun view's range of -1 to 1 onto texture coordinates and depths of 0 to 1, by halving
  // and adding 0.5.
  _toShadow = Pose{Vec3(0.5f), kUnturned, Vec3(0.5f)}.Matrix() * sunView;
  // The lift follows the approximate width of a texel on the ground: a reach of 10 gives 1.7 * 2 *
  // (10 + 2) / 1536, about 0.027 units.
  _shadowLift = kShadowLiftInTexels * 2 * (list.daylight.shadowReach.x + kShadowCeiling / 2) / kShadowSize;
  BeginSolid();
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth slightly away from the sun, more so on steep surfaces, as a second
  // guard against self-shadowing.
  glPolygonOffset(1, 4);
  SetBoth(_depth, [&](const Shader& shader) { shader.Set("viewProjection", sunView); });
  _viewpoint = Viewpoint(sunView);

  if (std::ranges::any_of(list.meshes, IsScenery)) {
    CastSceneryShadows(list, sunView);
    // The copy stands in for a clear. It must come before the rim is scissored off, as the scissor
    // would limit the copy as well.
    _sceneryShadows.CopyTo(_shadows.Id(), GL_DEPTH_BUFFER_BIT);
  } else {
    _shadows.Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  BindInsideRim(_shadows);
  std::vector<const MeshDraw*> figures;
  for (const MeshDraw& draw : list.meshes) {
    if (!Casts(draw) || IsScenery(draw)) continue;
    // With a wide reach a figure covers few texels, so its silhouette will do. These figures are
    // gathered to go out in one draw, while the rest are submitted at once.
    const bool rough = draw.figure && list.daylight.shadowReach.x > kCloseUpReach;
    rough ? figures.push_back(&draw) : Submit(Choose(_depth, draw), draw, Part::Solid);
  }
  CastRoughShadows(figures);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void MeshPainter::CastSceneryShadows(const DrawList& list, const Mat4& sunView) {
  // The first entry has no mesh and carries the sun's view, so a change of light or reach makes
  // the lists differ just as a moved or swapped mesh does.
  decltype(_scenery) scenery{{nullptr, sunView}};
  for (const MeshDraw& draw : list.meshes) {
    if (Casts(draw) && IsScenery(draw)) scenery.emplace_back(draw.mesh, draw.placements.front());
  }
  // Nothing that the kept map depends on has changed, so it is reused without drawing.
  if (scenery == _scenery) return;
  _scenery = std::move(scenery);

  _sceneryShadows.Bind();
  glClear(GL_DEPTH_BUFFER_BIT);
  BindInsideRim(_sceneryShadows);
  for (const MeshDraw& draw : list.meshes) {
    if (Casts(draw) && IsScenery(draw)) Submit(Choose(_depth, draw), draw, Part::Solid);
  }
  glDisable(GL_SCISSOR_TEST);
}

void MeshPainter::CastRoughShadows(const std::vector<const MeshDraw*>& figures) {
  std::vector<Vec3> points;
  _indices.clear();
  for (const MeshDraw* figure : figures) {
    std::optional<Likeness>& silhouette = Upload(figure->mesh).silhouette;
    if (!silhouette) silhouette.emplace(Silhouette(*figure->mesh));
    // The indices are offset by the points gathered so far, so this must come before the figure's
    // own points are added: after a figure of 100 points, the next one starts at 100.
    silhouette->facets.AddFacing(figure->placements, _viewpoint, _indices, static_cast<std::uint32_t>(points.size()));
    for (const Vertex& vertex : silhouette->mesh.vertices) {
      points.emplace_back(figure->placements[vertex.bone] * Vec4(vertex.position, 1));
    }
  }
  _depth.rigid.Use();
  // The points were already placed by their bones above, so the shader must not move them again.
  _depth.rigid.Set("placements", Mat4(1));
  _roughShadows.SetVertices(points.data(), points.size());
  _roughShadows.Draw(_indices);
}

void MeshPainter::PaintSolid(const DrawList& list, const Eye& eye, Vec2 pictureSize) {
  const Daylight& daylight = list.daylight;
  _viewpoint = Viewpoint(eye.viewProjection);
  // The depth shader still holds the sun's view from `CastShadows`. It needs the eye's here,
  // because `PaintSeeThrough` uses it to lay down depth.
  for (const MeshShader* each : {&_lit, &_ghost, &_depth}) {
    SetBoth(*each, [&](const Shader& shader) {
      shader.Set("viewProjection", eye.viewProjection);
      shader.Set("eye", eye.pose.position);
      shader.Set("toSun", -Sunbeam(daylight));
    });
  }
  SetBoth(_lit, [&](const Shader& shader) {
    shader.Set("sun", Rgb(daylight.sun));
    shader.Set("sky", Rgb(daylight.sky));
    shader.Set("bounce", Rgb(daylight.bounce));
    shader.Set("vignette", eye.clearColor ? 0 : daylight.vignette);
    shader.Set("pictureSize", pictureSize);
    shader.Set("toShadow", _toShadow);
    shader.Set("shadowLift", _shadowLift);
    shader.Set("shadowTexel", 1.f / kShadowSize);
  });
  _shadows.Picture().Bind();
  BeginSolid();
  // Scenery goes first: it has the most pixels, which are filled while the figures' corners are worked out.
  MeshBuilder trinkets;
  for (const bool figures : {false, true}) {
    for (const MeshDraw& draw : list.meshes) {
      if (draw.figure != figures || !eye.layers.Has(draw.layer) || SeeThrough(draw)) continue;
      IsTrinket(draw) ? trinkets.Add(*draw.mesh, draw.placements) : PaintLit(draw, list, Part::Solid);
    }
  }
  // All trinkets go out as one figure with a single identity placement. With none in view, the
  // mesh is empty and `VertexArray::Draw` returns early. Once this function ends only the painter
  // holds the mesh, so `Tidy` frees it.
  const Material plain;
  const auto merged = std::make_shared<const Mesh>(trinkets.Take());
  PaintLit({.mesh = merged, .placements = {Mat4(1)}, .material = &plain, .figure = true}, list, Part::Solid);
}

void MeshPainter::PaintClear(const DrawList& list, const Eye& eye) {
  std::vector<const MeshDraw*> draws;
  for (const MeshDraw& draw : list.meshes) {
    if (eye.layers.Has(draw.layer) && (SeeThrough(draw) || !draw.mesh->glass.empty())) draws.push_back(&draw);
  }
  // Blending depends on order, so the farthest goes first, measured to the position of its first
  // placement. The sort is stable, so draws at equal distance keep the list's order and do not
  // flicker between frames.
  std::ranges::stable_sort(draws, std::greater(), [&eye](const MeshDraw* draw) {
    return SqrDistance(Vec3(draw->placements.front()[3]), eye.pose.position);
  });

  _shadows.Picture().Bind();
  BeginSolid();
  BlendPremultiplied();
  // Depth is still tested, so solid things hide what lies behind them, but panes do not write it
  // and so cannot hide one another.
  glDepthMask(GL_FALSE);
  for (const MeshDraw* draw : draws) {
    SeeThrough(*draw) ? PaintSeeThrough(*draw, list) : PaintLit(*draw, list, Part::Glass);
  }
}

// Uniforms outlast a draw, so each one is set even when it is zero; otherwise the previous mesh's
// value would carry over.
void MeshPainter::PaintLit(const MeshDraw& draw, const DrawList& list, Part part) {
  const Material& material = *draw.material;
  const Shader& shader = Choose(_lit, draw);
  shader.Set("tint", Channels(material.Tint()));
  shader.Set("rim", draw.figure ? Rgb(list.daylight.rim) : kZero);
  shader.Set("front", draw.figure ? Rgb(list.daylight.front) : kZero);
  shader.Set("leastGlow", material.shading == Shading::Unlit ? 1.f : 0.f);
  shader.Set("brightness", material.Get(MaterialKey::Brightness, 1.f));
  // Only the fraction is passed on, which keeps it precise as time grows: speed 0.5 at time 7
  // gives 3.5, so 0.5.
  shader.Set("treadShift", static_cast<float>(std::fmod(material.Get(MaterialKey::TreadSpeed, 0.f) * list.time, 1.0)));
  Submit(shader, draw, part);
}

void MeshPainter::PaintSeeThrough(const MeshDraw& draw, const DrawList& list) {
  // Its depth goes in first, so that only its outer skin shows.
  glDepthMask(GL_TRUE);
  // Colour is masked off so that this draw writes depth alone. Both masks must be put back before
  // the painting below, or nothing would show and later panes would write depth.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  Submit(Choose(_depth, draw), draw, Part::Solid);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_FALSE);

  if (draw.material->shading != Shading::Ghost) return PaintLit(draw, list, Part::Whole);
  const Shader& shader = Choose(_ghost, draw);
  shader.Set("tint", Channels(draw.material->Get(MaterialKey::Tint, kGhostBlue)));
  Submit(shader, draw, Part::Whole);
}

// Expects `shader` to be in use and `_viewpoint` to be set for this pass. `Part::Whole` meets both
// conditions below, so its solid facets come before its glass.
void MeshPainter::Submit(const Shader& shader, const MeshDraw& draw, Part part) {
  Uploaded& mesh = Upload(draw.mesh);
  mesh.drawn = true;
  _indices.clear();
  if (part != Part::Glass) mesh.solid.AddFacing(draw.placements, _viewpoint, _indices);
  if (part != Part::Solid) mesh.glass.AddFacing(draw.placements, _viewpoint, _indices);
  shader.Set("placements", std::span(draw.placements));
  mesh.array.Draw(_indices);
  // A software renderer places corners on one core and fills pixels on all, but starts filling only when told to.
  if (_inSoftware && (_unflushed += _indices.size() / 3) > kTrianglesToAFlush) {
    _unflushed = 0;
    glFlush();
  }
}

// Keyed by address. The entry shares ownership of the mesh, so that address cannot pass to another
// mesh while the entry exists. References into the map stay valid as it grows.
MeshPainter::Uploaded& MeshPainter::Upload(const std::shared_ptr<const Mesh>& mesh) {
  if (const auto known = _uploaded.find(mesh.get()); known != _uploaded.end()) return known->second;
  VertexArray array(sizeof(Vertex), {{3, offsetof(Vertex, position)},
                                     {3, offsetof(Vertex, normal)},
                                     {4, offsetof(Vertex, color), GL_UNSIGNED_BYTE},
                                     {4, offsetof(Vertex, bone), GL_UNSIGNED_BYTE}});
  array.SetVertices(mesh->vertices.data(), mesh->vertices.size());
  Uploaded uploaded{mesh, std::move(array), {mesh->vertices, mesh->solid}, {mesh->vertices, mesh->glass}};
  return _uploaded.emplace(mesh.get(), std::move(uploaded)).first->second;
}

void MeshPainter::Tidy() {
  // A use count of 1 means that the painter is the last holder. Large meshes go as soon as a frame
  // passes without them, even if held elsewhere, and are uploaded again when next drawn.
  std::erase_if(_uploaded, [](const auto& entry) {
    const Uploaded& uploaded = entry.second;
    return uploaded.mesh.use_count() == 1 || (!uploaded.drawn && uploaded.mesh->TriangleCount() > kSceneryTriangles);
  });
  // Cleared only after the sweep, which reads the flags of the frame just finished.
  for (auto& [mesh, uploaded] : _uploaded) uploaded.drawn = false;
}

}  // namespace tt
