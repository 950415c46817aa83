#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/forms.h"
#include "engine/math.h"

namespace tt {

/// How a surface looks. A colour whose alpha is below 1 makes glass.
struct Paint {
  Color color;
  /// From 0 to 1: how far it gives its own light, and how strongly it catches the sun, as metal does.
  float glow = 0;
  float shine = 0;
  /// The colour at a form's tip, where it differs from that at its base.
  std::optional<Color> fade = std::nullopt;
  /// Shades a form's gentle edges as round.
  bool smooth = false;
  /// Shows cleats that run along z at the material's tread speed.
  bool tread = false;
};

/// A corner of a mesh, laid out as the graphics card takes it. The bytes run from 0 to 255.
struct Vertex {
  Vec3 position;
  Vec3 normal;
  /// sRGB with straight alpha.
  std::array<std::uint8_t, 4> color;
  /// The bone in whose space the position and the normal are given.
  std::uint8_t bone = 0;
  std::uint8_t glow = 0;
  std::uint8_t shine = 0;
  std::uint8_t tread = 0;
};

/// Coloured triangles. `Cross(b - a, c - a)` points out of each, so a front face runs clockwise on the screen.
struct Mesh {
  std::vector<Vertex> vertices;
  /// Three indices a triangle: the opaque ones, and those that must be blended over them.
  std::vector<std::uint32_t> solid;
  std::vector<std::uint32_t> glass;

  [[nodiscard]] std::size_t TriangleCount() const { return (solid.size() + glass.size()) / 3; }
  [[nodiscard]] Bounds Extent() const;
};

/// Gathers faces, forms and other meshes into one mesh. A placement may stretch or mirror.
class MeshBuilder {
 public:
  /// The bone of everything added from now on.
  void SetBone(int bone) { _bone = static_cast<std::uint8_t>(bone); }

  /// A flat face, which may be concave, wound as a mesh's triangles are. `colors`, if given, has one for each corner
  /// and takes the place of the paint's own.
  void AddFace(std::span<const Vec3> corners, const Paint& paint, std::span<const Color> colors = {});
  void Add(const Form& form, const Paint& paint, const Mat4& placement);
  void Add(const Form& form, const Paint& paint, const Pose& pose = {}) { Add(form, paint, pose.Matrix()); }
  /// `placements` has one matrix for each bone of `mesh`; one that is all zero leaves that bone out.
  void Add(const Mesh& mesh, std::span<const Mat4> placements);
  /// For a mesh without bones.
  void Add(const Mesh& mesh, const Mat4& placement) { Add(mesh, {&placement, 1}); }

  /// Hands over what was gathered, and starts empty again.
  [[nodiscard]] Mesh Take();

 private:
  Mesh _mesh;
  std::uint8_t _bone = 0;
};

}  // namespace tt
