/*
 * Reads one line of a model file and adds its shape to a mesh builder. The figures come first and
 * yield a maker, not a form, because words further along the line may still change how finely it
 * is cut. The colour must follow at once; after it, words for cut, paint and place may mix. At the
 * end of the line the form is made once and added for each copy of the layout.
 */
#include "engine/model_parts.h"

#include <functional>

namespace tt {
namespace {

constexpr int kMaxSides = 32;
constexpr int kMaxRepeats = 64;
/// A box's bevel as a share of its shortest side, and the least that is worth its triangles.
constexpr float kBevelShare = 0.2f;
constexpr float kLeastBevel = 0.035f;
/// What each "+" and "-" after a colour's name does. Shades turn a little cool, and tints a little warm.
constexpr Color kTint{1, 0.98f, 0.9f};
constexpr float kTintShare = 0.24f;
constexpr Color kShade{0.1f, 0.06f, 0.16f};
constexpr float kShadeShare = 0.22f;

/// How finely a shape is cut, where its line says so.
struct Cut {
  std::optional<int> sides;
  std::optional<float> bevel;
  Vec2 taper{1};

  // Sides that the line gives win. Otherwise each band leaves out its upper end: 0.29 across gets
  // 6 sides, 0.3 gets 8, and 1.1 or more gets 12.
  [[nodiscard]] int SidesFor(float diameter) const {
    return sides.value_or(diameter < 0.11f   ? 4
                          : diameter < 0.3f  ? 6
                          : diameter < 0.65f ? 8
                          : diameter < 1.1f  ? 10
                                             : 12);
  }
  // A box of 1 by 2 by 1 gets 0.2 * 1 = 0.2. A shortest side of 0.1 would give 0.02, below the
  // least, so that box stays sharp. A bevel given on the line skips this test.
  [[nodiscard]] float BevelFor(Vec3 size) const {
    const float usual = kBevelShare * std::min({size.x, size.y, size.z});
    return bevel.value_or(usual < kLeastBevel ? 0 : usual);
  }
};

/// A shape whose figures are read, waiting for the rest of its line.
using FormMaker = std::function<Form(const Cut&)>;

template <class Point>
std::vector<Point> ReadPoints(Words& words, std::size_t least) {
  std::vector<Point> points;
  // Points run on for as long as numbers follow, so the line needs no count; below the least, more
  // numbers are asked for whatever comes next.
  while (words.AtNumber() || points.size() < least) {
    Point& point = points.emplace_back();
    for (int axis = 0; axis < Point::length(); ++axis) point[axis] = words.Number();
  }
  return points;
}

Vec3 ReadSize(Words& words) {
  const Vec3 size = words.Vector();
  if (std::min({size.x, size.y, size.z}) <= 0) words.Fail("a size must be above 0");
  return size;
}

/// The shapes that are given by points.
FormMaker ReadDrawnShape(Words& words) {
  if (words.Take("lathe")) {
    const auto profile = ReadPoints<Vec2>(words, 2);
    const float radius = std::ranges::max(profile, {}, [](Vec2 step) { return step.x; }).x;
    return [=](const Cut& cut) { return LatheForm(profile, cut.SidesFor(2 * radius)); };
  }
  if (words.Take("plate")) {
    const float depth = words.Positive();
    const auto outline = ReadPoints<Vec2>(words, 3);
    return [=](const Cut& cut) { return PlateForm(outline, depth, cut.bevel.value_or(0)); };
  }
  words.Expected("box, ball, dome, cylinder, cone, ring, lathe, plate, rod, use or a Node");
}

FormMaker ReadRod(Words& words) {
  const float diameter = words.Positive();
  const auto path = ReadPoints<Vec3>(words, 2);
  // The taper goes into the end diameter here, which is why ReadPart must not taper a rod again.
  return [=](const Cut& cut) { return RodForm(path, diameter, diameter * cut.taper.x, cut.SidesFor(diameter)); };
}

FormMaker ReadShape(Words& words) {
  if (words.Take("box")) {
    return [size = ReadSize(words)](const Cut& cut) { return BoxForm(size, cut.BevelFor(size)); };
  }
  if (words.Take("ball")) {
    return [size = ReadSize(words)](const Cut& cut) { return BallForm(size, cut.SidesFor(std::max(size.x, size.z))); };
  }
  if (words.Take("dome")) {
    return [size = ReadSize(words)](const Cut& cut) { return DomeForm(size, cut.SidesFor(std::max(size.x, size.z))); };
  }
  // The captures below call this while the line is being read, not when the maker runs. Braces fix
  // the order, so the first figure is x.
  const auto figures = [&] { return Vec2{words.Positive(), words.Positive()}; };
  if (words.Take("cylinder")) {
    return [f = figures()](const Cut& cut) { return CylinderForm(f.x, f.y, cut.SidesFor(f.x), cut.bevel.value_or(0)); };
  }
  if (words.Take("cone")) return [f = figures()](const Cut& cut) { return ConeForm(f.x, f.y, cut.SidesFor(f.x)); };
  if (words.Take("ring")) return [f = figures()](const Cut& cut) { return RingForm(f.x, f.y, cut.SidesFor(f.x)); };
  return ReadDrawnShape(words);
}

bool ReadCutWord(Words& words, Cut& cut) {
  if (words.Take("sides")) {
    cut.sides = words.Count(3, kMaxSides);
  } else if (words.Take("bevel")) {
    cut.bevel = std::max(words.Number(), 0.f);
  } else if (words.Take("taper")) {
    cut.taper.x = words.Number();
    cut.taper.y = words.NumberOr(cut.taper.x);
  } else {
    return false;
  }
  return true;
}

Vec3 ReadAxis(Words& words) {
  if (words.Take("x")) return kRight;
  if (words.Take("y")) return kUp;
  if (words.Take("z")) return kForward;
  words.Expected("x, y or z");
}

/// "around y 6", or "around y 3 over 90" for a fan about the first copy's place.
std::vector<PartPose> ReadAround(Words& words) {
  const Vec3 axis = ReadAxis(words);
  const int count = words.Count(2, kMaxRepeats);
  const std::optional<float> arc = words.Take("over") ? std::optional(words.Number()) : std::nullopt;
  // A full turn is shared among all copies, so 6 stand 60 degrees apart and the last does not land
  // on the first. An arc has a copy at both ends: 3 over 90 step by 45, and taking off half the
  // arc gives -45, 0 and 45. The count is at least 2, so the divisor is not 0.
  const float step = arc ? *arc / static_cast<float>(count - 1) : 360 / static_cast<float>(count);
  std::vector<PartPose> repeats;
  for (int i = 0; i < count; ++i) {
    repeats.push_back({{.rotation = AngleAxis(step * static_cast<float>(i) - arc.value_or(0) / 2, axis)}});
  }
  return repeats;
}

/// "row 4 0.2 0 0": that many copies, each that far from the last.
std::vector<PartPose> ReadRow(Words& words) {
  const int count = words.Count(2, kMaxRepeats);
  const Vec3 step = words.Vector();
  std::vector<PartPose> repeats;
  for (int i = 0; i < count; ++i) repeats.push_back({{.position = step * static_cast<float>(i)}});
  return repeats;
}

}  // namespace

void Palette::Add(std::string name, std::string text, Value where) {
  _entries.push_back({std::move(name), std::move(text), std::move(where)});
}

void Palette::Add(const Value& entries) {
  for (const auto& [name, value] : entries.Entries()) Add(name, value.Text(), value);
}

void Palette::Add(const Palette& fallback) {
  _entries.insert(_entries.end(), fallback._entries.begin(), fallback._entries.end());
}

bool Palette::ReadWord(Words& words, Paint& paint) const {
  if (words.Take("glow")) {
    paint.glow = words.NumberOr(1);
  } else if (words.Take("shine")) {
    paint.shine = words.NumberOr(1);
  } else if (words.Take("alpha")) {
    paint.color.a = words.Number();
  } else if (words.Take("fade")) {
    paint.fade = ReadColor(words).color;
  } else if (words.Take("smooth")) {
    paint.smooth = true;
  } else if (words.Take("tread")) {
    paint.tread = true;
  } else {
    // Overwrites the whole paint, so glow, shine and the like must come after the colour, on a
    // part's line and in an entry's text alike.
    paint = ReadColor(words);
    return true;
  }
  return false;
}

Paint Palette::ReadColor(Words& words) const {
  const std::string word = words.Word("a colour");
  const std::string name = word.substr(0, word.find_last_not_of("+-") + 1);
  const auto entry = std::ranges::find(_entries, name, &Entry::name);
  Paint paint;
  if (entry != _entries.end()) {
    Palette beneath = *this;  // Without the entry itself, so that "coat: coat-" darkens the coat that it replaces.
    // Each level down has one entry fewer, so names that lean on each other in a circle run out of
    // entries instead of recursing without end. `entry` points into this palette, not the copy,
    // and stays valid.
    beneath._entries.erase(beneath._entries.begin() + (entry - _entries.begin()));
    for (Words text(entry->text, entry->where); !text.Done();) beneath.ReadWord(text, paint);
  } else if (const std::optional<Color> color = ParseHexColor(name)) {
    paint.color = *color;
  } else {
    words.Fail("'" + word + "' is neither a colour nor a word that fits here");
  }
  for (const char step : word.substr(name.size())) {
    // The target borrows the paint's alpha, so shading leaves glass as clear as it was. A red of 1
    // goes to 1 - 0.9 * 0.22 = 0.802 with one "-", and to about 0.648 with two. The fade colour is
    // left alone.
    const Color toward = (step == '+' ? kTint : kShade).WithAlpha(paint.color.a);
    paint.color = Lerp(paint.color, toward, step == '+' ? kTintShare : kShadeShare);
  }
  return paint;
}

// A mirrored parent flips the child's x and its turns about y and z, so the reflection stays in
// the flag and out of the pose. Under kMirror a child at 0.3 1 0 lands at -0.3 1 0, and two
// mirrors cancel out.
PartPose PartPose::operator*(const PartPose& child) const {
  Pose inner = child.pose;
  if (mirrored) {
    inner.position.x = -inner.position.x;
    inner.rotation = {inner.rotation.w, inner.rotation.x, -inner.rotation.y, -inner.rotation.z};
  }
  return {pose * inner, mirrored != child.mirrored};
}

Mat4 PartPose::Matrix() const {
  Mat4 matrix = pose.Matrix();
  if (mirrored) matrix[0] = -matrix[0];
  return matrix;
}

bool ReadPoseWord(Words& words, Pose& pose) {
  if (words.Take("at")) {
    pose.position = {words.Number(), words.Number(), words.Number()};
  } else if (words.Take("turn")) {
    pose.rotation = FromEuler({words.Number(), words.Number(), words.Number()});
  } else if (words.Take("scale")) {
    pose.scale = words.Vector();
  } else {
    return false;
  }
  return true;
}

bool PartLayout::ReadWord(Words& words) {
  if (words.Take("mirror")) {
    Repeat({PartPose{}, kMirror});
  } else if (words.Take("around")) {
    Repeat(ReadAround(words));
  } else if (words.Take("row")) {
    Repeat(ReadRow(words));
  } else {
    return ReadPoseWord(words, _pose);
  }
  return true;
}

std::vector<PartPose> PartLayout::Copies() const {
  std::vector<PartPose> copies;
  for (const PartPose& copy : _copies) copies.push_back(PartPose{_pose} * copy);
  return copies;
}

// Fixes the pose so far into the copies and clears it, so the order of words matters: "at 1 0 0
// mirror" gives copies at x = 1 and x = -1, while "mirror at 1 0 0" puts both at x = 1.
void PartLayout::Repeat(const std::vector<PartPose>& repeats) {
  const std::vector<PartPose> copies = Copies();
  _copies.clear();
  _pose = {};
  for (const PartPose& repeat : repeats) {
    for (const PartPose& copy : copies) _copies.push_back(repeat * copy);
  }
}

void ReadPart(Words& words, const Palette& palette, const PartPose& frame, MeshBuilder& builder) {
  const bool rod = words.Take("rod");
  const FormMaker make = rod ? ReadRod(words) : ReadShape(words);
  Paint paint;
  if (!palette.ReadWord(words, paint)) words.Fail("a part's colour comes right after its figures");
  Cut cut;
  Pose lie;
  PartLayout layout;
  while (!words.Done()) {
    if (words.Take("along")) {
      lie.rotation = RotationBetween(kUp, ReadAxis(words));
    } else if (!ReadCutWord(words, cut) && !layout.ReadWord(words) && palette.ReadWord(words, paint)) {
      words.Fail("a part has one colour; a second follows 'fade'");
    }
  }
  Form form = make(cut);
  if (!rod) form.Taper(cut.taper);
  for (const PartPose& copy : layout.Copies()) {
    // Works from the right: the shape is laid along its axis, then placed as a copy, then set in
    // the frame.
    builder.Add(form, paint, frame.Matrix() * copy.Matrix() * lie.Matrix());
  }
}

}  // namespace tt
