/*
 * Sets up the frame buffers that a scene is drawn into, and copies between them. A film is drawn
 * into while bound, and Develop then brings its colours into a plain texture, since multisampled
 * storage cannot be read as one. With the filter the textures are the attachments themselves, and
 * that copy falls away. Everything here works through GL's global bindings, which SavedGlState
 * notes and puts back around such drawing.
 */
#include "platform/targets.h"

namespace tt {
namespace {

constexpr int kSamples = 4;  // the most that OpenGL ES 3.0 guarantees

// Attaches to whichever frame buffer is bound, so the caller binds its own first and then keeps
// the returned object.
GlObject<DeleteRenderbuffer> AttachSamples(GLenum attachment, GLenum format, int width, int height) {
  GlObject<DeleteRenderbuffer> buffer(Generate(glGenRenderbuffers));
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

}  // namespace

TextureTarget::TextureTarget(int width, int height, Texture::Kind kind)
    : _texture(width, height, kind), _frame(Generate(glGenFramebuffers)) {
  glBindFramebuffer(GL_FRAMEBUFFER, _frame);
  const GLenum attachment = kind == Texture::Kind::Color ? GL_COLOR_ATTACHMENT0 : GL_DEPTH_ATTACHMENT;
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, _texture.Id(), 0);
}

void TextureTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _frame);
  glViewport(0, 0, _texture.Width(), _texture.Height());
}

void TextureTarget::CopyTo(GLuint into, GLbitfield what, bool flipped) const {
  const int width = _texture.Width();
  const int height = _texture.Height();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into);
  // Swapping the two target rows turns the copy over: with a height of 100, row 0 lands in row 99.
  // GL allows depths no filter but GL_NEAREST.
  glBlitFramebuffer(0, 0, width, height, 0, flipped ? height : 0, width, flipped ? 0 : height, what, GL_NEAREST);
}

Film::Film(int width, int height, Smoothing smoothing)
    : _width(width),
      _height(height),
      _smoothing(smoothing),
      _picture(width, height),
      _frame(Generate(glGenFramebuffers)) {
  if (smoothing == Smoothing::Samples) {
    Bind();
    _colorSamples = AttachSamples(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height);
    _depthSamples = AttachSamples(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height);
    return;
  }
  // Has to come before Bind: making the depth target binds that target's own frame buffer, and the
  // attachments below would otherwise go there.
  const Texture& depths = Depths();
  Bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture.Picture().Id(), 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths.Id(), 0);
}

void Film::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _frame);
  glViewport(0, 0, _width, _height);
}

void Film::Develop() const {
  Resolve(_picture, GL_COLOR_BUFFER_BIT);
  _picture.Bind();
}

const Texture& Film::Depths() {
  if (!_depths) _depths.emplace(_width, _height, Texture::Kind::Depth);
  Resolve(*_depths, GL_DEPTH_BUFFER_BIT);
  return _depths->Picture();
}

void Film::Resolve(const TextureTarget& into, GLbitfield what) const {
  // With the filter, `_frame` already draws into these textures, so a copy would read and write
  // the same one.
  if (_smoothing != Smoothing::Samples) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, into.Id());
  // Samples are resolved only between rectangles of the same place and size, and between matching
  // formats.
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, what, GL_NEAREST);
}

SavedGlState::SavedGlState() {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_frame);
  glGetIntegerv(GL_CURRENT_PROGRAM, &_program);
  glGetIntegerv(GL_VIEWPORT, _viewport.data());
  for (size_t i = 0; i < kSwitches.size(); ++i) {
    _on[i] = glIsEnabled(kSwitches[i]);
    glDisable(kSwitches[i]);
  }
}

SavedGlState::~SavedGlState() {
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_frame));
  glUseProgram(static_cast<GLuint>(_program));
  glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
  for (size_t i = 0; i < kSwitches.size(); ++i) (_on[i] ? glEnable : glDisable)(kSwitches[i]);
}

}  // namespace tt
