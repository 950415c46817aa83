/*
 * Turns marked-up UTF-8 into glyphs placed in a box. ParseMarkup flattens the text to characters
 * with colours, and LayOutText measures each once, breaks them into lines, shrinks until the lines
 * fit and then sets the pen for each glyph. Lines are index ranges into the glyph list, so the
 * list and its advances must stay in step. Widths and heights are kept in text sizes until the
 * end, so that trying a smaller size only means dividing the box by it.
 */
#include "engine/widgets/text_layout.h"

#include <bit>
#include <span>

#include "engine/content.h"

namespace tt {
namespace {

// As fractions of the text's size.
constexpr float kLineHeight = 1.25f;
constexpr float kCapitalHeight = 0.72f;

constexpr char32_t kReplacement = 0xfffd;
// From here up, a line may break on either side of a character without a space, but for the two
// sets below.
constexpr char32_t kFirstIdeograph = 0x2e80;
constexpr std::u32string_view kNeverFirst = U"，。、；：！？）》」』”’…,.;:!?)]%";
constexpr std::u32string_view kNeverLast = U"（《「『“‘([";
constexpr std::string_view kColorOpen = "<color=";
constexpr std::string_view kColorClose = "</color>";

// `text` must not be empty. At least one byte is taken even when it is malformed, so the loop in
// ParseMarkup comes to an end.
char32_t TakeCharacter(std::string_view& text) {
  const auto take = [&text] {
    const auto byte = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    return byte;
  };
  const unsigned char lead = take();
  // The leading ones of the first byte give the length: 0xe4 is 11100100, so three bytes. A single
  // one marks a continuation byte, which cannot begin a character.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t character = lead & (0xffu >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not belong is left in place, to be read as the start of the next
    // character.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
    // Six bits from each further byte: e4 b8 ad gives 0x4, then 0x138, then 0x4e2d.
    character = character << 6 | (take() & 0x3fu);
  }
  return character;
}

/// The named colours are toned to read on both parchment and leather.
std::optional<Color> MarkupColor(std::string_view name) {
  constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
      {"red", "#d63420"},    {"green", "#3c9e2d"}, {"blue", "#2f86d6"},  {"yellow", "#f0b429"},
      {"orange", "#e87d1e"}, {"white", "#ffffff"}, {"black", "#000000"}, {"grey", "#8c8378"}};
  for (const auto& [known, hex] : kNamed) {
    if (known == name) return ParseHexColor(hex);
  }
  return ParseHexColor(name);
}

/// Takes a colour tag off the front of `text`, if it begins with one.
bool TakeTag(std::string_view& text, std::vector<Color>& open) {
  // With no colour open, a closing tag falls through and stays as text.
  if (text.starts_with(kColorClose) && !open.empty()) {
    open.pop_back();
    text.remove_prefix(kColorClose.size());
    return true;
  }
  if (!text.starts_with(kColorOpen)) return false;
  const std::size_t end = text.find('>');
  if (end == std::string_view::npos) return false;
  const std::optional<Color> color = MarkupColor(text.substr(kColorOpen.size(), end - kColorOpen.size()));
  if (!color) return false;
  open.push_back(*color);
  text.remove_prefix(end + 1);
  return true;
}

// Refusing a break before a space keeps spaces at the end of the line they follow, where they add
// nothing to its width.
bool MayBreakBetween(char32_t before, char32_t after) {
  const auto among = [](std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; };
  if (after == ' ' || among(kNeverFirst, after) || among(kNeverLast, before)) return false;
  return before == ' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  /// In text sizes, without trailing spaces.
  float width = 0;
};

/// A word longer than `limit` is left whole, on a line that is too wide.
std::vector<Line> BreakLines(std::span<const TextGlyph> glyphs, std::span<const float> advances, float limit) {
  std::vector<Line> lines;
  Line line;
  // The line as it stood at the last place where it may break; empty while there is none.
  Line upToBreak;
  float pen = 0;
  const auto finish = [&](Line done, std::size_t next) {
    lines.push_back(done);
    line = upToBreak = {next, next, 0};
    pen = 0;
  };
  while (line.end < glyphs.size()) {
    const std::size_t i = line.end;
    const char32_t character = glyphs[i].character;
    if (character == '\n') {
      // The newline itself falls between the two lines, so it is neither measured nor drawn.
      finish(line, i + 1);
      continue;
    }
    if (i > line.begin && MayBreakBetween(glyphs[i - 1].character, character)) upToBreak = line;
    pen += advances[i];
    if (character != ' ') line.width = pen;
    ++line.end;
    // The new line starts at the break, and what came after it is measured again. With advances of
    // 1 and a limit of 5, "aaa bbb" overruns at its second b, ends the first line after the space
    // with width 3, and starts again at the first b.
    if (line.width > limit && upToBreak.end > upToBreak.begin) finish(upToBreak, upToBreak.end);
  }
  // Pushed even when empty, so there is at least one line, which HeightOf and `widest` need.
  lines.push_back(line);
  return lines;
}

/// As many lines again, but as nearly of one length as they can be, so that no word is left alone on the last.
std::vector<Line> Balanced(std::span<const TextGlyph> glyphs, std::span<const float> advances,
                           std::vector<Line> lines) {
  constexpr float kNarrowing = 0.1f;
  const auto widest = [](std::span<const Line> of) { return std::ranges::max(of, {}, &Line::width).width; };
  for (;;) {
    std::vector<Line> narrower = BreakLines(glyphs, advances, widest(lines) - kNarrowing);
    // Each pass must make the widest line narrower, so the loop ends, also when a word too long to
    // break holds the width.
    if (narrower.size() > lines.size() || widest(narrower) >= widest(lines)) return lines;
    lines = std::move(narrower);
  }
}

/// In text sizes. The first line needs no leading.
float HeightOf(std::span<const Line> lines) { return 1 + kLineHeight * static_cast<float>(lines.size() - 1); }

// `room` is in text sizes too. Three lines are 1 + 1.25 × 2 = 3.5 high: a box 96 units high has
// room for 4 at size 24, but only for about 3.4 at size 28.
bool Fits(std::span<const Line> lines, Vec2 room) {
  return HeightOf(lines) <= room.y && std::ranges::all_of(lines, [&](const Line& l) { return l.width <= room.x; });
}

}  // namespace

std::vector<TextGlyph> ParseMarkup(std::string_view text) {
  std::vector<TextGlyph> glyphs;
  // A stack, so that closing an inner colour brings back the one around it.
  std::vector<Color> open;
  while (!text.empty()) {
    if (TakeTag(text, open)) continue;
    TextGlyph& glyph = glyphs.emplace_back();
    glyph.character = TakeCharacter(text);
    if (!open.empty()) glyph.color = open.back();
  }
  return glyphs;
}

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box, GlyphWidths& widths) {
  TextLayout layout{.size = std::max(style.size, 1.f)};
  std::vector<TextGlyph> glyphs = ParseMarkup(text);
  if (glyphs.empty()) return layout;
  std::vector<float> advances;
  advances.reserve(glyphs.size());
  for (const TextGlyph& glyph : glyphs) advances.push_back(widths.Advance(style.face, glyph.character));

  const float smallest = std::max(style.minSize, 1.f);
  std::vector<Line> lines;
  // Steps down by one unit but never past `smallest`: 20.5 with a minimum of 20 tries 20.5 and
  // then 20.
  for (;; layout.size = std::max(smallest, layout.size - 1)) {
    lines = BreakLines(glyphs, advances, style.wrap ? box.x / layout.size : INFINITY);
    layout.overflows = !Fits(lines, box / layout.size);
    if (!layout.overflows || layout.size <= smallest) break;
  }

  const bool flushLeft = style.align.x == 0;
  // Balancing adds no line and widens none beyond the widest, so the text still fits as found
  // above.
  if (style.wrap && !flushLeft) lines = Balanced(glyphs, advances, std::move(lines));

  const Vec2 lean = style.align - 0.5f;
  const float height = HeightOf(lines) * layout.size;
  // Centres the capitals rather than the whole line: one line of size 24 in the middle puts the
  // baseline at 12 - 0.86 × 24 = -8.64, and capitals 17.28 high reach up to 8.64.
  float baseline = lean.y * (box.y - height) + height / 2 - (1 + kCapitalHeight) / 2 * layout.size;
  for (const Line& line : lines) {
    const float width = line.width * layout.size;
    float pen = lean.x * (box.x - width) - width / 2;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      glyphs[i].position = {pen, baseline};
      // Spaces move the pen but are not passed on for drawing.
      if (glyphs[i].character != ' ') layout.glyphs.push_back(glyphs[i]);
      pen += advances[i] * layout.size;
    }
    baseline -= kLineHeight * layout.size;
  }
  return layout;
}

}  // namespace tt
