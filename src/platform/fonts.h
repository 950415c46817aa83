#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/widgets/text_layout.h"
#include "platform/gl.h"

namespace tt {

class Label;

/// One character in white, cut to its ink.
struct GlyphShape {
  Bitmap bitmap;
  /// From the pen to the bitmap's top left corner, in pixels with y up.
  Vec2 corner{0};
};

/// The game's typefaces, found among the system's fonts. Needs no display.
class Fonts final : public GlyphWidths {
 public:
  /// Throws `PlatformError`, naming the package to install, when a font is missing.
  Fonts();
  ~Fonts() override;

  float Advance(Typeface face, char32_t character) override;
  /// Draws the character at a size of `pixels`, grown by `rim` pixels all round.
  GlyphShape Draw(Typeface face, char32_t character, int pixels, float rim);

  /// The characters of `text` that a label could not show.
  std::u32string Missing(std::string_view text);
  /// Whether the label's text is too large for its box even when shrunk.
  bool Overflows(const Label& label);

 private:
  class Font;

  Font& FontFor(Typeface face, char32_t character);

  std::array<std::unique_ptr<Font>, 2> _latin;  // By `Typeface`.
  std::unique_ptr<Font> _chinese;
};

}  // namespace tt
