#pragma once

#include <string>
#include <string_view>

#include "platform/fonts.h"

namespace tt {

/// A page of labelled pictures. Places are pixels from its top left.
class Sheet {
 public:
  /// The height of a line of `Write`.
  static constexpr int kLabelHeight = 26;

  Sheet(int width, int height);

  void Fill(int x, int y, int width, int height, Color color);
  /// Lays `picture` over what is there; what does not fit is cut off.
  void Paste(int x, int y, const Bitmap& picture) { Blend(x, y, picture, {}); }
  /// One line of Latin text.
  void Write(int x, int y, std::string_view text, Color color = {1, 0.94f, 0.8f});

  [[nodiscard]] const Bitmap& Picture() const { return _page; }

 private:
  void Blend(int x, int y, const Bitmap& picture, Color tint);

  Bitmap _page;
  Fonts _fonts;
};

}  // namespace tt
