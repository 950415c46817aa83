#include "platform/facets.h"

#include <glm/matrix.hpp>

namespace tt {
namespace {

/// `point` in the space of `placement`, times its determinant. So a mirror turns it round, as it does the triangles,
/// and the zero matrix of a hidden bone gives a point that nothing faces.
Vec4 Within(const Mat4& placement, Vec4 point) {
  const Vec3 x(placement[0]);
  const Vec3 y(placement[1]);
  const Vec3 z(placement[2]);
  const Vec3 away = Vec3(point) - Vec3(placement[3]) * point.w;
  return {Dot(Cross(y, z), away), Dot(Cross(z, x), away), Dot(Cross(x, y), away), Dot(Cross(x, y), z) * point.w};
}

}  // namespace

Vec4 Viewpoint(const Mat4& viewProjection) { return -glm::inverse(viewProjection)[2]; }

Facets::Facets(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices)
    : _cornerCount(indices.size()) {
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const glm::uvec3 corners(indices[i], indices[i + 1], indices[i + 2]);
    const Vertex& first = vertices[corners.x];
    const Vec3 out =
        Cross(vertices[corners.y].position - first.position, vertices[corners.z].position - first.position);
    if (_runs.empty() || _runs.back().bone != first.bone) _runs.push_back({first.bone});
    _runs.back().facets.push_back({Vec4(out, -Dot(out, first.position)), corners});
  }
}

void Facets::AddFacing(std::span<const Mat4> placements, Vec4 viewpoint, std::vector<std::uint32_t>& indices,
                       std::uint32_t firstVertex) const {
  std::size_t end = indices.size();
  indices.resize(end + _cornerCount);
  for (const Run& run : _runs) {
    const Vec4 from = Within(placements[run.bone], viewpoint);
    // Each is written, and the next overwrites it if it is turned away: a branch here could not be predicted.
    for (const Facet& facet : run.facets) {
      for (int corner = 0; corner < 3; ++corner) indices[end + corner] = firstVertex + facet.corners[corner];
      end += glm::dot(facet.plane, from) > 0 ? 3 : 0;
    }
  }
  indices.resize(end);
}

}  // namespace tt
