/*
 * Wraps OpenGL ES 3 objects in owners that free them, and counts the draws made. Shaders are
 * compiled and linked in their constructor, textures and vertex arrays allocate in theirs, and
 * drawing goes through `VertexArray::Draw`, which adds to the counts shared by the whole process.
 * Much of GL's state is global: uniforms go to the program in use and a bind lasts until the next
 * one, so the order of calls matters. A GL context must be current throughout.
 */
#include "platform/gl.h"

#include <array>
#include <stdexcept>

namespace tt {
namespace {

// GLSL ES accepts `#version` only at the very start of a source and gives sampler2DShadow no
// default precision, so this goes ahead of each body.
constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\nprecision highp sampler2DShadow;\n";

using LogBuffer = std::array<char, 2048>;

void AttachStage(GLuint program, GLenum stage, std::string_view body) {
  const std::string source = std::string(kPreamble).append(body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  LogBuffer log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // The attached shader is only marked for deletion and goes when the program does. Doing this
  // before the throw leaves nothing to free by hand.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
}

// Takes separate triangles, three corners each: 36 corners count as 12 triangles.
void CountDraw(size_t corners) {
  ++CountedDraws().calls;
  CountedDraws().triangles += static_cast<int>(corners / 3);
}

}  // namespace

DrawCounts& CountedDraws() {
  static DrawCounts counts;
  return counts;
}

GLuint Generate(void (*generate)(GLsizei, GLuint*)) {
  GLuint id = 0;
  generate(1, &id);
  return id;
}

// GlObject takes its deleter as a template argument of this one signature, whereas most GL
// deleters want a count and a pointer.
void DeleteProgram(GLuint id) { glDeleteProgram(id); }
void DeleteTexture(GLuint id) { glDeleteTextures(1, &id); }
void DeleteBuffer(GLuint id) { glDeleteBuffers(1, &id); }
void DeleteVertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
void DeleteFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }
void DeleteRenderbuffer(GLuint id) { glDeleteRenderbuffers(1, &id); }

// `_program` is complete before the body runs, so a throw from here still deletes it.
Shader::Shader(std::string_view vertex, std::string_view fragment) : _program(glCreateProgram()) {
  AttachStage(_program, GL_VERTEX_SHADER, vertex);
  AttachStage(_program, GL_FRAGMENT_SHADER, fragment);
  glLinkProgram(_program);
  GLint linked = GL_FALSE;
  glGetProgramiv(_program, GL_LINK_STATUS, &linked);
  if (linked) return;
  LogBuffer log{};
  glGetProgramInfoLog(_program, log.size(), nullptr, log.data());
  throw std::runtime_error(std::string("a shader does not link: ") + log.data());
}

void Shader::Use() const { glUseProgram(_program); }

// `Location` asks this shader's program, but glUniform writes to the one in use, so `Use` must
// have come first.
void Shader::Set(std::string_view name, float value) const { glUniform1f(Location(name), value); }
void Shader::Set(std::string_view name, const Vec2& value) const { glUniform2fv(Location(name), 1, &value.x); }
void Shader::Set(std::string_view name, const Vec3& value) const { glUniform3fv(Location(name), 1, &value.x); }
void Shader::Set(std::string_view name, const Vec4& value) const { glUniform4fv(Location(name), 1, &value.x); }
void Shader::Set(std::string_view name, const Mat4& value) const { Set(name, std::span(&value, 1)); }

// `values` must not be empty, as its first matrix is read for the address. The matrices are stored
// column by column, as GL expects, hence no transposing.
void Shader::Set(std::string_view name, std::span<const Mat4> values) const {
  glUniformMatrix4fv(Location(name), static_cast<GLsizei>(values.size()), GL_FALSE, &values.front()[0].x);
}

// Asks GL once per name and remembers the answer, even the -1 of a missing uniform, which
// glUniform ignores.
GLint Shader::Location(std::string_view name) const {
  for (const auto& [known, location] : _locations) {
    if (known == name) return location;
  }
  const std::string text(name);
  return _locations.emplace_back(text, glGetUniformLocation(_program, text.c_str())).second;
}

Texture::Texture(int width, int height, Kind kind) : _texture(Generate(glGenTextures)), _width(width), _height(height) {
  Bind();
  if (kind == Kind::Color) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  } else {
    glTexStorage2D(GL_TEXTURE_2D, 1, kind == Kind::Depth ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16, width, height);
  }
  // With comparison on, sampling yields the outcome of a depth test, which linear filtering can
  // blend into softer edges.
  if (kind == Kind::ShadowDepth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // OpenGL ES treats a depth texture without comparison as incomplete under linear filtering, so
  // plain depth needs GL_NEAREST.
  const GLint filter = kind == Kind::Depth ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::Texture(const Bitmap& bitmap, bool shrinks) : Texture(bitmap.width, bitmap.height) {
  Write(0, 0, bitmap);
  if (!shrinks) return;
  // Mipmaps are computed from the pixels present now, so this must follow `Write`; a later `Write`
  // leaves the smaller levels as they were.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Texture::Write(int x, int y, const Bitmap& bitmap) {
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

// The unit stays active afterwards, so later texture calls act on it too.
void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, _texture);
}

VertexArray::VertexArray(size_t stride, std::initializer_list<Attribute> attributes)
    : _array(Generate(glGenVertexArrays)), _vertices(Generate(glGenBuffers)), _stride(stride) {
  glBindVertexArray(_array);
  // glVertexAttribPointer records the buffer bound at that moment, so this must precede the loop.
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
  }
}

// `count` is in vertices: 4 with a stride of 12 make 48 bytes. The whole store is replaced, so the
// driver need not wait for draws that still read the old one.
void VertexArray::SetVertices(const void* vertices, size_t count) {
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * _stride), vertices, GL_DYNAMIC_DRAW);
}

void VertexArray::Draw(size_t first, size_t count) const {
  if (count == 0) return;
  glBindVertexArray(_array);
  glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
  CountDraw(count);
}

void VertexArray::Draw(std::span<const uint32_t> indices) {
  if (indices.empty()) return;
  if (_indices == 0) _indices = GlObject<DeleteBuffer>(Generate(glGenBuffers));
  // The index buffer's binding is part of the vertex array's state, so the array has to be bound
  // before it.
  glBindVertexArray(_array);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
  CountDraw(indices.size());
}

// llvmpipe is Mesa's software rasteriser.
bool DrawsInSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.starts_with("llvmpipe");
}

void BlendPremultiplied() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace tt
