/*
 * Draws each glyph once per size and style, and packs it into rows on large texture pages. `Find`
 * looks up the cache and, on a miss, has `Fonts` draw the shape and `Pack` place it. Glyphs point
 * into `_pages`, a deque, so adding a page moves none of the earlier ones.
 */
#include "platform/glyph_atlas.h"

namespace tt {
namespace {

constexpr int kPageSize = 1024;
constexpr std::size_t kMaxPages = 8;
/// An outline is this fraction of the text's size, and never thinner than the minimum in pixels.
constexpr float kRim = 0.075f;
constexpr float kMinRim = 1.5f;

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(Typeface face, char32_t character, int pixels, bool rimmed) {
  // Face and rim take one bit each below the size: 20 pixels, face 1, rimmed gives 80 + 2 + 1 =
  // 83. The character fills the low 32 bits of the key.
  const std::uint64_t variant = static_cast<std::uint64_t>(pixels) << 2 | static_cast<unsigned>(face) << 1 | rimmed;
  const auto [known, isNew] = _glyphs.try_emplace(variant << 32 | character);
  if (isNew) {
    const float rim = rimmed ? std::max(kMinRim, kRim * static_cast<float>(pixels)) : 0;
    known->second = Pack(_fonts.Draw(face, character, pixels, rim));
  }
  return known->second;
}

void GlyphAtlas::Trim() {
  if (_pages.size() <= kMaxPages) return;
  // Glyphs point at pages, so both go together. `_pen` may stay, since `Pack` resets it when there
  // is no page.
  _glyphs.clear();
  _pages.clear();
}

GlyphAtlas::Glyph GlyphAtlas::Pack(const GlyphShape& shape) {
  const glm::ivec2 size(shape.bitmap.width, shape.bitmap.height);
  if (size.x == 0) return {};
  if (_pen.x + size.x > kPageSize) _pen = {0, _rowBottom};
  if (_pages.empty() || _pen.y + size.y > kPageSize) {
    _pages.emplace_back(Bitmap(kPageSize, kPageSize));
    _pen = {0, _rowBottom = 0};
  }
  _pages.back().Write(_pen.x, _pen.y, shape.bitmap);
  // The box has y up but v runs down, so the lower left corner takes the larger v, `_pen.y +
  // size.y`.
  const Glyph glyph{&_pages.back(),
                    {shape.corner - Vec2(0, size.y), shape.corner + Vec2(size.x, 0)},
                    {Vec2(_pen.x, _pen.y + size.y) / Vec2(kPageSize), Vec2(_pen.x + size.x, _pen.y) / Vec2(kPageSize)}};
  _pen.x += size.x;
  _rowBottom = std::max(_rowBottom, _pen.y + size.y);
  return glyph;
}

}  // namespace tt
