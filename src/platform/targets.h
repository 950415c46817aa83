#pragma once

#include <array>
#include <optional>

#include "platform/gl.h"

namespace tt {

/// A texture that can be drawn into. As GL has it, v = 0 is at the bottom of what is drawn.
class TextureTarget {
 public:
  TextureTarget(int width, int height, Texture::Kind kind = Texture::Kind::Color);

  /// Directs drawing to the whole texture.
  void Bind() const;
  /// Copies its colours or depths into the frame buffer `into`, which is as large; `flipped` turns them upside down.
  void CopyTo(GLuint into, GLbitfield what = GL_COLOR_BUFFER_BIT, bool flipped = false) const;

  const Texture& Picture() const { return _texture; }
  GLuint Id() const { return _frame; }

 private:
  Texture _texture;
  GlObject<DeleteFramebuffer> _frame;
};

/// How the stair steps of edges are smoothed: by several samples to a pixel, or by a filter over the finished picture,
/// which is softer and costs about half.
enum class Smoothing { Samples, Filter };

/// What one picture of a scene is drawn into, and where it ends up.
class Film {
 public:
  Film(int width, int height, Smoothing smoothing = Smoothing::Samples);

  /// Directs drawing to its colours and depths.
  void Bind() const;
  /// Brings what was drawn into `Picture`, and directs drawing to that.
  void Develop() const;
  /// The depths of what was drawn. May leave another target bound.
  const Texture& Depths();

  [[nodiscard]] const TextureTarget& Picture() const { return _picture; }
  [[nodiscard]] Vec2 Size() const { return Vec2(_width, _height); }
  [[nodiscard]] Smoothing Smoothes() const { return _smoothing; }

 private:
  void Resolve(const TextureTarget& into, GLbitfield what) const;

  int _width;
  int _height;
  Smoothing _smoothing;
  TextureTarget _picture;
  std::optional<TextureTarget> _depths;
  GlObject<DeleteFramebuffer> _frame;
  // Without samples, drawing goes straight into the two textures.
  GlObject<DeleteRenderbuffer> _colorSamples;
  GlObject<DeleteRenderbuffer> _depthSamples;
};

/// Puts the target, the shader and the switches back as it found them, so that a picture can be drawn in the middle of
/// other drawing.
class SavedGlState {
 public:
  SavedGlState();
  SavedGlState(const SavedGlState&) = delete;
  ~SavedGlState();

 private:
  static constexpr std::array<GLenum, 4> kSwitches{GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST};

  GLint _frame = 0;
  GLint _program = 0;
  std::array<GLint, 4> _viewport{};
  std::array<bool, kSwitches.size()> _on{};
};

}  // namespace tt
