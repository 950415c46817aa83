#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math.h"

namespace tt {

/// What has been sent to the GPU since the counts were last reset.
struct DrawCounts {
  int calls = 0;
  int triangles = 0;
};

/// The running counts, which every VertexArray::Draw adds to.
DrawCounts& CountedDraws();

/// Sole owner of one GL object, which `Delete` frees.
template <void (*Delete)(GLuint)>
class GlObject {
 public:
  GlObject() = default;
  explicit GlObject(GLuint id) : _id(id) {}
  GlObject(GlObject&& other) noexcept : _id(std::exchange(other._id, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(_id, other._id);
    return *this;
  }
  ~GlObject() {
    if (_id != 0) Delete(_id);
  }

  operator GLuint() const { return _id; }  // NOLINT(google-explicit-constructor)

 private:
  GLuint _id = 0;
};

/// Makes one object with a function such as glGenBuffers.
GLuint Generate(void (*generate)(GLsizei, GLuint*));

void DeleteProgram(GLuint id);
void DeleteTexture(GLuint id);
void DeleteBuffer(GLuint id);
void DeleteVertexArray(GLuint id);
void DeleteFramebuffer(GLuint id);
void DeleteRenderbuffer(GLuint id);

/// A vertex and a fragment shader, linked. The sources leave out the version and precision lines.
class Shader {
 public:
  /// Throws std::runtime_error with the compiler's log.
  Shader(std::string_view vertex, std::string_view fragment);

  void Use() const;

  /// Each sets a uniform of the shader in use; a name that it lacks is ignored.
  void Set(std::string_view name, float value) const;
  void Set(std::string_view name, const Vec2& value) const;
  void Set(std::string_view name, const Vec3& value) const;
  void Set(std::string_view name, const Vec4& value) const;
  void Set(std::string_view name, const Mat4& value) const;
  void Set(std::string_view name, std::span<const Mat4> values) const;

 private:
  GLint Location(std::string_view name) const;

  GlObject<DeleteProgram> _program;
  mutable std::vector<std::pair<std::string, GLint>> _locations;
};

/// Pixels in memory: RGBA, 8 bits each, alpha premultiplied, top row first.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w * h) * 4) {}

  uint8_t* At(int x, int y) { return &pixels[static_cast<size_t>(y * width + x) * 4]; }
  const uint8_t* At(int x, int y) const { return &pixels[static_cast<size_t>(y * width + x) * 4]; }

  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

/// A picture on the GPU, with premultiplied alpha and v = 0 at its top.
class Texture {
 public:
  enum class Kind { Color, Depth, ShadowDepth };

  Texture() = default;
  /// Leaves the contents undefined.
  Texture(int width, int height, Kind kind = Kind::Color);
  /// `shrinks` adds mipmaps, for a picture that is also drawn well below its size.
  explicit Texture(const Bitmap& bitmap, bool shrinks = false);

  /// Overwrites the part whose top left corner is at (x, y).
  void Write(int x, int y, const Bitmap& bitmap);
  void Bind(int unit = 0) const;

  GLuint Id() const { return _texture; }
  int Width() const { return _width; }
  int Height() const { return _height; }

 private:
  GlObject<DeleteTexture> _texture;
  int _width = 0;
  int _height = 0;
};

/// Triangles on the GPU: their vertices, with or without indices.
class VertexArray {
 public:
  /// One input of the vertex shader; its place in the list is its `layout(location)`.
  struct Attribute {
    int components;
    size_t offset;
    GLenum type = GL_FLOAT;  ///< GL_UNSIGNED_BYTE arrives as 0 to 1.
  };

  VertexArray(size_t stride, std::initializer_list<Attribute> attributes);

  /// Replaces the vertices; fit to be called every frame.
  void SetVertices(const void* vertices, size_t count);

  /// Draws `count` vertices from `first` on.
  void Draw(size_t first, size_t count) const;
  void Draw(std::span<const uint32_t> indices);

 private:
  GlObject<DeleteVertexArray> _array;
  GlObject<DeleteBuffer> _vertices;
  GlObject<DeleteBuffer> _indices;
  size_t _stride;
};

inline Vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

/// Whether the processor is standing in for a graphics card.
bool DrawsInSoftware();

/// Switches blending on, for colours with premultiplied alpha.
void BlendPremultiplied();

}  // namespace tt
