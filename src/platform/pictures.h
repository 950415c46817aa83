#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/gl.h"

namespace tt {

struct RenderTexture;

/// The PNG, SVG or JPEG, in that order, that holds the picture at a resource path.
std::optional<std::string> PictureFile(std::string_view path);

/// The pictures that have been asked for by their resource paths, kept on the GPU.
class Pictures {
 public:
  /// Draws a picture that has no file, `side` pixels along its longer side; nothing if it does not know the path.
  using Artist = std::function<std::optional<Bitmap>(std::string_view path, float side)>;

  explicit Pictures(Artist artist = {}) : _artist(std::move(artist)) {}

  /// The picture at `path` (no extension): a file or else the artist's work. It keeps its own
  /// proportions and covers at least `size` pixels; a zero size asks for an SVG's own. Null for a missing picture,
  /// which is logged once. Changes no GL state but the bound texture, and the pointer lasts until `Trim`.
  const Texture* Find(std::string_view path, Vec2 size = {});
  /// What a camera last drew into `target`; null before its first frame.
  const Texture* Find(const RenderTexture& target) const;
  /// The size that the picture's file gives it, in pixels; zero for a missing picture.
  Vec2 NaturalSize(std::string_view path);

  /// Says where the renderer keeps the picture of `target`; null withdraws it.
  void Publish(const RenderTexture* target, const Texture* texture);
  /// Forgets all but the latest few of the large pictures that were not asked for since the last call.
  void Trim();

 private:
  struct Entry {
    enum class Source { Missing, Pixels, Svg, Artist } source = Source::Missing;
    std::string file;
    Vec2 naturalSize{};
    std::map<int, Texture> bySizeStep;
    std::uint64_t lastFrame = 0;
  };

  /// Finds the picture, the first time that it is asked for at `size`.
  Entry& Open(std::string_view path, Vec2 size);

  Artist _artist;
  std::map<std::string, Entry, std::less<>> _entries;
  std::map<const RenderTexture*, const Texture*> _published;
  std::uint64_t _frame = 0;
};

}  // namespace tt
