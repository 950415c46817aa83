#pragma once

#include "engine/mesh.h"

namespace tt {

/// A rough likeness of the solid parts of `mesh`, on the same bones, that is good enough to cast its shadow on the
/// board. It has neither bevels nor trinkets, and about a quarter of the triangles.
Mesh Silhouette(const Mesh& mesh);

}  // namespace tt
