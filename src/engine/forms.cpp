/*
 * Builds closed shapes by stacking loops of points and stretching a skin over the stack. Loft
 * makes the corners and faces: boxes, plates and rods hand it their own loops, while round shapes
 * give LatheForm a profile that becomes one circle for each step. Which side of a face is outward
 * follows from the order of its points, so loops must run anticlockwise as seen from the end that
 * the stack grows toward.
 */
#include "engine/forms.h"

namespace tt {
namespace {

using Loop = std::vector<Vec3>;

constexpr int kRingBandSides = 4;
/// Keeps the bevel of a sharp point from shooting far into the plate.
constexpr float kMinMitre = 0.35f;

Vec3 Middle(const Loop& loop) {
  Vec3 sum = kZero;
  for (const Vec3 point : loop) sum += point;
  return sum / static_cast<float>(loop.size());
}

/// Adds a face without the corners that coincide, unless nothing is left of it.
void AddFace(Form& form, const std::vector<int>& corners) {
  std::vector<int> face;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const int next = corners[(i + 1) % corners.size()];
    // The check wraps round, so a quad with one collapsed side becomes a triangle, and one with
    // two opposite sides collapsed keeps two corners and is dropped.
    if (!SamePoint(form.corners[corners[i]].position, form.corners[next].position)) face.push_back(corners[i]);
  }
  if (face.size() >= 3) form.faces.push_back(std::move(face));
}

/// Stretches a skin over a stack of loops, each of as many points.
Form Loft(const std::vector<Loop>& loops, bool capped = true) {
  Form form;
  float travelled = 0;
  for (std::size_t i = 0; i < loops.size(); ++i) {
    if (i > 0) travelled += Distance(Middle(loops[i - 1]), Middle(loops[i]));
    for (const Vec3 point : loops[i]) form.corners.push_back({point, travelled});
  }
  // Until here rise held the distance travelled between the middles of the loops; now it becomes a
  // share of the whole way.
  for (Form::Corner& corner : form.corners) corner.rise = Fraction(corner.rise, travelled);

  const int count = static_cast<int>(loops.front().size());
  const int last = static_cast<int>(form.corners.size()) - count;
  std::vector<int> bottom;
  std::vector<int> top;
  for (int i = 0; i < count; ++i) {
    const int next = (i + 1) % count;
    for (int at = 0; at < last; at += count) AddFace(form, {at + i, at + next, at + count + next, at + count + i});
    // Runs backwards, as 3, 2, 1, 0 for four sides, so that the lower cap faces away from the
    // upper one.
    bottom.push_back(count - 1 - i);
    top.push_back(last + i);
  }
  if (capped) {
    AddFace(form, bottom);
    AddFace(form, top);
  }
  return form;
}

Loop Circle(float radius, int sides, const Pose& pose) {
  Loop loop;
  for (int i = 0; i < sides; ++i) {
    // The half step turns a flat side toward +z: four sides give 45, 135, 225 and 315 degrees. The
    // corners lie at the radius, so the flats are nearer to the middle.
    const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
    loop.push_back(pose.Apply(radius * Vec3{std::sin(angle), 0, std::cos(angle)}));
  }
  return loop;
}

std::vector<Loop> Sweep(std::span<const Vec2> profile, int sides) {
  std::vector<Loop> loops;
  for (const Vec2 step : profile) loops.push_back(Circle(step.x, sides, {.position = step.y * kUp}));
  return loops;
}

/// A profile along the unit circle, whose angles are measured up from level.
std::vector<Vec2> Arc(float fromDegrees, float toDegrees, int steps) {
  std::vector<Vec2> arc;
  for (int i = 0; i <= steps; ++i) {
    const float angle = Radians(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / static_cast<float>(steps)));
    arc.emplace_back(std::cos(angle), std::sin(angle));
  }
  return arc;
}

Form Stretched(Form form, Vec3 scale) {
  for (Form::Corner& corner : form.corners) corner.position *= scale;
  return form;
}

// Gives eight points even for a cut of 0, when they coincide in pairs, so that loops with and
// without cut corners can be lofted together.
Loop CutRectangle(float x, float y, float z, float cut) {
  return {{x - cut, y, z},  {x, y, z - cut},  {x, y, cut - z},  {x - cut, y, -z},
          {cut - x, y, -z}, {-x, y, cut - z}, {-x, y, z - cut}, {cut - x, y, z}};
}

/// An anticlockwise outline drawn in by `inset`, at depth `z`.
Loop Inset(const std::vector<Vec2>& outline, float inset, float z) {
  const auto inward = [](Vec2 from, Vec2 to) { return Normalized({from.y - to.y, to.x - from.x, 0}); };
  const std::size_t count = outline.size();
  Loop loop;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec3 before = inward(outline[(i + count - 1) % count], outline[i]);
    const Vec3 mitre = Normalized(before + inward(outline[i], outline[(i + 1) % count]));
    // Dividing by the cosine moves both edges by the full inset, for which a square corner travels
    // 1.41 times as far. The floor limits this to about 2.86 times.
    loop.push_back(Vec3{outline[i], z} + mitre * inset / std::max(Dot(mitre, before), kMinMitre));
  }
  return loop;
}

/// The lowest and the highest y.
Vec2 HeightRange(const Form& form) {
  const auto [low, high] = std::ranges::minmax(form.corners, {}, [](const Form::Corner& c) { return c.position.y; });
  return {low.position.y, high.position.y};
}

}  // namespace

void Form::Taper(Vec2 top) {
  const Vec2 range = HeightRange(*this);
  for (Corner& corner : corners) {
    const Vec2 factor = Lerp(Vec2{1}, top, Fraction(corner.position.y - range.x, range.y - range.x));
    corner.position *= Vec3{factor.x, 1, factor.y};
  }
}

Form BoxForm(Vec3 size, float bevel) {
  const Vec3 half = size / 2.f;
  // Held to the smallest half size, so that opposite sides cannot cross over: a 4 by 2 by 6 box
  // with a bevel of 3 is cut by 1.
  const float cut = std::min({bevel, half.x, half.y, half.z});
  return Loft({CutRectangle(half.x - cut, -half.y, half.z - cut, 0), CutRectangle(half.x, cut - half.y, half.z, cut),
               CutRectangle(half.x, half.y - cut, half.z, cut), CutRectangle(half.x - cut, half.y, half.z - cut, 0)});
}

Form BallForm(Vec3 size, int sides) {
  return Stretched(LatheForm(Arc(-90, 90, std::max(2, (sides + 2) / 2)), sides), size / 2.f);
}

Form DomeForm(Vec3 size, int sides) {
  return Stretched(LatheForm(Arc(0, 90, std::max(2, (sides + 2) / 4)), sides), {size.x / 2, size.y, size.z / 2});
}

Form CylinderForm(float diameter, float height, int sides, float bevel) {
  const float r = diameter / 2;
  const float y = height / 2;
  const float cut = std::min({bevel, r, y});
  const Vec2 profile[] = {{r - cut, -y}, {r, cut - y}, {r, y - cut}, {r - cut, y}};
  return LatheForm(profile, sides);
}

Form ConeForm(float diameter, float height, int sides) {
  const Vec2 profile[] = {{diameter / 2, -height / 2}, {0, height / 2}};
  return LatheForm(profile, sides);
}

Form RingForm(float diameter, float thickness, int sides) {
  std::vector<Vec2> band = Arc(-90, 270, kRingBandSides);
  for (Vec2& step : band) step = Vec2{diameter / 2, 0} + step * thickness / 2.f;
  // Sine and cosine at -90 and 270 degrees may differ by rounding, and LatheForm leaves off the
  // caps only when both ends are equal.
  band.back() = band.front();
  return LatheForm(band, sides);
}

Form LatheForm(std::span<const Vec2> profile, int sides) {
  return Loft(Sweep(profile, sides), profile.front() != profile.back());
}

Form PlateForm(std::span<const Vec2> outline, float depth, float bevel) {
  std::vector<Vec2> points(outline.begin(), outline.end());
  float area = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 next = points[(i + 1) % points.size()];
    area += points[i].x * next.y - next.x * points[i].y;
  }
  // A negative sum means clockwise, while Inset and the winding in Loft both need the other
  // direction.
  if (area < 0) std::ranges::reverse(points);

  const float z = depth / 2;
  const float shoulder = std::max(z - bevel, 0.f);
  Form form = Loft(
      {Inset(points, bevel, -z), Inset(points, 0, -shoulder), Inset(points, 0, shoulder), Inset(points, bevel, z)});
  const Vec2 range = HeightRange(form);
  // Loft measured rise along z, the way these loops are stacked; here it is redone by height.
  for (Form::Corner& corner : form.corners) corner.rise = Fraction(corner.position.y - range.x, range.y - range.x);
  return form;
}

Form RodForm(std::span<const Vec3> path, float firstDiameter, float lastDiameter, int sides) {
  const std::size_t last = path.size() - 1;
  std::vector<Loop> loops;
  Quat turn = kUnturned;
  for (std::size_t i = 0; i <= last; ++i) {
    const Vec3 in = Normalized(path[i] - path[i == 0 ? 0 : i - 1]);
    const Vec3 out = Normalized(path[std::min(i + 1, last)] - path[i]);
    // The sum points halfway between the two directions, so at a right-angled bend the loop leans
    // 45 degrees from each.
    turn = RotationBetween(turn * kUp, in + out) * turn;  // Carried along, so that the tube does not twist.
    // Goes by the number of points, not by length: from 1 to 0.5 over three points, the middle one
    // gets 0.75 wherever it lies.
    const float diameter = Lerp(firstDiameter, lastDiameter, static_cast<float>(i) / static_cast<float>(last));
    loops.push_back(Circle(diameter / 2, sides, {path[i], turn}));
  }
  return Loft(loops);
}

}  // namespace tt
