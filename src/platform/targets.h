#pragma once

#include <array>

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

/// The colour and depth that a scene is drawn into.
class SceneTarget {
 public:
  SceneTarget(int width, int height, Smoothing smoothing);

  void Bind() const;
  /// Averages the colours, or copies the depths, into a target of the same size.
  void ResolveColor(const TextureTarget& into) const { Resolve(into, GL_COLOR_BUFFER_BIT); }
  void ResolveDepth(const TextureTarget& into) const { Resolve(into, GL_DEPTH_BUFFER_BIT); }

 private:
  void Resolve(const TextureTarget& into, GLbitfield what) const;

  int _width;
  int _height;
  GlObject<DeleteFramebuffer> _frame;
  GlObject<DeleteRenderbuffer> _color;
  GlObject<DeleteRenderbuffer> _depth;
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
