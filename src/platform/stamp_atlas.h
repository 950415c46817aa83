#pragma once

#include "engine/view.h"
#include "platform/gl.h"

namespace tt {

/// The part of a texture that a quad shows.
struct TextureArea {
  Vec2 topLeft{0, 0};
  Vec2 bottomRight{1, 1};
};

/// Paints every Stamp into one picture. Red holds the shading, green the white-hot core and alpha the cover.
Bitmap PaintStampAtlas();
TextureArea AtlasArea(Stamp stamp);

}  // namespace tt
