#pragma once

#include <memory>

#include "engine/view.h"

namespace tt {

struct Mesh;

/// Shows a mesh that code has built, such as a map's terrain, in one draw.
class MeshView final : public View {
  TT_BEHAVIOUR(MeshView, View);

 public:
  [[nodiscard]] const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
  void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

 private:
  std::shared_ptr<const Mesh> _mesh;
};

}  // namespace tt
