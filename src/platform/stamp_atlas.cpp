/*
 * Computes small shapes pixel by pixel and packs them into one picture. PaintStampAtlas hands each
 * pixel of a cell to InkAt as a point, gets back cover, shade and core, and stores them as
 * premultiplied channels. AtlasArea finds the cell again by the stamp's number, so both go through
 * CellCorner, and the enum's values must lie from 0 to below kStampCount.
 */
#include "platform/stamp_atlas.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace tt {
namespace {

constexpr int kCell = 96;  // pixels
constexpr int kColumns = 5;
// Rounds up: 11 shapes would need (11 + 4) / 5 = 3 rows.
constexpr int kRows = (kStampCount + kColumns - 1) / kColumns;
constexpr int kGutter = 4;  // pixels round each shape, so that a shrunken one does not pick up its neighbours
constexpr float kTurn = 2 * kPi;

// With these defaults a shape can give its cover alone and come out evenly lit, without a core.
struct Ink {
  float cover = 0;
  float shade = 1;
  float core = 0;
};

/// The cover of a crisp shape at a signed distance from its edge, negative inside.
float Edge(float distance) { return Clamp01(0.5f - distance * 24); }
// Falls from 1 at no distance to 0 at 1, so a factor on the argument narrows the glow: Fade(r * 2)
// ends at r = 0.5.
float Fade(float distance) { return 1 - glm::smoothstep(0.f, 1.f, distance); }

// Signed distance to a box whose half sizes include the rounding. With half 0.9 by 0.32 and
// rounding 0.12, the point (0.9, 0) gives q = (0.12, -0.2) and 0.12 - 0.12 = 0, right on the edge.
float Box(Vec2 p, Vec2 half, float rounding) {
  const Vec2 q = glm::abs(p) - half + rounding;
  return glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - rounding;
}

/// Turns the point into the one sector, of `count`, that lies round the +x axis.
Vec2 Fold(Vec2 p, float count) {
  // With 6 sectors, 100 degrees becomes 100 - 120 = -20, and the mirrored sine makes that 20, so a
  // shape need only be described for half a sector.
  const float angle = std::remainder(std::atan2(p.y, p.x), kTurn / count);
  return glm::length(p) * Vec2(std::cos(angle), std::abs(std::sin(angle)));
}

/// Round below and drawn to a point above.
float Teardrop(Vec2 p) {
  // Both halves reach 0.58 to each side at y = -0.35 and so meet without a step; the upper one
  // closes at y = 0.95.
  if (p.y < -0.35f) return glm::length(p - Vec2(0, -0.35f)) - 0.58f;
  const float up = (p.y + 0.35f) / 1.3f;
  return (std::abs(p.x) - 0.58f * (1 - up * up) * (1 - 0.3f * up)) * 0.85f;
}

Ink Puff(Vec2 p) {
  constexpr Vec3 kLumps[] = {{-0.1f, 0.42f, 0.48f}, {0.45f, 0.2f, 0.45f},    {-0.5f, 0.05f, 0.44f},
                             {0.3f, -0.42f, 0.46f}, {-0.28f, -0.45f, 0.42f}, {0, 0, 0.55f}};
  Ink ink;
  for (const Vec3& lump : kLumps) {
    const Vec2 offset = (p - Vec2(lump)) / lump.z;
    const float cover = Clamp01((1 - glm::length(offset)) * 5);
    // Each lump lies over those before it. Where nothing is covered yet its shade is taken whole,
    // so that the initial 1 does not show through at the soft rims.
    ink.shade =
        glm::mix(ink.shade, 0.88f + 0.07f * (offset.y - 0.5f * offset.x) + 0.08f * p.y, ink.cover > 0 ? cover : 1);
    ink.cover = std::max(ink.cover, cover);
  }
  return ink;
}

Ink Flake(Vec2 p) {
  const Vec2 q = Fold(p, 6);
  const float arm = Box(q, {0.92f, 0.07f}, 0.07f);
  const float barb = std::max(std::abs(q.x - 0.45f - q.y * 0.7f) - 0.08f, q.y - 0.28f);
  return {Edge(std::min(arm, barb)), 1, Fade(glm::length(p)) * 0.8f};
}

/// Seen a little from the side, with a milled edge and a diamond struck in its face.
Ink Coin(Vec2 p) {
  const Vec2 face = (p + Vec2(0.08f, 0)) / Vec2(0.74f, 0.93f);
  const float r = glm::length(face);
  // A second ellipse, shifted right, is joined to the face; what shows of it beyond r = 1 is the
  // darker rim.
  const float cover = Edge(std::min(r, glm::length(face - Vec2(0.24f, 0))) - 1);
  if (r > 1) return {cover, 0.62f};
  const bool raised = r > 0.76f || std::abs(face.x) + std::abs(face.y) < 0.48f;
  return {cover, raised ? 1 : 0.82f, raised ? 0.3f * Clamp01(face.y) : 0};
}

/// The look of a shape at `p`, which runs from -1 to 1 with y up.
Ink InkAt(Stamp stamp, Vec2 p) {
  const float r = glm::length(p);
  switch (stamp) {
    case Stamp::Soft:
      return {Fade(r) * (1 - 0.4f * r)};
    case Stamp::Flash:
      return {Fade(r), 1, Fade(r * 1.7f)};
    case Stamp::Disc:
      return {Edge(r - 0.95f)};
    case Stamp::Ring:
      return {Edge(r - 0.95f) * std::pow(Clamp01((r - 0.55f) / 0.33f), 2.5f), 1, Fade(std::abs(r - 0.9f) * 14) * 0.5f};
    case Stamp::Badge:
      return {Edge(r - 0.95f) * std::max(Edge(0.77f - r), 0.12f + 0.25f * r * r)};
    case Stamp::Spark:
      return {Clamp01((1 - r) * 2.2f), 1, Fade(r * 1.4f) * 0.9f};
    case Stamp::Star:
      return {Clamp01((1.05f - std::pow(std::abs(p.x), 0.6f) - std::pow(std::abs(p.y), 0.6f)) * 7) * Edge(r - 0.97f), 1,
              Fade(r * 2.2f)};
    case Stamp::Smoke:
      return Puff(p);
    case Stamp::Debris:
      return {Edge(Fold(p * Vec2(1, 1.25f), 5).x - 0.74f), p.x * 0.5f > p.y ? 0.62f : p.x < -0.2f ? 1 : 0.84f};
    case Stamp::Flame:
      return {Clamp01(-Teardrop(p) * 7), 1, Clamp01(-Teardrop(p * 1.6f + Vec2(0, 0.4f)) * 3) * 0.6f};
    case Stamp::Drop:
      return {Edge(r - 0.9f), 0.85f + 0.15f * p.y, Edge(glm::length(p - Vec2(-0.3f, 0.38f)) - 0.2f) * 0.8f};
    case Stamp::Coin:
      return Coin(p);
    case Stamp::Plus: {
      const float distance = Box(Fold(p, 4), {0.9f, 0.32f}, 0.12f);
      return {Edge(distance), 1, Edge(distance + 0.15f) * 0.55f};
    }
    case Stamp::Flake:
      return Flake(p);
    case Stamp::Slash: {
      // Inside the first circle and outside a second, lower one: a crescent, thickest at the top.
      const float depth = std::min(0.95f - r, glm::length(p + Vec2(0, 0.42f)) - 1.02f);
      return {Clamp01(depth * 18), 1, Clamp01(depth * 7) * 0.8f};
    }
    case Stamp::Tile: {
      const float distance = Box(p, Vec2(0.95f), 0.2f);
      return {Edge(distance) * (0.5f + 0.5f * Edge(-distance - 0.1f)), 1, Edge(-distance - 0.07f) * 0.25f};
    }
    case Stamp::Arrow: {
      const float head = std::max((std::abs(p.x) + p.y - 0.92f) * 0.7f, -p.y);
      const float distance = std::min(head, Box(p + Vec2(0, 0.3f), {0.4f, 0.6f}, 0.08f));
      return {Edge(distance), 1, Edge(-distance - 0.09f) * 0.85f};
    }
    case Stamp::Beam:
      // Depends on p.x alone, as Band does, so a single row can stand for the whole length.
      return {Clamp01(Fade(std::abs(p.x)) * 1.4f), 1, Fade(std::abs(p.x) * 2.2f)};
    case Stamp::Band:
      return {Clamp01((1 - std::abs(p.x)) * 2.5f)};
    case Stamp::Square:
      return {1};
  }
  return {};
}

Vec2 CellCorner(int index) { return Vec2(index % kColumns, index / kColumns) * static_cast<float>(kCell); }

}  // namespace

Bitmap PaintStampAtlas() {
  Bitmap atlas(kColumns * kCell, kRows * kCell);
  for (int index = 0; index < kStampCount; ++index) {
    const glm::ivec2 corner(CellCorner(index));
    for (int y = 0; y < kCell; ++y) {
      for (int x = 0; x < kCell; ++x) {
        // Rows run down but p.y runs up. The scale puts 1 at the inner border of the gutter, 44
        // pixels from the middle.
        const Vec2 p = (Vec2(x, kCell - 1 - y) + 0.5f - kCell / 2.f) / (kCell / 2.f - kGutter);
        const Ink ink = InkAt(static_cast<Stamp>(index), p);
        uint8_t* pixel = atlas.At(corner.x + x, corner.y + y);
        // Multiplied by the cover, as the blending expects. Blue is not written, since the
        // shader's stamp colour uses red and green only.
        pixel[0] = static_cast<uint8_t>(Clamp01(ink.shade) * ink.cover * 255);
        pixel[1] = static_cast<uint8_t>(ink.core * ink.cover * 255);
        pixel[3] = static_cast<uint8_t>(ink.cover * 255);
      }
    }
  }
  return atlas;
}

TextureArea AtlasArea(Stamp stamp) {
  const Vec2 size(kColumns * kCell, kRows * kCell);
  const Vec2 corner = CellCorner(static_cast<int>(stamp));
  return {(corner + Vec2(kGutter)) / size, (corner + Vec2(kCell - kGutter)) / size};
}

}  // namespace tt
