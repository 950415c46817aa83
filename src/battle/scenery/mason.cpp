/*
 * Builds stonework and timber face by face into a MeshBuilder. The flat stones go through Outline,
 * which draws a rounded and roughened rectangle, and Pillow, which raises it with bevelled sides.
 * AddFace then moves the corners into the world and colours them with stain and shade, while
 * poles, profiles and boulders go to the builder as ready forms. WorkIn and SetShade affect only
 * what is laid after them. All variation comes from one random stream, so the order of calls
 * decides the result.
 */
#include "battle/scenery/mason.h"

#include <glm/common.hpp>

namespace tt {
namespace {

constexpr Color kNoStain{0, 0, 0, 0};
constexpr float kStainSize = 5;
/// By how much the brightness of one stone may differ from its colour's.
constexpr float kWeathering = 0.025f;
/// Half the width of the line between two panels, which draws the grid.
constexpr float kPanelMargin = 0.03f;

// The stream is seeded by the lattice point alone, so the noise needs no table and neighbouring
// patches agree on the values they share.
float LatticeValue(int x, int z) { return RandomStream(static_cast<std::uint64_t>(x * 7919 + z * 104729)).Float(0, 1); }

}  // namespace

float Patches(Vec3 point, float size) {
  const Vec3 place = point / size;
  // Rounding down, not towards zero, keeps the noise continuous across 0: -0.5 lies halfway
  // between -1 and 0. The height of the point has no effect.
  const Vec3 corner = glm::floor(place);
  const int x = static_cast<int>(corner.x);
  const int z = static_cast<int>(corner.z);
  const auto along = [&](int row) {
    return SmoothStep(LatticeValue(x, row), LatticeValue(x + 1, row), place.x - corner.x);
  };
  return SmoothStep(along(z), along(z + 1), place.z - corner.z);
}

void Mason::Pave(const Paving& paving, Vec3 centre, Vec2 size, float light) {
  const Vec3 half{size.x / 2, 0, size.y / 2};
  const Vec3 reach = half - Level(Vec3(kPanelMargin));
  if (paving.joint) {
    // The bed fills the whole panel, while the stones and the raised seam stop short by the
    // margin, so a line of bare joint shows between panels.
    const Vec3 bed = centre + kDown * paving.relief;
    AddFace(Outline(bed - half, bed + half, 0, 0), {*paving.joint}, paving.stain);
    const Color seam = Shaded(Lerp(*paving.joint, paving.colors.front(), paving.seam), light);
    // With a relief of 0.1 and a seam of 0.4 this lies 0.04 above the bed and 0.06 below the
    // stones' tops.
    const Vec3 raised = bed + kUp * (paving.relief * paving.seam);
    if (paving.seam > 0) AddFace(Outline(raised - reach, raised + reach, 0, 0), {seam}, paving.stain);
  }
  // Maps shares of the panel from 0 to 1 onto its reach: 0.25 lies half the reach to the negative
  // side of the centre.
  const auto place = [&](Vec2 share) { return centre + reach * Vec3{2 * share.x - 1, 0, 2 * share.y - 1}; };
  // Each stone gives up half the gap on every side, so two that share an edge in the pattern end
  // up a whole gap apart.
  const Vec3 gap = Level(Vec3(paving.gap / 2));
  for (const PatternStone& stone : _random.Pick(paving.patterns).stones) {
    const auto& colors = stone.kind == PatternStone::Kind::Accent ? paving.accents : paving.colors;
    const Paint paint = stone.kind == PatternStone::Kind::Lamp
                            ? Paint{.color = paving.lamp, .glow = 1}
                            : Paint{.color = Shaded(Weathered(_random.Pick(colors)), light), .shine = paving.shine};
    Pillow(Outline(place(stone.from) + gap, place(stone.to) - gap, paving.round, paving.rough), paving.relief,
           paving.bevel, paint, paving.stain);
  }
}

void Mason::Stone(Vec3 top, Vec3 size, Color color, float bevel) {
  const Vec3 half = Level(size) / 2.f;
  Pillow(Outline(top - half, top + half, 0, 0), size.y, bevel, {Weathered(color)}, kNoStain);
}

// `centre` is the middle of the foot, whereas Stone wants the top, hence the lift by half the
// height and the rest by its own depth.
void Mason::Box(Vec3 centre, Vec3 size, Color color) { Stone(centre + kUp * (size.y / 2), size, color, 0); }

void Mason::Pole(Vec3 from, Vec3 to, float thickness, Color color) {
  const Vec3 path[] = {from, to};
  _builder.Add(RodForm(path, thickness, thickness, 4), {Weathered(color)}, _frame);
}

void Mason::Profile(std::initializer_list<Vec2> outline, float x, float width, const Paint& paint) {
  _builder.Add(PlateForm(outline, width), paint, _frame * Pose{x * kRight, FromYaw(-90)});
}

void Mason::Boulder(Vec3 centre, float size, Color color) {
  // Each side comes out between 0.75 and 1.25 times `size`.
  const Vec3 shape = size * (kOne + 0.25f * _random.InUnitSphere());
  const Quat tumble = FromEuler(180.f * _random.InUnitSphere());
  Form form = BoxForm(shape);
  form.Taper(Vec2(0.6f));
  _builder.Add(form, {Shaded(color, _random.Float(0.85f, 1.1f))}, _frame * Pose{centre, tumble});
}

void Mason::Face(std::initializer_list<Vec3> corners, const Paint& paint) { AddFace(corners, paint, kNoStain); }

void Mason::Pillow(const std::vector<Vec3>& outline, float height, float bevel, const Paint& paint, Color stain) {
  Vec3 middle = kZero;
  for (const Vec3 point : outline) middle += point / static_cast<float>(outline.size());
  std::vector<Vec3> top;
  for (const Vec3 point : outline) {
    const Vec3 inward = Level(middle - point);
    // The bevel is capped at 0.6 of the way to the middle on each axis, so that a narrow stone's
    // top does not fold over itself. A point 0.05 from the middle with a bevel of 0.06 moves 0.03.
    top.push_back(point + glm::sign(inward) * glm::min(glm::abs(inward) * 0.6f, bevel));
  }
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const std::size_t next = (i + 1) % outline.size();
    AddFace({outline[i] + kDown * height, outline[next] + kDown * height, top[next], top[i]}, paint, stain);
  }
  AddFace(std::move(top), paint, stain);
}

void Mason::AddFace(std::vector<Vec3> corners, const Paint& paint, Color stain) {
  std::vector<Color> colors;
  for (Vec3& corner : corners) {
    // Stain and shade are looked up at the place in the world, so a stain runs on across
    // neighbouring stones.
    corner = _frame.Apply(corner);
    // The stain's alpha is its greatest cover. It starts where the noise passes 0.45 and is full
    // at about 0.78.
    const float cover = stain.a > 0 ? SmoothStep(0, stain.a, 3 * Patches(corner, kStainSize) - 1.35f) : 0;
    colors.push_back(paint.glow > 0 ? paint.color
                                    : Shaded(Lerp(paint.color, stain.WithAlpha(1), cover), _shade(corner)));
  }
  _builder.AddFace(corners, paint, colors);
}

std::vector<Vec3> Mason::Outline(Vec3 from, Vec3 to, float round, float rough) {
  // `from` must have the smaller x and z. This order makes the faces look up.
  const Vec3 corners[] = {from, {from.x, from.y, to.z}, to, {to.x, from.y, from.z}};
  const float shortSide = std::min(to.x - from.x, to.z - from.z);
  std::vector<Vec3> outline;
  for (int i = 0; i < 4; ++i) {
    const Vec3 before = Normalized(corners[(i + 3) % 4] - corners[i]);
    const Vec3 after = Normalized(corners[(i + 1) % 4] - corners[i]);
    const auto stray = [&] { return _random.Float(0, std::min(rough, shortSide / 5)); };
    // Two statements fix the order of the two draws. Within one sum the compiler could choose it,
    // and a seed could lay different stones.
    const Vec3 strayed = corners[i] + before * stray();
    const Vec3 corner = strayed + after * stray();
    // A stray of at most 0.2 and a cut of at most 0.275 of the short side stay under half of it,
    // so the cuts at two corners cannot cross.
    const float cut = std::min(round, shortSide / 4) * (rough > 0 ? _random.Float(0.4f, 1.1f) : 1);
    if (round > 0) outline.push_back(corner + before * cut);
    outline.push_back(corner + after * cut);
  }
  return outline;
}

Color Mason::Weathered(Color color) { return Shaded(color, 1 + _random.Float(-kWeathering, kWeathering)); }

}  // namespace tt
