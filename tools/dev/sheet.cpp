/*
 * Paints boxes, text and pictures onto one page. All of them go through Blend, which cuts them to
 * the page and tints them.
 */
#include "dev/sheet.h"

namespace tt {
namespace {

constexpr Color kPaper{0.17f, 0.13f, 0.11f};
constexpr int kTextSize = 18;
constexpr int kBaseline = 20;

}  // namespace

Sheet::Sheet(int width, int height) : _page(width, height) { Fill(0, 0, width, height, kPaper); }

void Sheet::Fill(int x, int y, int width, int height, Color color) {
  Bitmap white(width, height);
  std::ranges::fill(white.pixels, 255);
  Blend(x, y, white, color);
}

void Sheet::Write(int x, int y, std::string_view text, Color color) {
  // The pen stays a float and only each glyph's place is rounded, so rounding errors do not add up
  // along the line.
  auto pen = static_cast<float>(x);
  for (const unsigned char character : text) {
    const GlyphShape glyph = _fonts.Draw(Typeface::Body, character, kTextSize, 0);
    Blend(RoundToInt(pen + glyph.corner.x), y + kBaseline - RoundToInt(glyph.corner.y), glyph.bitmap, color);
    pen += _fonts.Advance(Typeface::Body, character) * kTextSize;
  }
}

// Expects colours already multiplied by alpha, and multiplies the tint likewise. A white pixel
// under a white tint of alpha 0.5, over a 100, gives 127.5 + 50 + 0.5, so 178.
void Sheet::Blend(int x, int y, const Bitmap& picture, Color tint) {
  const Vec4 factor = Channels(tint.WithAlpha(1)) * tint.a;
  for (int row = std::max(0, -y); row < std::min(picture.height, _page.height - y); ++row) {
    for (int column = std::max(0, -x); column < std::min(picture.width, _page.width - x); ++column) {
      const std::uint8_t* from = picture.At(column, row);
      std::uint8_t* to = _page.At(x + column, y + row);
      const float kept = 1 - from[3] * factor.a / 255;
      for (int c = 0; c < 4; ++c)
        to[c] = static_cast<std::uint8_t>(std::min(from[c] * factor[c] + to[c] * kept + 0.5f, 255.f));
    }
  }
}

}  // namespace tt
