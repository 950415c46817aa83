#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace tt {

/// Bold for titles, buttons and numbers; plainer for sentences.
enum class Typeface { Display, Body };

/// The widths of the platform's glyphs.
class GlyphWidths {
 public:
  virtual ~GlyphWidths() = default;
  /// How far the pen moves, as a fraction of the text's size.
  virtual float Advance(Typeface face, char32_t character) = 0;
};

struct TextStyle {
  Typeface face = Typeface::Display;
  float size = 24;
  /// The size down to which it may shrink.
  float minSize = 24;
  Vec2 align{0.5f};
  bool wrap = false;

  bool operator==(const TextStyle&) const = default;
};

struct TextGlyph {
  char32_t character = 0;
  /// Set inside colour markup.
  std::optional<Color> color;
  /// The pen on the baseline, in units from the centre of the box.
  Vec2 position{0};
};

struct TextLayout {
  std::vector<TextGlyph> glyphs;
  /// After shrinking.
  float size = 0;
  /// Whether it is too large for the box even at its smallest.
  bool overflows = false;
};

/// The characters of UTF-8 text, without its markup. A tag that is not understood stays as text.
std::vector<TextGlyph> ParseMarkup(std::string_view text);
/// Lines break at newlines and, when wrapping, at spaces and between Chinese characters. Wrapped lines are evened out
/// unless they are flush left.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box, GlyphWidths& widths);

}  // namespace tt
