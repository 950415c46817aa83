#pragma once

#include <memory>
#include <string>

#include "engine/widgets/text_layout.h"
#include "engine/widgets/widget.h"

namespace tt {

struct RenderTexture;

/// Something drawn in a widget's box, for as long as it is enabled.
class Visual : public Behaviour {
  TT_BEHAVIOUR(Visual, Behaviour);

 public:
  [[nodiscard]] Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }

 protected:
  Visual() = default;

 private:
  Color _color;
};

/// The edge from which an image fills, or `Clock` for clockwise from the top.
enum class FillFrom { Left, Right, Bottom, Top, Clock };
/// How a picture of other proportions meets its box.
enum class ImageFit { Stretch, Contain, Cover };

/// A picture, what a camera sees, or with neither a plain colour. A picture listed in Textures/Skin/slices.yaml
/// keeps its borders as it stretches.
class Image : public Visual {
  TT_BEHAVIOUR(Image, Visual);

 public:
  /// A resource path without an ending.
  [[nodiscard]] const std::string& Picture() const { return _picture; }
  void SetPicture(std::string path) { _picture = std::move(path); }
  /// Shown in place of the picture.
  [[nodiscard]] const RenderTexture* Feed() const { return _feed.get(); }
  void SetFeed(std::shared_ptr<const RenderTexture> feed) { _feed = std::move(feed); }

  /// How much of it shows, from 0 to 1.
  [[nodiscard]] float Fill() const { return _fill; }
  void SetFill(float amount) { _fill = Clamp01(amount); }
  [[nodiscard]] FillFrom FillsFrom() const { return _from; }
  [[nodiscard]] bool Grey() const { return _grey; }
  void SetGrey(bool grey) { _grey = grey; }
  [[nodiscard]] ImageFit Fit() const { return _fit; }
  /// The radius to which its corners are cut, in units; half its size or more makes it round.
  [[nodiscard]] float Corner() const { return _corner; }

 private:
  std::string _picture;
  std::shared_ptr<const RenderTexture> _feed;
  float _fill = 1;
  FillFrom _from = FillFrom::Left;
  ImageFit _fit = ImageFit::Stretch;
  float _corner = 0;
  bool _grey = false;
};

/// UTF-8 text, which may hold <color=red>…</color> or <color=#rrggbb>…</color>. It shrinks to fit its box.
class Label final : public Visual {
  TT_BEHAVIOUR(Label, Visual);

 public:
  [[nodiscard]] const std::string& Text() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  void SetNumber(int number) { _text = std::to_string(number); }
  void SetSize(float size) { _size = size; }

  [[nodiscard]] TextStyle Style() const { return {_font, _size, std::min(_minSize, _size), _align.point, _wrap}; }
  /// Transparent for none.
  [[nodiscard]] Color Outline() const { return _outline; }
  [[nodiscard]] Color Shadow() const { return _shadow; }
  /// How far marked text turns from the label's own colour to the markup's, from 0 to 1.
  [[nodiscard]] float Emphasis() const { return _emphasis; }

 private:
  std::string _text;
  Typeface _font = Typeface::Display;
  float _size = 24;
  float _minSize = 18;
  Anchor _align;
  bool _wrap = false;
  Color _outline{0, 0, 0, 0};
  Color _shadow{0, 0, 0, 0};
  float _emphasis = 1;
};

}  // namespace tt
