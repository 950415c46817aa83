#pragma once

#include <span>
#include <vector>

#include "engine/mesh.h"

namespace tt {

/// The place from which a view-projection looks. Without perspective it is the direction to the viewer, and w is 0.
Vec4 Viewpoint(const Mat4& viewProjection);

/// Triangles with their planes, so that those that are turned away need not be sent. That is about half of them, and
/// the graphics card would find it out only after lighting their corners.
class Facets {
 public:
  /// The three corners of each triangle must be on one bone.
  Facets(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);

  /// Appends the corners of those that face `viewpoint`, numbered from `firstVertex`. Each bone has a placement.
  void AddFacing(std::span<const Mat4> placements, Vec4 viewpoint, std::vector<std::uint32_t>& indices,
                 std::uint32_t firstVertex = 0) const;

 private:
  struct Facet {
    Vec4 plane;
    glm::uvec3 corners;
  };
  struct Run {
    std::size_t bone;
    std::vector<Facet> facets;
  };

  std::vector<Run> _runs;
  std::size_t _cornerCount;
};

}  // namespace tt
