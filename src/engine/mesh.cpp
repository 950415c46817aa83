/*
 * Builds triangle meshes from the faces of forms and from whole meshes placed by matrices. For a
 * form, `Add` places each face's corners and passes them to `AddFace`, which appends one vertex
 * for each corner and lets `Triangulate` write the indices. Faces share no vertices, so edges stay
 * sharp unless `RoundOff` blends their normals. Winding decides which way a face looks, so
 * mirroring placements have their order reversed.
 */
#include "engine/mesh.h"

#include <glm/mat3x3.hpp>
#include <numeric>
#include <utility>

namespace tt {
namespace {

/// The cosine of the sharpest edge that smooth paint rounds off.
constexpr float kCrease = 0.45f;

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255)); }

/// Unlike `Normalized`, it serves for the area vector of the tiniest face.
Vec3 Direction(Vec3 v) { return SqrLength(v) > 0 ? v / Length(v) : kZero; }

// Sums the cross products of a fan from corner 0, so the parts of a concave face that turn
// backwards cancel out. Fewer than three corners, or no area, give zero.
Vec3 FaceNormal(std::span<const Vec3> corners) {
  Vec3 sum = kZero;
  for (std::size_t i = 2; i < corners.size(); ++i) sum += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  return Direction(sum);
}

// A `w` of 0 in the last column marks a part to leave out; an ordinary placement has 1 there.
bool Hides(const Mat4& m) { return m[3].w == 0; }
// A negative determinant: a scale of (-1, 1, 1) gives -1.
bool Mirrors(const Mat4& m) { return Dot(Cross(Vec3(m[0]), Vec3(m[1])), Vec3(m[2])) < 0; }

Vec3 PlaceNormal(const Mat4& m, Vec3 normal) {
  // Cofactors keep a normal square to its surface under uneven scale, and need no inverse, so a
  // scale of 0 on one axis still works. Under scale (2, 1, 1), the normal (1, 1, 0) turns toward
  // (1, 2, 0). A mirror flips their sign, hence the negated normal below.
  const glm::mat3 cofactors{Cross(m[1], m[2]), Cross(m[2], m[0]), Cross(m[0], m[1])};
  return Direction(cofactors * (Mirrors(m) ? -normal : normal));
}

/// Cuts a face into triangles by clipping ears. Their indices count from `first`.
void Triangulate(std::span<const Vec3> corners, Vec3 normal, std::uint32_t first, std::vector<std::uint32_t>& out) {
  std::vector<std::uint32_t> left(corners.size());
  std::iota(left.begin(), left.end(), 0);
  // Positive when `point` lies to the left of the edge from `a` to `b`, seen with `normal` toward
  // the viewer.
  const auto side = [&](std::uint32_t a, std::uint32_t b, std::uint32_t point) {
    return Dot(Cross(corners[b] - corners[a], corners[point] - corners[a]), normal);
  };
  const auto earAt = [&](std::size_t i) {
    return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
  };
  // An ear can go when its corner is convex and no other remaining corner lies in the triangle or
  // on its edge.
  const auto canClip = [&](const std::array<std::uint32_t, 3>& ear) {
    const auto inside = [&](std::uint32_t point) {
      return std::ranges::count(ear, point) == 0 && side(ear[0], ear[1], point) >= 0 &&
             side(ear[1], ear[2], point) >= 0 && side(ear[2], ear[0], point) >= 0;
    };
    return side(ear[0], ear[1], ear[2]) > 0 && std::ranges::none_of(left, inside);
  };
  while (left.size() >= 3) {
    // When no corner qualifies, `i` stops at the last one, which is clipped anyway. So each round
    // removes a corner and the loop ends, with n - 2 triangles from n corners.
    std::size_t i = 0;
    while (i + 1 < left.size() && !canClip(earAt(i))) ++i;
    for (const std::uint32_t corner : earAt(i)) out.push_back(first + corner);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

/// Gives each vertex the mean normal of those at its place that face much the same way.
void RoundOff(std::span<Vertex> vertices) {
  // Reads from a copy, so that vertices already rounded do not sway the later ones.
  const std::vector<Vertex> flat(vertices.begin(), vertices.end());
  for (Vertex& vertex : vertices) {
    Vec3 sum = kZero;
    for (const Vertex& other : flat) {
      // 0.45 is the cosine of about 63 degrees: a 45 degree edge (0.71) is rounded, and a cube's
      // right angle (0) stays sharp.
      if (SamePoint(other.position, vertex.position) && Dot(other.normal, vertex.normal) > kCrease) sum += other.normal;
    }
    vertex.normal = Direction(sum);
  }
}

}  // namespace

Bounds Mesh::Extent() const {
  if (vertices.empty()) return {};
  // Starts from a real vertex, so the origin is not drawn into the box.
  Bounds bounds{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
  return bounds;
}

void MeshBuilder::AddFace(std::span<const Vec3> corners, const Paint& paint, std::span<const Color> colors) {
  const Vec3 normal = FaceNormal(corners);
  if (normal == kZero) return;
  const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
  bool glass = false;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // `colors` is either empty or holds one colour for each corner.
    const Color color = colors.empty() ? paint.color : colors[i];
    const std::array bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    _mesh.vertices.push_back(
        {corners[i], normal, bytes, _bone, ToByte(paint.glow), ToByte(paint.shine), ToByte(paint.tread ? 1 : 0)});
    // One see-through corner sends the whole face to the glass list.
    glass |= color.a < 1;
  }
  Triangulate(corners, normal, first, glass ? _mesh.glass : _mesh.solid);
}

void MeshBuilder::Add(const Form& form, const Paint& paint, const Mat4& placement) {
  const std::size_t first = _mesh.vertices.size();
  for (std::vector<int> face : form.faces) {
    // Done before the normal is worked out from the corners, so that it still points outward.
    if (Mirrors(placement)) std::ranges::reverse(face);
    std::vector<Vec3> corners;
    std::vector<Color> colors;
    for (const int index : face) {
      corners.emplace_back(placement * Vec4{form.corners[index].position, 1});
      colors.push_back(Lerp(paint.color, paint.fade.value_or(paint.color), form.corners[index].rise));
    }
    AddFace(corners, paint, colors);
  }
  // Only this form's vertices are passed, so it does not blend with what was added before.
  if (paint.smooth) RoundOff(std::span(_mesh.vertices).subspan(first));
}

void MeshBuilder::Add(const Mesh& mesh, std::span<const Mat4> placements) {
  std::vector<std::uint32_t> moved;  // Where each vertex went.
  for (Vertex vertex : mesh.vertices) {
    const Mat4& placement = placements[vertex.bone];
    // Noted even for a hidden vertex, to keep `moved` in step with the source. If vertices 0 to 3
    // are hidden, vertex 4 goes to place 0 in an empty builder.
    moved.push_back(static_cast<std::uint32_t>(_mesh.vertices.size()));
    if (Hides(placement)) continue;
    vertex.position = placement * Vec4{vertex.position, 1};
    vertex.normal = PlaceNormal(placement, vertex.normal);
    vertex.bone = _bone;
    _mesh.vertices.push_back(vertex);
  }
  const auto append = [&](const std::vector<std::uint32_t>& from, std::vector<std::uint32_t>& to) {
    for (std::size_t i = 0; i < from.size(); i += 3) {
      // The first corner's bone speaks for the triangle, so all three corners must share one.
      const Mat4& placement = placements[mesh.vertices[from[i]].bone];
      if (Hides(placement)) continue;
      // A mirrored triangle 0, 1, 2 is written as 0, 2, 1.
      const std::size_t swap = Mirrors(placement) ? 1 : 0;
      to.insert(to.end(), {moved[from[i]], moved[from[i + 1 + swap]], moved[from[i + 2 - swap]]});
    }
  };
  append(mesh.solid, _mesh.solid);
  append(mesh.glass, _mesh.glass);
}

// Leaves an empty mesh behind, so the builder can start another; `_bone` keeps its value.
Mesh MeshBuilder::Take() { return std::exchange(_mesh, {}); }

}  // namespace tt
