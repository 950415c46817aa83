#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "engine/widgets/widget.h"
#include "platform/fonts.h"

namespace tt {

/// The characters drawn lately, each at the very size it is shown, packed into a few textures.
class GlyphAtlas {
 public:
  struct Glyph {
    /// Null for a character without ink.
    const Texture* page = nullptr;
    /// In pixels from the pen, with y up.
    Rect box;
    /// The texture coordinates of the box's two corners.
    Rect uv;
  };

  explicit GlyphAtlas(Fonts& fonts) : _fonts(fonts) {}

  /// `rimmed` asks for the character's outline, which lies behind it.
  const Glyph& Find(Typeface face, char32_t character, int pixels, bool rimmed);
  /// Starts afresh if it has grown large. Call between frames: it ends the life of every glyph.
  void Trim();

 private:
  Glyph Pack(const GlyphShape& shape);

  Fonts& _fonts;
  std::unordered_map<std::uint64_t, Glyph> _glyphs;
  std::deque<Texture> _pages;
  /// The next free place in the last page's lowest row, and where that row ends.
  glm::ivec2 _pen{0};
  int _rowBottom = 0;
};

}  // namespace tt
