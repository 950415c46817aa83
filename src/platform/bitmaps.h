#pragma once

#include <optional>
#include <string>

#include "platform/gl.h"

namespace tt {

/// Reads a PNG or a JPEG, or an SVG at its own size.
std::optional<Bitmap> LoadBitmap(const std::string& file);
/// Draws an SVG as large as fits `width` by `height`.
std::optional<Bitmap> LoadSvg(const std::string& file, int width, int height);
/// These make the folder if need be, and throw std::runtime_error when they cannot write.
void SavePng(const Bitmap& bitmap, const std::string& file);
void SaveJpeg(const Bitmap& bitmap, const std::string& file);

/// Copies the colours of the bound frame buffer.
Bitmap ReadPixels(int width, int height);

/// Lays a rim of `color`, `width` pixels wide, round the solid parts of the picture and behind them.
void Outline(Bitmap& bitmap, float width, Color color);

}  // namespace tt
