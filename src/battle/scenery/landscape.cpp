/*
 * Works out the height of the ground round the board from smooth noise, hills, ledges and ponds,
 * and turns it into a mesh of flat-shaded triangles. Swath::Depth is the shared measure: trails,
 * ponds, hills and clearings all act through how deep a point lies in them. Build asks HeightAt
 * for the corners of each facet, and prop placement asks the same function, so props stand on the
 * land that is drawn. Nothing is stored between calls, so a place gives the same height whoever
 * asks.
 */
#include "battle/scenery/landscape.h"

#include <glm/common.hpp>

#include "battle/scenery/mason.h"
#include "engine/paths.h"

namespace tt {
namespace {

constexpr Vec3 kBoardHalf{Board::kMaxX + Board::kCell / 2, 0, Board::kMaxZ + Board::kCell / 2};
constexpr float kFacet = Board::kCell;
constexpr float kPondBedY = -2.8f;
/// Hills are flat on top.
constexpr float kHillSlope = 1.2f;
constexpr float kHillHeight = 3.4f;
constexpr float kSteepestForProps = 0.45f;

float DepthIn(const std::vector<Swath>& swaths, Vec3 point) {
  // An empty list leaves -100, which the callers read as far outside, so a map without ponds or
  // trails needs no case of its own.
  float depth = -100;
  for (const Swath& swath : swaths) depth = std::max(depth, swath.Depth(point));
  return depth;
}

/// `height` as flat ledges with steep faces between them.
float Ledged(float height, float ledge) {
  // Only the middle third of a step climbs. With a ledge of 2, heights from 2 to 2.67 give 2, and
  // from 3.33 to 4 give 4.
  const float level = std::floor(height / ledge);
  return ledge * SmoothStep(level, level + 1, 3 * (height / ledge - level) - 1);
}

/// A corner of the ground's facets, nudged off the grid wherever it does not meet the board.
Vec3 GroundCorner(const Landscape& land, const Soil& soil, Vec3 place) {
  const Vec3 nudge{Patches(place, 0.7f) - 0.5f, 0, Patches(-place, 0.9f) - 0.5f};
  // The nudge shrinks to nothing at the board's edge, so that the ground still meets the board
  // there.
  const Vec3 point = place + nudge * std::min(Landscape::BeyondBoard(place), 1.3f);
  return WithY(point, land.HeightAt(point, soil));
}

Color GroundColor(const Landscape& land, const Soil& soil, Vec3 point) {
  const float patch = Patches(point, 8) + 0.5f * Patches(point, 3);
  Color color = Lerp(soil.color, soil.patch, 2.5f * patch - 1.4f);
  // Trail colour starts 0.7 outside the trail and is full 0.3 inside. The shore goes on afterwards
  // and so covers a trail that reaches a pond.
  color = Lerp(color, soil.trail, DepthIn(land.trails, point) + 0.7f);
  color = Lerp(color, soil.shore, DepthIn(land.ponds, point) + 1.3f);
  return Shaded(color, Lerp(0.8f, 1, Landscape::BeyondBoard(point) / 2));
}

void AddFacet(MeshBuilder& builder, const Landscape& land, const Soil& soil, const std::array<Vec3, 3>& corners) {
  const Vec3 middle = (corners[0] + corners[1] + corners[2]) / 3.f;
  // 0 on level ground and 1 on an upright face. The corners must wind so that the normal points
  // up, or level ground would count as cliff. Cliff colour begins at about 0.11 and is full at
  // about 0.26.
  const float steepness = 1 - Normalized(Cross(corners[1] - corners[0], corners[2] - corners[0])).y;
  const float light = 0.98f + 0.04f * Patches(middle, 0.3f);
  std::array<Color, 3> colors;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Color color = Lerp(GroundColor(land, soil, corners[i]), GroundColor(land, soil, middle), 0.4f);
    colors[i] = Shaded(Lerp(color, soil.cliff, 7 * steepness - 0.8f), light);
  }
  builder.AddFace(corners, {}, colors);

  // One corner under water is enough for a water face over the whole facet, and the higher ground
  // hides the rest of it.
  if (std::ranges::none_of(corners, [](Vec3 corner) { return corner.y < Landscape::kWaterY; })) return;
  std::array<Vec3, 3> surface;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    surface[i] = WithY(corners[i], Landscape::kWaterY);
    const float depth = Fraction(Landscape::kWaterY - corners[i].y, Landscape::kWaterY - kPondBedY);
    colors[i] = Shaded(Lerp(Lerp(soil.water, Color{}, 0.45f), soil.water, 0.3f + depth), light * light);
  }
  builder.AddFace(surface, {.glow = soil.waterGlow, .shine = 0.4f}, colors);
}

}  // namespace

float Swath::Depth(Vec3 point) const {
  // For a line from (0, 0) to (10, 0) with radius 2, the point (4, 1.5) has its nearest place at
  // 0.4 along, 1.5 away, so its depth is 0.5.
  const float along = Fraction(Dot(Level(point) - from, to - from), SqrDistance(from, to));
  return radius - Distance(Level(point), Lerp(from, to, along));
}

void Read(const Value& value, Swath& swath) {
  const auto numbers = value.As<std::vector<float>>();
  if (numbers.size() != 3 && numbers.size() != 5) value.Fail("expected [x, z, radius] or [x, z, toX, toZ, radius]");
  // Counting back from the radius makes both forms work: with three numbers `to` falls on the same
  // pair as `from`, which makes a circle.
  const std::size_t last = numbers.size() - 1;
  swath = {{numbers[0], 0, numbers[1]}, {numbers[last - 2], 0, numbers[last - 1]}, numbers[last]};
}

void Read(const Value& value, Landscape& landscape) {
  value.AllowKeys({"trails", "ponds", "hills", "clearings"});
  Read(value["trails"], landscape.trails);
  Read(value["ponds"], landscape.ponds);
  Read(value["hills"], landscape.hills);
  Read(value["clearings"], landscape.clearings);
}

float Landscape::BeyondBoard(Vec3 point) { return Length(glm::max(glm::abs(Level(point)) - kBoardHalf, kZero)); }

float Landscape::HeightAt(Vec3 point, const Soil& soil) const {
  const float beyond = BeyondBoard(point);
  // The land stays low near the board, so that it hides no cell, and along the trails.
  const float wild = SmoothStep(0, 1, (beyond - 3) / 12) * SmoothStep(1, 0.3f, DepthIn(trails, point) / 3 + 1);
  // `wild` is 0 up to 3 from the board and full from 15. On a trail it is cut to 0.3, an effect
  // that ends 3 outside the trail.
  float height = wild * (soil.rise * 2 * Patches(point, 14) + soil.bumps * Patches(point, 3.5f));
  // The second term of the minimum keeps a hill from starting within 1 of the board, however near
  // its swath comes.
  const float hill = std::min(DepthIn(hills, point) + 2 * Patches(point, 4) - 1, beyond - 1) * kHillSlope;
  height = Lerp(height, kHillHeight + 0.4f * height, hill / kHillHeight);
  if (soil.ledge > 0) height = Ledged(height, soil.ledge);
  height += 0.2f * soil.bumps * Patches(point, 1.7f) * Clamp01(beyond / 2);

  // The land first levels out to kGroundY, done by a `pond` of -0.8, and from about there sinks to
  // the bed, reached at 1.7. Limiting that by `beyond` keeps a pond from undercutting the board's
  // edge.
  const float pond = DepthIn(ponds, point) + Patches(point, 3) - 0.5f;
  const float bank = SmoothStep(kGroundY + height, kGroundY, pond / 4 + 1.2f);
  return SmoothStep(bank, kPondBedY, std::min((pond + 0.9f) / 2.6f, beyond));
}

bool Landscape::OnTrail(Vec3 point) const { return DepthIn(trails, point) > 0; }

bool Landscape::HasRoom(Vec3 point, float radius, const Soil& soil) const {
  // The two samples lie 2 apart, which is why the limit on the slope is doubled below.
  const auto climb = [&](Vec3 way) { return std::abs(HeightAt(point + way, soil) - HeightAt(point - way, soil)); };
  return DepthIn(trails, point) < -radius / 2 && DepthIn(clearings, point) < -radius &&
         std::max(climb(kRight), climb(kForward)) < kSteepestForProps * 2;
}

Mesh Landscape::Build(const Soil& soil) const {
  MeshBuilder builder;
  const Vec3 facets = (kExtent.max - kExtent.min) / kFacet;
  for (int row = 0; row < RoundToInt(facets.z); ++row) {
    for (int column = 0; column < RoundToInt(facets.x); ++column) {
      const Vec3 origin = kExtent.min + kFacet * Vec3(column, 0, row);
      if (BeyondBoard(origin + Vec3(kFacet / 2)) == 0) continue;
      std::array quad{kZero, kForward, kForward + kRight, kRight};
      for (Vec3& corner : quad) corner = GroundCorner(*this, soil, origin + kFacet * corner);
      // Starting from the next corner turns the dividing diagonal on every other square and keeps
      // the winding.
      if ((row + column) % 2 == 0) std::ranges::rotate(quad, quad.begin() + 1);
      AddFacet(builder, *this, soil, {quad[0], quad[1], quad[2]});
      AddFacet(builder, *this, soil, {quad[0], quad[2], quad[3]});
    }
  }
  return builder.Take();
}

}  // namespace tt
