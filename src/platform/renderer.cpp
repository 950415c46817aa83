/*
 * Draws a whole frame from one list gathered out of the world. Textures filmed by other cameras
 * come first, since the main picture may show them, then the main camera's picture with its fog
 * and overlays, and last the widgets. The main picture is drawn into a film kept between frames
 * and then brought to the target frame. DrawMain leaves that frame bound, because the overlays
 * after it draw into whatever is bound.
 */
#include "platform/renderer.h"

#include "engine/camera.h"
#include "engine/world.h"
#include "platform/bitmaps.h"
#include "platform/studio.h"

namespace tt {
namespace {

void BindFrame(GLuint frame, Vec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, frame);
  glViewport(0, 0, RoundToInt(size.x), RoundToInt(size.y));
}

}  // namespace

// The lambda uses _scene, which is declared before _pictures and so is built before it and
// destroyed after it.
Renderer::Renderer()
    : _pictures([this](std::string_view path, float side) { return DrawPicture(_scene, path, side); }) {}

Bitmap Renderer::Capture(World& world) {
  const int width = RoundToInt(world.ScreenSize().x);
  const int height = RoundToInt(world.ScreenSize().y);
  const TextureTarget target(width, height);
  DrawInto(world, target.Id());
  // Feeds and the film bind targets of their own on the way, so this one is bound again before
  // reading.
  target.Bind();
  return ReadPixels(width, height);
}

void Renderer::Watch(World& world) { Follow(world); }

DrawList Renderer::Follow(World& world) {
  DrawList list = DrawList::Gather(world.Root());
  _particles.Advance(list);
  _flats.Advance(list);
  return list;
}

void Renderer::DrawInto(World& world, GLuint frame) {
  // Reset here and copied at the end, so that the counts take in the feeds as well, but no earlier
  // frame.
  CountedDraws() = {};
  const Vec2 size = world.ScreenSize();
  const DrawList list = Follow(world);
  glDisable(GL_SCISSOR_TEST);
  DrawFeeds(list);
  if (const Camera* camera = Camera::Main()) {
    DrawMain(list, *camera, size, frame);
    DrawOverlays(*camera, size);
  } else {
    BindFrame(frame, size);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  _widgets.Paint(world);
  _scene.meshes().Tidy();
  _pictures.Trim();
  _counts = CountedDraws();
}

std::vector<Quad> Renderer::QuadsFor(const DrawList& list, const Eye& eye) const {
  std::vector<Quad> quads;
  _flats.AddQuads(list, eye, quads);
  _particles.AddQuads(eye, quads);
  return quads;
}

void Renderer::DrawFeeds(const DrawList& list) {
  std::vector<std::unique_ptr<Feed>> feeds;
  // Old pictures are withdrawn before anything is filmed, so that no camera draws with a texture
  // that is being redrawn or about to be freed.
  for (const auto& feed : _feeds) _pictures.Publish(feed->target.get(), nullptr);
  for (const Camera* camera : list.filming) {
    const auto& target = camera->Target();
    const auto known = std::ranges::find_if(_feeds, [&](const auto& feed) {
      // A feed that was taken over leaves a null behind, hence the first test. A second camera
      // with the same target thus gets a feed of its own.
      return feed && feed->target == target && feed->film.Size() == Vec2(target->width, target->height);
    });
    feeds.emplace_back(known != _feeds.end()
                           ? known->release()
                           : new Feed{target, {target->width, target->height}, {target->width, target->height}});
    const Feed& feed = *feeds.back();
    const Eye eye = Eye::Of(*camera);
    _scene.Paint(list, QuadsFor(list, eye), eye, ScenePainter::Shadows::None, feed.film);
    feed.film.Picture().CopyTo(feed.upright.Id(), GL_COLOR_BUFFER_BIT, true);
  }
  _feeds = std::move(feeds);
  // Each Feed is a heap object of its own, so the published address holds even though the vector
  // was moved.
  for (const auto& feed : _feeds) _pictures.Publish(feed->target.get(), &feed->upright.Picture());
}

void Renderer::DrawMain(const DrawList& list, const Camera& camera, Vec2 size, GLuint frame) {
  const Eye eye = Eye::Of(camera);
  std::vector<Quad> quads = QuadsFor(list, eye);
  const auto inView = [&eye](const MeshDraw& draw) { return eye.layers.Has(draw.layer); };
  if (quads.empty() && std::ranges::none_of(list.meshes, inView)) {  // A menu: only the backdrop shows.
    BindFrame(frame, size);
    return _scene.passes().PaintBackdrop(list.daylight, eye);
  }

  if (!_film || _film->Size() != size || _film->Smoothes() != _pacer.Choice()) {
    _film.emplace(RoundToInt(size.x), RoundToInt(size.y), _pacer.Choice());
  }
  _scene.Paint(list, std::move(quads), eye, ScenePainter::Shadows::Cast, *_film);
  DrawImageEffects(list, camera);
  if (_film->Smoothes() == Smoothing::Samples) _film->Picture().CopyTo(frame);
  BindFrame(frame, size);
  if (_film->Smoothes() == Smoothing::Filter) _scene.passes().PaintSmoothed(_film->Picture().Picture());
}

void Renderer::DrawImageEffects(const DrawList& list, const Camera& camera) {
  for (const ImageEffect* effect : camera.node().GetAll<ImageEffect>()) {
    const Material* material = effect->Live() ? effect->EffectMaterial() : nullptr;
    if (material == nullptr || material->shading != Shading::Fog) continue;
    const Texture& depths = _film->Depths();
    // PaintFog draws into the bound target, so the picture is bound after Depths() has been
    // called.
    _film->Picture().Bind();
    _scene.passes().PaintFog(*material, camera, depths, list.time);
  }
}

void Renderer::DrawOverlays(const Camera& camera, Vec2 size) {
  std::vector<Quad> quads;
  for (const ScreenOverlay* overlay : camera.node().GetAll<ScreenOverlay>()) {
    if (!overlay->Live()) continue;
    for (const auto& [from, to, color] : overlay->Quads()) {
      quads.push_back({{Vec3(from, 0), {to.x, from.y, 0}, {from.x, to.y, 0}, Vec3(to, 0)}, color, color});
    }
  }
  // Maps screen units to clip space: with a width of 800, x = 400 becomes 400 * 2 / 800 - 1 = 0.
  _scene.quads().Paint(quads, Pose{{-1, -1, 0}, kUnturned, Vec3(2.f / size, 1)}.Matrix());
}

}  // namespace tt
