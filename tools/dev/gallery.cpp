/*
 * Draws sheets of the game's assets by running the drawing functions that GalleryKind constants
 * have registered by name. DrawGallery gives each a GalleryJob with the shared renderer and a
 * folder of its own; the drawing function then asks Wants what to include and writes its pictures
 * with Save.
 */
#include "dev/gallery.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "dev/command.h"
#include "platform/bitmaps.h"
#include "platform/window.h"

namespace tt {
namespace {

struct Options {
  std::string folder;
  std::string only;
  std::vector<std::string> matches;
  std::vector<std::string> clips;
};

int DrawGallery(const Options& options) {
  const Window window({.hidden = true});
  Renderer renderer;
  for (const auto& [kind, draw] : GalleryKind::All()) {
    if (options.only.empty() || options.only == kind) {
      draw({renderer, options.folder + "/" + kind, options.matches, options.clips});
    }
  }
  return 0;
}

const DevCommand kGallery("gallery", "Draw labelled sheets as PNG", [](CLI::App& app) -> DevCommand::Run {
  auto options = std::make_shared<Options>();
  app.add_option("DIR", options->folder, "Each kind gets a folder in it")->required();
  // The names are read when the options are declared, not when this constant is built.
  app.add_option("--only", options->only, "Draw one kind")->check(CLI::IsMember(GalleryKind::All()));
  app.add_option("--match", options->matches, "Draw only what has one of these in its path")->delimiter(',');
  app.add_option("--clips", options->clips, "The animator parameters to show; A+B sets both")->delimiter(',');
  return [options] { return DrawGallery(*options); };
});

}  // namespace

bool GalleryJob::Wants(std::string_view name) const {
  // A plain substring match, in which one hit is enough; with nothing to match, all names pass.
  return matches.empty() ||
         std::ranges::any_of(matches, [name](const auto& part) { return name.find(part) != name.npos; });
}

void GalleryJob::Save(const Bitmap& picture, std::string_view name) const {
  const std::string file = fmt::format("{}/{}.png", folder, name);
  SavePng(picture, file);
  fmt::print(stderr, "{}\n", file);
}

// A static inside a function is created on first use, so constants in other files can register in
// whatever order they are initialised.
std::map<std::string, GalleryKind::Draw>& GalleryKind::All() {
  static std::map<std::string, Draw> all;
  return all;
}

}  // namespace tt
