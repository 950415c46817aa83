#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "dev/sheet.h"
#include "platform/renderer.h"

namespace tt {

/// What one kind of the gallery is asked to draw, and with what. It makes its own `World`.
struct GalleryJob {
  /// Whether --match lets the thing of that name or path through.
  [[nodiscard]] bool Wants(std::string_view name) const;
  /// Writes "<name>.png" into the kind's folder.
  void Save(const Bitmap& picture, std::string_view name) const;

  Renderer& renderer;
  std::string folder;
  std::vector<std::string> matches;
  /// The animator parameters that --clips asks for.
  std::vector<std::string> clips;
};

/// A kind of the gallery. Define one as a constant in the file that draws it.
struct GalleryKind {
  using Draw = void (*)(const GalleryJob& job);

  GalleryKind(std::string name, Draw draw) { All().emplace(std::move(name), draw); }
  static std::map<std::string, Draw>& All();
};

}  // namespace tt
