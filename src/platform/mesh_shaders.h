#pragma once

#include <string>

#include "platform/gl.h"

namespace tt {

/// A shader in its two builds. Looking bones up is the dearest part of a vertex, so scenery goes without.
struct MeshShader {
  MeshShader(const std::string& vertex, const std::string& fragment);

  Shader rigid;
  Shader boned;
};

/// Sun, sky, shadows, rim light, glow and treads.
MeshShader MakeLitShader();
MeshShader MakeGhostShader();
/// Writes no colour.
MeshShader MakeDepthShader();

}  // namespace tt
