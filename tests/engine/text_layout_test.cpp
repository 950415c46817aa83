/*
 * Checks line breaking, shrinking and colour markup without a real font. SquareGlyphs makes widths
 * easy to reckon: at size 10, a box 50 wide takes five characters. Spell flattens the glyphs into
 * one string with bars at the line changes, and the tests compare that with the lines they expect.
 */
#include "engine/widgets/text_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace tt {
namespace {

/// Every character is as wide as the text's size.
class SquareGlyphs final : public GlyphWidths {
  float Advance(Typeface, char32_t) override { return 1; }
};

/// The inked characters, with a bar where the line changes.
std::u32string Spell(const std::vector<TextGlyph>& glyphs) {
  std::u32string text;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    if (i > 0 && glyphs[i].position.y != glyphs[i - 1].position.y) text += U'|';
    text += glyphs[i].character;
  }
  return text;
}

TEST(TextLayout, WrapsThenShrinksThenOverflows) {
  const struct {
    const char* text;
    std::u32string lines;
    float size;
    bool overflows;
  } cases[] = {
      {"ab cd ef", U"abcd|ef", 10, false},
      {"abcde fg", U"abcde|fg", 10, false},
      {"a\nb", U"a|b", 10, false},
      {"此地形通过进攻", U"此地形通过|进攻", 10, false},
      {"此地形通过，进攻", U"此地形通|过，进攻", 10, false},
      {"此地形通[过]", U"此地形通|[过]", 10, false},
      {"<color=red>ab</color> cd", U"abcd", 10, false},
      {"abcdef", U"abcdef", 8, false},
      {"abcd efgh ijkl", U"abcd|efgh|ijkl", 7, false},
      {"abcdefghijk", U"abcdefghijk", 5, true},
  };
  SquareGlyphs widths;
  for (const auto& [text, lines, size, overflows] : cases) {
    SCOPED_TRACE(text);
    // The expected sizes follow from the box: six characters fit at 8, since 6 * 8 = 48, but not
    // at 9, and eleven need 55 even at the smallest size of 5, so they overflow.
    const TextLayout layout =
        LayOutText(text, {.size = 10, .minSize = 5, .align = {0, 0.5f}, .wrap = true}, {50, 25}, widths);
    EXPECT_EQ(Spell(layout.glyphs), lines);
    EXPECT_EQ(layout.size, size);
    EXPECT_EQ(layout.overflows, overflows);
  }
}

TEST(TextLayout, CentredLinesAreEvenedOut) {
  SquareGlyphs widths;
  const auto lines = [&](const char* text) {
    return Spell(LayOutText(text, {.size = 10, .minSize = 10, .wrap = true}, {70, 100}, widths).glyphs);
  };
  // Filling the first line would give seven characters and then one; evened out, they are four and
  // four.
  EXPECT_EQ(lines("此地形通过的进攻"), U"此地形通|过的进攻");
  EXPECT_EQ(lines("ab cd e f"), U"abcd|ef");
  EXPECT_EQ(lines("ab cd"), U"abcd");
}

TEST(TextLayout, ColoursNestAndBrokenInputStaysVisible) {
  const std::vector<TextGlyph> glyphs = ParseMarkup("<color=#00ff00>a<color=red>b</color>c</color>d");
  ASSERT_EQ(Spell(glyphs), U"abcd");
  EXPECT_EQ(glyphs[0].color, (Color{0, 1, 0, 1}));
  EXPECT_NE(glyphs[1].color, glyphs[0].color);
  EXPECT_EQ(glyphs[2].color, glyphs[0].color);
  // Both tags are closed by now, so this glyph has no colour at all.
  EXPECT_FALSE(glyphs[3].color);
  // An unknown colour and an unfinished tag stay as text, and the cut-off UTF-8 sequence becomes
  // one replacement character.
  EXPECT_EQ(Spell(ParseMarkup("<color=odd>1<2</color><color=\xe6\xad")), U"<color=odd>1<2</color><color=\ufffd");
}

}  // namespace
}  // namespace tt
