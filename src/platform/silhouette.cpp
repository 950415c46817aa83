/*
 * Makes a coarse copy of a mesh by merging nearby corners. Corners are first grouped into
 * connected parts, each part gets its box, and the box is cut into cells; triangles whose corners
 * fall into three different cells survive. Grouping comes first so that parts which merely lie
 * close together do not melt into one.
 */
#include "platform/silhouette.h"

#include <glm/common.hpp>
#include <map>
#include <numeric>
#include <tuple>

namespace tt {
namespace {

constexpr float kTrinket = 0.14f;  // square units: a part with no larger side casts nothing
constexpr float kGrain = 0.45f;    // units: corners closer than this tend to merge

/// For each vertex, a number that it shares with just those that hang together with it.
std::vector<std::uint32_t> FindParts(const Mesh& mesh) {
  std::vector<std::uint32_t> parts(mesh.vertices.size());
  std::iota(parts.begin(), parts.end(), 0u);
  const auto root = [&parts](std::uint32_t i) {
    while (parts[i] != i) i = parts[i] = parts[parts[i]];
    return i;
  };
  std::map<std::tuple<int, float, float, float>, std::uint32_t> firstAt;
  for (std::size_t i = 0; i < mesh.solid.size(); ++i) {
    const std::uint32_t index = mesh.solid[i];
    const Vertex& vertex = mesh.vertices[index];
    const auto twin =
        firstAt.try_emplace({vertex.bone, vertex.position.x, vertex.position.y, vertex.position.z}, index);
    // Ties the corner to the first one at the same place on the same bone, and to the first of its
    // triangle: for i = 7 that is 7 - 1 = 6. Without the former, vertices repeated at one place
    // would split a part.
    for (const std::uint32_t other : {twin.first->second, mesh.solid[i - i % 3]}) {
      const std::uint32_t joined = root(other);
      parts[root(index)] = joined;
    }
  }
  // From here on each entry names its root directly, so it can serve as a key.
  for (std::uint32_t i = 0; i < parts.size(); ++i) parts[i] = root(i);
  return parts;
}

std::map<std::uint32_t, Bounds> PartBoxes(const Mesh& mesh, const std::vector<std::uint32_t>& parts) {
  std::map<std::uint32_t, Bounds> boxes;
  for (const std::uint32_t index : mesh.solid) {
    const Vec3 point = mesh.vertices[index].position;
    boxes.try_emplace(parts[index], Bounds{point, point}).first->second.Include(point);
  }
  return boxes;
}

}  // namespace

// Each part's box is cut into a few cells, and all corners in one cell become one.
Mesh Silhouette(const Mesh& mesh) {
  const std::vector<std::uint32_t> parts = FindParts(mesh);
  const std::map<std::uint32_t, Bounds> boxes = PartBoxes(mesh, parts);
  Mesh rough;
  std::vector<float> weights;
  std::map<std::tuple<std::uint32_t, int, int, int>, std::uint32_t> cells;
  const auto merge = [&](std::uint32_t index, const Bounds& box) {
    const Vertex& vertex = mesh.vertices[index];
    // The small addition avoids dividing by 0 on a flat side and keeps the far corner inside the
    // last cell.
    const Vec3 size = box.max - box.min + kSamePointDistance;
    // A side of 1.8 is cut into 4 cells, one of 0.3 into the least number, 2.
    const glm::ivec3 cell((vertex.position - box.min) / size * glm::max(glm::round(size / kGrain), 2.f));
    const auto [place, fresh] = cells.try_emplace({parts[index], cell.x, cell.y, cell.z}, weights.size());
    if (fresh) {
      rough.vertices.push_back(vertex);
      weights.push_back(0);
    }
    Vec3& mean = rough.vertices[place->second].position;
    // A running mean: the third corner moves it a third of the way. A corner counts once for each
    // triangle that uses it.
    mean = Lerp(mean, vertex.position, 1 / ++weights[place->second]);
    return place->second;
  };

  for (std::size_t i = 0; i < mesh.solid.size(); i += 3) {
    // FindParts has joined the corners of each triangle, so one box serves all three.
    const Bounds& box = boxes.at(parts[mesh.solid[i]]);
    const Vec3 size = box.max - box.min;
    // A part of 0.3 by 0.3 by 0.4 has no side larger than 0.12 and is left out.
    if (std::max({size.x * size.y, size.y * size.z, size.z * size.x}) < kTrinket) continue;
    const std::uint32_t a = merge(mesh.solid[i], box);
    const std::uint32_t b = merge(mesh.solid[i + 1], box);
    const std::uint32_t c = merge(mesh.solid[i + 2], box);
    if (a != b && b != c && c != a) rough.solid.insert(rough.solid.end(), {a, b, c});
  }
  return rough;
}

}  // namespace tt
