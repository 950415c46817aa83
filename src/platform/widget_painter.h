#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "platform/glyph_atlas.h"
#include "platform/widget_batch.h"

namespace tt {

class Image;
class Label;
class Pictures;
class World;

/// Draws the widgets over the finished scene.
class WidgetPainter {
 public:
  /// Throws `PlatformError` when a font is missing.
  explicit WidgetPainter(Pictures& pictures);

  /// Draws into the bound target, whose viewport must be the world's screen.
  void Paint(World& world);

 private:
  /// A label's layout, and what it was made from.
  struct LaidOut {
    std::string text;
    TextStyle style;
    Vec2 box{0};
    TextLayout layout;
    std::uint64_t lastFrame = 0;
  };

  void PaintImage(const Image& image, const Placement& placed);
  void PaintSliced(const Image& image, const Placement& placed, Vec4 borders);
  void PaintWhole(const Image& image, const Placement& placed);
  /// Adds the part of `quad` that the image's fill amount shows.
  void AddFilled(const Image& image, const Placement& placed, const Texture* texture, const Rect& quad, const Rect& uv);

  void PaintLabel(const Label& label, Placement placed);
  const TextLayout& LayoutOf(const Label& label, Vec2 box);

  Pictures& _pictures;
  Fonts _fonts;
  GlyphAtlas _atlas{_fonts};
  WidgetBatch _batch;
  /// The left, bottom, right and top borders of the stretchable pictures, by resource path.
  std::map<std::string, Vec4, std::less<>> _borders;
  std::unordered_map<const Label*, LaidOut> _layouts;
  std::uint64_t _frame = 0;
};

}  // namespace tt
