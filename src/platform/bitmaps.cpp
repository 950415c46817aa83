/*
 * Moves pictures between image files, the frame buffer and Bitmap, which holds four bytes a pixel.
 * What is loaded goes through Adopt, which multiplies the colours by their alpha, and Outline
 * relies on that when it lays a rim behind the ink. Saving goes through Save, which hands over the
 * bytes as they stand. Loading reports failure as an empty optional, while saving throws.
 */
#include "platform/bitmaps.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace tt {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of the surface, and turns null into an empty result, so the loaders can pass on
// what SDL_image gave them unchecked.
std::optional<Bitmap> Adopt(SDL_Surface* loaded) {
  const Surface original(loaded, SDL_FreeSurface);
  if (!original) return std::nullopt;
  const Surface surface(SDL_ConvertSurfaceFormat(original.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!surface) return std::nullopt;
  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < bitmap.height; ++y) {
    const uint8_t* from = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < bitmap.width; ++x, from += 4) {
      uint8_t* to = bitmap.At(x, y);
      // A red of 200 at alpha 128 becomes 200 * 128 / 255 = 100.
      for (int c = 0; c < 3; ++c) to[c] = static_cast<uint8_t>(from[c] * from[3] / 255);
      to[3] = from[3];
    }
  }
  return bitmap;
}

/// Whether the pixel has ink, and is not walled in by solid ones, which reach further than it in every direction.
bool IsOnEdge(const Bitmap& bitmap, int x, int y) {
  // Beyond the border counts as solid, so an opaque picture that fills its bitmap has no edge
  // there.
  const auto solid = [&bitmap](int u, int v) {
    return u < 0 || v < 0 || u >= bitmap.width || v >= bitmap.height || bitmap.At(u, v)[3] == 255;
  };
  return bitmap.At(x, y)[3] > 0 &&
         !(solid(x, y) && solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1));
}

/// How much of each pixel lies within `reach` of the ink's edge, from 0 to 1.
std::vector<float> CoverNear(const Bitmap& bitmap, float reach) {
  // This is far enough: a pixel outside the square is at least ceil(reach) + 1 away, where no
  // cover is left.
  const int span = static_cast<int>(std::ceil(reach));
  std::vector<float> covers(bitmap.pixels.size() / 4);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (!IsOnEdge(bitmap, x, y)) continue;
      const float ink = bitmap.At(x, y)[3] / 255.f;
      for (int v = std::max(y - span, 0); v <= std::min(y + span, bitmap.height - 1); ++v) {
        for (int u = std::max(x - span, 0); u <= std::min(x + span, bitmap.width - 1); ++u) {
          float& cover = covers[v * bitmap.width + u];
          // Full up to the reach, then fading within the next pixel: with a reach of 1.5 and an
          // ink of 1, a distance of 1 gives 1 and a distance of 2 gives 0.5.
          if (cover < ink) cover = std::max(cover, std::min(ink, reach + ink - glm::length(Vec2(u - x, v - y))));
        }
      }
    }
  }
  return covers;
}

constexpr int kJpegQuality = 72;

void Save(const Bitmap& bitmap, const std::string& file, int (*write)(SDL_Surface*, const char*)) {
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.pixels.data()), bitmap.width,
                                                           bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface || write(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot write " + file + ": " + SDL_GetError());
  }
}

}  // namespace

std::optional<Bitmap> LoadBitmap(const std::string& file) { return Adopt(IMG_Load(file.c_str())); }

std::optional<Bitmap> LoadSvg(const std::string& file, int width, int height) {
  SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
  if (!stream) return std::nullopt;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, height);
  // The SVG reader leaves the stream open, so it is closed here whether or not there is a surface.
  SDL_RWclose(stream);
  return Adopt(surface);
}

void SavePng(const Bitmap& bitmap, const std::string& file) { Save(bitmap, file, IMG_SavePNG); }

void SaveJpeg(const Bitmap& bitmap, const std::string& file) {
  Save(bitmap, file, [](SDL_Surface* surface, const char* path) { return IMG_SaveJPG(surface, path, kJpegQuality); });
}

Bitmap ReadPixels(int width, int height) {
  Bitmap bitmap(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // OpenGL gives the bottom row first, so the rows trade places; the middle one of an odd height
  // stays.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(bitmap.At(0, y), bitmap.At(0, y) + width * 4, bitmap.At(0, height - 1 - y));
  }
  return bitmap;
}

void Outline(Bitmap& bitmap, float width, Color color) {
  // Measured in full before a pixel changes, or the new rim would count as ink and grow further.
  const std::vector<float> covers = CoverNear(bitmap, width);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      uint8_t* pixel = bitmap.At(x, y);
      if (pixel[3] == 255) continue;
      // At alpha 55, half covered by an opaque colour, 0.5 * 200 = 100 of the rim shows, and the
      // alpha rises to 155.
      const float showing = covers[y * bitmap.width + x] * color.a * static_cast<float>(255 - pixel[3]);
      for (int c = 0; c < 3; ++c)
        pixel[c] = static_cast<uint8_t>(std::min(pixel[c] + Channels(color)[c] * showing, 255.f));
      pixel[3] = static_cast<uint8_t>(pixel[3] + showing);
    }
  }
}

}  // namespace tt
