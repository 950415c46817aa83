/*
 * Opens the system's fonts, and supplies widths for laying out text and pictures of its glyphs.
 * FontFor picks the typeface's own font, or the Chinese one for a character that it lacks; Advance
 * and Draw both go through it, so a character is measured and drawn in the same font. The two
 * share one open font at different sizes, so each sets the size it needs before it asks for
 * anything.
 */
#include "platform/fonts.h"

#include <SDL_ttf.h>
#include <fmt/core.h>
#include <fontconfig/fontconfig.h>

#include <unordered_map>

#include "engine/widgets/visuals.h"
#include "platform/bitmaps.h"
#include "platform/window.h"

namespace tt {
namespace {

struct FontName {
  const char* family;
  const char* style;
  const char* package;
};
constexpr FontName kDisplayFont{"Roboto Slab", "Bold", "fonts-roboto-slab"};
constexpr FontName kBodyFont{"Cabin", "SemiBold", "fonts-cabin"};
constexpr FontName kChineseFont{"WenQuanYi Micro Hei", "Regular", "fonts-wqy-microhei"};

/// Widths are taken at this size and scaled, so that text breaks alike in every window.
constexpr int kMeasuringPixels = 512;
/// The Chinese font has one weight; this much of its size is added round its strokes to match each typeface.
constexpr std::array kChineseBoldness{0.016f, 0.008f};

// Fontconfig lists only installed fonts that match the family and style, with no substitute. The
// first that opens is returned, and the caller must close it; null means that none did.
TTF_Font* OpenSystemFont(const FontName& name) {
  const std::string query = fmt::format("{}:style={}", name.family, name.style);
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str()));
  FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
  FcFontSet* found = FcFontList(nullptr, pattern, wanted);
  TTF_Font* font = nullptr;
  for (int i = 0; font == nullptr && found != nullptr && i < found->nfont; ++i) {
    FcChar8* file = nullptr;
    int index = 0;
    // A font file may hold several faces; the index says which, and stays 0 when none is given.
    FcPatternGetInteger(found->fonts[i], FC_INDEX, 0, &index);
    if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    font = TTF_OpenFontIndex(reinterpret_cast<const char*>(file), kMeasuringPixels, index);
  }
  if (found != nullptr) FcFontSetDestroy(found);
  FcObjectSetDestroy(wanted);
  FcPatternDestroy(pattern);
  return font;
}

/// The inked part of a 32-bit surface whose pen was at `pen`, with an empty margin.
GlyphShape CutOut(const SDL_Surface& surface, glm::ivec2 pen, int margin) {
  const auto alphaAt = [&surface](int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> surface.format->Ashift);
  };
  // The maximum is exclusive, so it stays at 0 when there is no ink, as in a space.
  glm::ivec2 min(surface.w, surface.h);
  glm::ivec2 max(0);
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      min = {std::min(min.x, x), std::min(min.y, y)};
      max = {std::max(max.x, x + 1), std::max(max.y, y + 1)};
    }
  }
  if (max.x == 0) return {};

  const glm::ivec2 origin = min - margin;
  // With ink from x 3 to 9 and a margin of 2, the origin is 1 and the width 10 + 2 - 1 = 11. The
  // vertical offset counts upwards from the pen.
  GlyphShape shape{Bitmap(max.x + margin - origin.x, max.y + margin - origin.y), {origin.x - pen.x, pen.y - origin.y}};
  for (int y = min.y; y < max.y; ++y) {
    // All four bytes get the alpha, which makes white already multiplied by it.
    for (int x = min.x; x < max.x; ++x) std::fill_n(shape.bitmap.At(x - origin.x, y - origin.y), 4, alphaAt(x, y));
  }
  return shape;
}

}  // namespace

/// One open font file.
class Fonts::Font {
 public:
  explicit Font(const FontName& name) {
    TTF_Init();  // Counted: each font makes one call, and ends it.
    _font = OpenSystemFont(name);
    if (_font == nullptr) {
      // The destructor does not run when the constructor throws, so the call above is balanced
      // here.
      TTF_Quit();
      throw PlatformError(fmt::format("the font {} is missing: install {}", name.family, name.package));
    }
    TTF_SetFontHinting(_font, TTF_HINTING_LIGHT);
  }
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font() {
    TTF_CloseFont(_font);
    TTF_Quit();
  }

  [[nodiscard]] bool Has(char32_t character) const { return TTF_GlyphIsProvided32(_font, character) != 0; }

  float Advance(char32_t character) {
    const auto [known, isNew] = _advances.try_emplace(character);
    if (isNew) {
      int advance = 0;
      Resize(kMeasuringPixels);
      TTF_GlyphMetrics32(_font, character, nullptr, nullptr, nullptr, nullptr, &advance);
      known->second = static_cast<float>(advance) / kMeasuringPixels;
    }
    return known->second;
  }

  GlyphShape Draw(char32_t character, int pixels, int margin) {
    Resize(pixels);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(_font, character, SDL_Color{255, 255, 255, 255}), &SDL_FreeSurface);
    if (!surface) return {};
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(_font, character, &left, nullptr, nullptr, &top, nullptr);
    // Ink that starts left of the pen moves the pen into the surface: a left of -3 puts it at x 3.
    // A glyph taller than the ascent lowers the baseline likewise.
    return CutOut(*surface, {std::max(0, -left), std::max(top, TTF_FontAscent(_font))}, margin);
  }

 private:
  void Resize(int pixels) {
    if (std::exchange(_pixels, pixels) != pixels) TTF_SetFontSize(_font, pixels);
  }

  TTF_Font* _font = nullptr;
  // Must be the size at which OpenSystemFont opens the font, or Resize would skip a change that is
  // needed.
  int _pixels = kMeasuringPixels;
  std::unordered_map<char32_t, float> _advances;
};

Fonts::Fonts()
    : _latin{std::make_unique<Font>(kDisplayFont), std::make_unique<Font>(kBodyFont)},
      _chinese(std::make_unique<Font>(kChineseFont)) {}

Fonts::~Fonts() = default;

Fonts::Font& Fonts::FontFor(Typeface face, char32_t character) {
  Font& latin = *_latin[static_cast<int>(face)];
  return latin.Has(character) ? latin : *_chinese;
}

float Fonts::Advance(Typeface face, char32_t character) { return FontFor(face, character).Advance(character); }

GlyphShape Fonts::Draw(Typeface face, char32_t character, int pixels, float rim) {
  Font& font = FontFor(face, character);
  // At 50 pixels the first typeface gets 0.016 * 50 = 0.8 more, so a rim of 2 becomes 2.8 and the
  // margin 3 + 1 = 4, which holds all that Outline can reach.
  if (&font == _chinese.get()) rim += kChineseBoldness[static_cast<int>(face)] * static_cast<float>(pixels);
  GlyphShape shape = font.Draw(character, pixels, static_cast<int>(std::ceil(rim)) + 1);
  if (rim > 0) Outline(shape.bitmap, rim, Color{});
  return shape;
}

std::u32string Fonts::Missing(std::string_view text) {
  std::u32string missing;
  for (const TextGlyph& glyph : ParseMarkup(text)) {
    // A character counts as held only if both typefaces can show it, by their own font or the
    // Chinese one. One that is missing twice in the text is reported twice.
    const auto held = [&](Typeface face) { return FontFor(face, glyph.character).Has(glyph.character); };
    if (glyph.character != '\n' && !(held(Typeface::Display) && held(Typeface::Body))) missing += glyph.character;
  }
  return missing;
}

bool Fonts::Overflows(const Label& label) {
  return LayOutText(label.Text(), label.Style(), PlacementOf(label.node()).size, *this).overflows;
}

}  // namespace tt
