#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/draw_list.h"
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

  /// Frees the meshes that nothing but the painter still holds.
  void Tidy();

 private:
  struct Uploaded {
    std::shared_ptr<const Mesh> mesh;
    VertexArray array;
    /// Made when first needed.
    std::shared_ptr<const Mesh> silhouette;
  };
  enum class Part { Solid, Glass, Whole };

  void CastSceneryShadows(const DrawList& list, const Mat4& sunView);
  void CastRoughShadow(MeshDraw draw);
  void PaintLit(const MeshDraw& draw, const DrawList& list, Part part);
  void PaintSeeThrough(const MeshDraw& draw, const DrawList& list);
  /// Draws with the build of `shader` that suits it, which `Choose` has put in use.
  void Submit(const Shader& shader, const MeshDraw& draw, Part part);
  Uploaded& Upload(const std::shared_ptr<const Mesh>& mesh);

  MeshShader _lit = MakeLitShader();
  MeshShader _ghost = MakeGhostShader();
  MeshShader _depth = MakeDepthShader();
  std::map<const Mesh*, Uploaded> _uploaded;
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
