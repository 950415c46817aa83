/*
 * Turns the images and labels of the widgets into textured quads for a batch, which is flushed
 * once all have been visited. Images go out as a plain colour, as nine slices or whole, and each
 * way passes through AddFilled, which cuts them to their fill. Labels go out glyph by glyph from
 * the atlas, with layouts that are kept while the label is painted every frame.
 */
#include "platform/widget_painter.h"

#include <glm/common.hpp>

#include "engine/resources.h"
#include "engine/widgets/layer.h"
#include "engine/widgets/visuals.h"
#include "engine/world.h"
#include "platform/pictures.h"

namespace tt {
namespace {

constexpr std::string_view kSkinFolder = "Textures/Skin/";
constexpr std::string_view kSlices = "Textures/Skin/slices";
/// A picture's first row is its top.
constexpr Rect kWholePicture{{0, 1}, {1, 0}};

/// Larger text is drawn in steps of size and scaled, so that a growing banner does not flood the atlas.
constexpr int kLargestExactText = 48;
constexpr int kTextSizeStep = 8;
constexpr int kLargestText = 320;
/// As a fraction of the text's size.
constexpr float kShadowDrop = 0.07f;

// Above 48, sizes go up to the next multiple of 8: 49 becomes 56. The largest, 320, is itself a
// multiple, so rounding cannot pass it. The lower bound of 1 keeps PaintLabel from dividing by
// zero.
int GlyphPixels(float wanted) {
  const int pixels = std::clamp(RoundToInt(wanted), 1, kLargestText);
  return pixels <= kLargestExactText ? pixels : (pixels + kTextSizeStep - 1) / kTextSizeStep * kTextSizeStep;
}

/// The part of `box` that an image's linear fill shows.
Rect FilledPart(const Image& image, const Rect& box) {
  const float fill = image.Fill();
  switch (image.FillsFrom()) {
    case FillFrom::Left:
      return {box.min, box.At({fill, 1})};
    case FillFrom::Right:
      return {box.At({1 - fill, 0}), box.max};
    case FillFrom::Bottom:
      return {box.min, box.At({1, fill})};
    case FillFrom::Top:
      return {box.At({0, 1 - fill}), box.max};
    // The whole box stays, because the sweep is cut by the batch's shader.
    case FillFrom::Clock:
      break;
  }
  return box;
}

}  // namespace

WidgetPainter::WidgetPainter(Pictures& pictures) : _pictures(pictures) {
  const Value slices = Assets().Document(kSlices);
  // The keys are full paths, since PaintImage looks them up by the image's picture as it stands.
  for (const auto& [name, borders] : slices.Entries()) _borders[std::string(kSkinFolder) + name] = borders.As<Vec4>();
}

void WidgetPainter::Paint(World& world) {
  ++_frame;
  // Comes before any glyph is added, as the batch holds pointers to atlas pages until it is
  // flushed.
  _atlas.Trim();
  VisitWidgets([this](Node& node, const Placement& placed) {
    if (placed.alpha <= 0 || placed.ScreenRect().Within(placed.clip).Empty()) return;
    for (const auto& behaviour : node.Behaviours()) {
      const auto* visual = As<Visual>(behaviour.get());
      // A label whose own colour is fully transparent loses its shadow and outline too.
      if (visual == nullptr || !visual->Enabled() || visual->GetColor().a <= 0) continue;
      if (const auto* image = As<Image>(behaviour.get())) PaintImage(*image, placed);
      if (const auto* label = As<Label>(behaviour.get())) PaintLabel(*label, placed);
    }
  });
  _batch.Flush(world.ScreenSize());
  // Whatever was not painted in this pass still bears an older frame number. This also keeps
  // entries of labels that are gone from piling up.
  std::erase_if(_layouts, [this](const auto& entry) { return entry.second.lastFrame != _frame; });
}

void WidgetPainter::PaintImage(const Image& image, const Placement& placed) {
  if (image.Feed() == nullptr && image.Picture().empty()) {
    AddFilled(image, placed, nullptr, placed.LocalRect(), kWholePicture);
  } else if (const auto borders = _borders.find(image.Picture()); borders != _borders.end()) {
    PaintSliced(image, placed, borders->second);
  } else {
    PaintWhole(image, placed);
  }
}

// Corners keep their shape while the edges and the middle stretch. With borders of 10 all round
// and a box of 100 by 10, the scale is 10 / 20 = 0.5 and each corner takes 5 units; the middle row
// then has no height, and AddFilled drops it.
void WidgetPainter::PaintSliced(const Image& image, const Placement& placed, Vec4 borders) {
  const Vec2 natural = _pictures.NaturalSize(image.Picture());
  const Vec2 before(borders.x, borders.y);
  const Vec2 after(borders.z, borders.w);
  // Without top and bottom borders it scales with the box's height; borders that do not fit shrink all together.
  float scale =
      before.y + after.y > 0 ? std::min(1.f, placed.size.y / (before.y + after.y)) : Fraction(placed.size.y, natural.y);
  // With no left or right border the division gives infinity, which leaves the scale unchanged.
  scale = std::min(scale, placed.size.x / (before.x + after.x));
  const Texture* texture = _pictures.Find(image.Picture(), natural * scale * placed.Scale());
  if (texture == nullptr) return;

  const Rect box = placed.LocalRect();
  const Vec2 edges[] = {box.min, box.min + before * scale, box.max - after * scale, box.max};
  // Shares of the natural size, so they hold whatever size the texture was made in.
  const Vec2 cuts[] = {kWholePicture.min, kWholePicture.At(before / natural), kWholePicture.At(1.f - after / natural),
                       kWholePicture.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      AddFilled(image, placed, texture, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}});
    }
  }
}

void WidgetPainter::PaintWhole(const Image& image, const Placement& placed) {
  const Texture* texture = image.Feed() != nullptr ? _pictures.Find(*image.Feed())
                                                   : _pictures.Find(image.Picture(), placed.size * placed.Scale());
  if (texture == nullptr) return;
  Vec2 size = placed.size;
  if (image.Fit() != ImageFit::Stretch) {
    const Vec2 shape(texture->Width(), texture->Height());
    const Vec2 scale = size / shape;
    // For a picture of 100 by 100 in a box of 200 by 100 the scales are 2 and 1: Contain gives 100
    // by 100, and the remaining fit 200 by 200, whose overhang AddFilled cuts off.
    size = shape * (image.Fit() == ImageFit::Contain ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y));
  }
  AddFilled(image, placed, texture, {size * -0.5f, size * 0.5f}, kWholePicture);
}

void WidgetPainter::AddFilled(const Image& image, const Placement& placed, const Texture* texture, const Rect& quad,
                              const Rect& uv) {
  const Rect shown = quad.Within(FilledPart(image, placed.LocalRect()));
  if (shown.Empty()) return;
  // Measured against the uncut quad, so that filling uncovers the picture instead of squeezing it:
  // the left quarter of the quad gets the left quarter of `uv`. The check for emptiness comes
  // first, which rules out a quad of no size here.
  const Rect shownUv{uv.At((shown.min - quad.min) / quad.Size()), uv.At((shown.max - quad.min) / quad.Size())};
  _batch.Add(placed, shown, shownUv,
             {.texture = texture,
              .color = image.GetColor(),
              .grey = image.Grey(),
              .maskSize = placed.size,
              .corner = image.Corner(),
              .sweep = image.FillsFrom() == FillFrom::Clock ? image.Fill() : 1});
}

void WidgetPainter::PaintLabel(const Label& label, Placement placed) {
  const TextLayout& layout = LayoutOf(label, placed.size);
  const float scale = placed.Scale();
  const int pixels = GlyphPixels(layout.size * scale);
  // Upright text at its own size meets the pixel grid, which keeps it sharp.
  const bool sharp = pixels <= kLargestExactText && placed.right.y == 0;
  // When sharp, one glyph pixel covers one screen pixel. Otherwise the glyph is scaled to the
  // layout: size 100 at scale 1 uses glyphs of 104 pixels, each 100 / 104 of a unit.
  const float unitsPerPixel = sharp ? 1 / scale : layout.size / static_cast<float>(pixels);
  // `placed` is this method's own copy. The label's alpha fades all three passes through it, which
  // is why the last pass sets the colour's alpha to 1; otherwise it would count twice.
  placed.alpha *= label.GetColor().a;

  const auto paint = [&](Color color, bool rimmed, float drop, float emphasis) {
    if (color.a <= 0) return;
    for (const TextGlyph& each : layout.glyphs) {
      const GlyphAtlas::Glyph& glyph = _atlas.Find(label.Style().face, each.character, pixels, rimmed);
      if (glyph.page == nullptr) continue;
      Vec2 pen = each.position - Vec2(0, drop);
      // Rounds on the screen and converts back, because the batch takes the widget's units.
      if (sharp) pen = placed.ToLocal(glm::round(placed.ToScreen(pen)));
      _batch.Add(placed, {pen + glyph.box.min * unitsPerPixel, pen + glyph.box.max * unitsPerPixel}, glyph.uv,
                 {.texture = glyph.page, .color = Lerp(color, each.color.value_or(color), emphasis)});
    }
  };
  // Later passes lie over earlier ones, so the order is shadow, outline, face. The shadow takes
  // the rimmed glyphs when there is an outline, to match the full shape. Only the face has an
  // emphasis, so glyph colours of their own do not reach the other two.
  paint(label.Shadow(), label.Outline().a > 0, kShadowDrop * layout.size, 0);
  paint(label.Outline(), true, 0, 0);
  paint(label.GetColor().WithAlpha(1), false, 0, label.Emphasis());
}

const TextLayout& WidgetPainter::LayoutOf(const Label& label, Vec2 box) {
  LaidOut& known = _layouts[&label];
  // The key is a mere address, which a new label may take over from a deleted one, so everything
  // the layout was made from is compared.
  if (known.text != label.Text() || known.style != label.Style() || known.box != box) {
    known = {label.Text(), label.Style(), box, LayOutText(label.Text(), label.Style(), box, _fonts)};
  }
  known.lastFrame = _frame;
  return known.layout;
}

}  // namespace tt
