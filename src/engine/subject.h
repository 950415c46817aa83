#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lighting.h"

namespace tt {

struct Mesh;

/// What a picture is drawn from, without putting anything into the scene.
struct Subject {
  /// Without bones.
  std::vector<std::shared_ptr<const Mesh>> meshes;
  Daylight daylight;
  /// The part that the picture is fitted to; without one, all of it.
  std::optional<Bounds> focus;
};

/// A kind of subject that the rules in Textures/drawn.yaml may name. Define one as a constant.
class SubjectKind {
 public:
  /// Gives nothing when there is no such thing at the resource path.
  using Make = std::optional<Subject> (*)(const std::string& path);

  SubjectKind(std::string_view name, Make make);
  /// Null for an unknown name.
  static Make Find(std::string_view name);
};

}  // namespace tt
