#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/flat_quads.h"
#include "platform/pacer.h"
#include "platform/particle_field.h"
#include "platform/pictures.h"
#include "platform/scene_painter.h"
#include "platform/widget_painter.h"

namespace tt {

class World;

/// Draws a world: its cameras' textures, the main camera's picture, then the widgets. It changes nothing in it.
/// A `Window` must outlive it.
class Renderer {
 public:
  /// Throws `PlatformError` when there is no font.
  Renderer();

  /// Draws a frame of the world's screen size into the window.
  void Draw(World& world) { DrawInto(world, 0); }
  /// Draws one into memory instead.
  [[nodiscard]] Bitmap Capture(World& world);
  /// Lets particles and trails follow a step that is not drawn, so that a later frame shows them whole.
  void Watch(World& world);

  /// Hears how long the last frame took, so as to draw more cheaply for as long as the machine cannot keep up.
  void Pace(float seconds) { _pacer.Hear(seconds, _counts.triangles); }

  /// Of the last frame, shadows and widgets included.
  [[nodiscard]] DrawCounts Counts() const { return _counts; }
  [[nodiscard]] Smoothing Smoothes() const { return _pacer.Choice(); }
  [[nodiscard]] Pictures& pictures() { return _pictures; }

 private:
  /// The means of a camera that draws into a texture.
  struct Feed {
    std::shared_ptr<RenderTexture> target;
    Film film;
    TextureTarget upright;
  };

  void DrawInto(World& world, GLuint frame);
  DrawList Follow(World& world);
  void DrawFeeds(const DrawList& list);
  void DrawMain(const DrawList& list, const Camera& camera, Vec2 size, GLuint frame);
  void DrawImageEffects(const DrawList& list, const Camera& camera);
  void DrawOverlays(const Camera& camera, Vec2 size);
  [[nodiscard]] std::vector<Quad> QuadsFor(const DrawList& list, const Eye& eye) const;

  ScenePainter _scene;
  Pictures _pictures;
  FlatQuads _flats{_pictures};
  ParticleField _particles;
  WidgetPainter _widgets{_pictures};

  std::optional<Film> _film;
  std::vector<std::unique_ptr<Feed>> _feeds;
  DrawCounts _counts;
  Pacer _pacer;
};

}  // namespace tt
