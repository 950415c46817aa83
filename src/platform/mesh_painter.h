#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/draw_list.h"
#include "platform/facets.h"
#include "platform/mesh_shaders.h"
#include "platform/targets.h"

namespace tt {

/// Draws meshes and models, and the shadows that the sun makes them cast.
class MeshPainter {
 public:
  MeshPainter();

  /// Readies the shadows for the painting that follows. Leaves another target bound.
  void CastShadows(const DrawList& list);
  /// Painting that follows has none.
  void DropShadows() { _toShadow = Mat4(0); }

  void PaintSolid(const DrawList& list, const Eye& eye, Vec2 pictureSize);
  /// Glass, ghosts and whatever else is see-through, from the back to the front. Follows `PaintSolid`.
  void PaintClear(const DrawList& list, const Eye& eye);

  /// Call it after each frame. Frees the meshes that nothing but the painter still holds, and the scenery that was
  /// not drawn, since the pool keeps every map that has been played.
  void Tidy();

 private:
  struct Likeness {
    explicit Likeness(Mesh rough) : mesh(std::move(rough)), facets(mesh.vertices, mesh.solid) {}

    Mesh mesh;
    Facets facets;
  };
  struct Uploaded {
    std::shared_ptr<const Mesh> mesh;
    VertexArray array;
    Facets solid;
    Facets glass;
    /// Made when first needed.
    std::optional<Likeness> silhouette;
    bool drawn = false;  // Since the last `Tidy`.
  };
  enum class Part { Solid, Glass, Whole };

  void CastSceneryShadows(const DrawList& list, const Mat4& sunView);
  /// All in one draw.
  void CastRoughShadows(const std::vector<const MeshDraw*>& figures);
  void PaintLit(const MeshDraw& draw, const DrawList& list, Part part);
  void PaintSeeThrough(const MeshDraw& draw, const DrawList& list);
  /// Draws with the build of `shader` that suits it, which `Choose` has put in use.
  void Submit(const Shader& shader, const MeshDraw& draw, Part part);
  Uploaded& Upload(const std::shared_ptr<const Mesh>& mesh);

  MeshShader _lit = MakeLitShader();
  MeshShader _ghost = MakeGhostShader();
  MeshShader _depth = MakeDepthShader();
  std::map<const Mesh*, Uploaded> _uploaded;
  Vec4 _viewpoint{0};  // Of the pass that is being drawn.
  std::vector<std::uint32_t> _indices;
  VertexArray _roughShadows{sizeof(Vec3), {{3, 0}}};
  bool _inSoftware = DrawsInSoftware();
  std::size_t _unflushed = 0;  // triangles

  TextureTarget _shadows;
  Mat4 _toShadow{0};
  float _shadowLift = 0;
  // The scenery's shadows are kept from frame to frame, with all that they depend on.
  TextureTarget _sceneryShadows;
  std::vector<std::pair<std::shared_ptr<const Mesh>, Mat4>> _scenery;
};

}  // namespace tt
