/*
 * Turns the flat views of a draw list into quads for one eye. Advance must run first with the same
 * list: it records where the live trails are, and AddTrail looks them up with a call that throws
 * for one not recorded. AddQuads then gets texture, colour and order from Blank, and hands that
 * quad to the function for the kind of view, which fills in the corners. Lines and trails both
 * become joints for AddBand.
 */
#include "platform/flat_quads.h"

#include "engine/camera.h"
#include "engine/node.h"
#include "platform/pictures.h"

namespace tt {
namespace {

constexpr Vec2 kSpritePixels{256};
constexpr float kProjectionLift = 0.02f;  // keeps a projection clear of the surface that it falls on
/// How much nearer than its unit a side ring is taken to be, so that it comes after the effects round that unit.
constexpr float kSideLead = 1.5f;

/// A point of a band, with the band's look there.
struct Joint {
  Vec3 position;
  float width;
  Color color;
};

// Makes one quad for each pair of neighbouring joints, its width turned square to the line of
// sight. Both quads at a joint use the same side vector, so they meet without a gap. Fewer than
// two joints give nothing.
void AddBand(std::span<const Joint> joints, const Quad& blank, const Eye& eye, std::vector<Quad>& quads) {
  const auto sideAt = [&](std::size_t i) {
    const Vec3 along = joints[std::min(i + 1, joints.size() - 1)].position - joints[i > 0 ? i - 1 : 0].position;
    return Normalized(Cross(Normalized(along), Normalized(eye.pose.position - joints[i].position))) *
           (joints[i].width / 2);
  };
  for (std::size_t i = 0; i + 1 < joints.size(); ++i) {
    const Joint& from = joints[i];
    const Joint& to = joints[i + 1];
    Quad& quad = quads.emplace_back(blank);
    quad.corners = {from.position - sideAt(i), from.position + sideAt(i), to.position - sideAt(i + 1),
                    to.position + sideAt(i + 1)};
    quad.topColor = blank.topColor * from.color;
    quad.bottomColor = blank.topColor * to.color;
    quad.endless = true;
  }
}

void AddLine(const Line& line, const Quad& blank, const Eye& eye, std::vector<Quad>& quads) {
  std::vector<Joint> joints;
  for (const Vec3& point : line.Points()) {
    // Points count by number, not by distance: the third of five is at 2 / 4, halfway through the
    // width and colour.
    const float along = Fraction(static_cast<float>(joints.size()), static_cast<float>(line.Points().size() - 1));
    joints.push_back({point, line._width.At(along), line._color.At(along)});
  }
  AddBand(joints, blank, eye, quads);
}

// On the ground, height replaces nearness as the rank. A quad that is to be on top keeps that
// order.
void LayOnGround(Quad& quad) {
  if (quad.order == Quad::Order::Air) quad.order = Quad::Order::Ground;
  quad.rank = quad.corners[0].y;
}

Quad SpriteQuad(const Sprite& sprite, Quad quad, const Eye& eye) {
  const Pose& pose = sprite.node().WorldPose();
  const bool lying = sprite._facing == Facing::Ground;
  const Quat turn = sprite._facing == Facing::Camera ? eye.pose.rotation : pose.rotation;
  // A lying sprite spreads along the forward axis, so its second half takes the z scale: a size of
  // 2 by 4 at scale (1, 1, 3) gives halves of 1 and 6, but 1 and 2 when upright.
  const Vec2 half = sprite._size * Vec2(pose.scale.x, lying ? pose.scale.z : pose.scale.y) / 2.f;
  quad.Span(pose.Apply(sprite._offset), TurnedAxis(turn, kRight) * half.x,
            TurnedAxis(turn, lying ? kForward : kUp) * half.y);
  quad.topColor = quad.bottomColor = quad.topColor * sprite._color;
  // A side ring is drawn among the effects in the air, just after those of its own unit, rather than with the rest of
  // the ground beneath them.
  if (sprite._side) {
    quad.rank += kSideLead;
  } else if (lying) {
    LayOnGround(quad);
  }
  return quad;
}

Quad ProjectedQuad(const Projector& projector, Quad quad) {
  const Node& node = projector.node();
  const Vec3 ahead = node.Forward() * (projector._reach - kProjectionLift);
  // With a camera on the same node the quad takes its corners from the camera's viewport, the top
  // pair first; otherwise the projector's own size sets them.
  if (const Camera* camera = node.Get<Camera>()) {
    constexpr std::array<Vec2, 4> kCorners{Vec2(0, 1), {1, 1}, {0, 0}, {1, 0}};
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
      quad.corners[i] = camera->ViewportPointToRay(kCorners[i]).At(-camera->_nearClip) + ahead;
    }
  } else {
    quad.Span(node.Position() + ahead, node.Right() * (projector._size.x / 2), node.Up() * (projector._size.y / 2));
  }
  LayOnGround(quad);
  return quad;
}

}  // namespace

void FlatQuads::Advance(const DrawList& list) {
  decltype(_trails) live;
  for (const FlatView* view : list.flats) {
    const auto* trail = dynamic_cast<const Trail*>(view);
    if (trail == nullptr) continue;
    // Trails that are not moved across here are dropped with the old map at the end; a new one
    // starts out empty.
    std::deque<Footprint>& prints = live[trail->Current().id] = std::move(_trails[trail->Current().id]);
    const Vec3 position = trail->node().Position();
    // A print is added only on movement, and one past its time is kept for the tail: with a trail
    // time of 1 and ages of 0.2, 0.9, 1.3 and 1.6, the last goes and 1.3 stays.
    if (prints.empty() || !SamePoint(prints.front().position, position)) prints.push_front({position, list.time});
    while (prints.size() > 1 && list.time - prints[prints.size() - 2].time > trail->_time) prints.pop_back();
  }
  _trails = std::move(live);
}

void FlatQuads::AddQuads(const DrawList& list, const Eye& eye, std::vector<Quad>& quads) const {
  for (const FlatView* view : list.flats) {
    std::optional<Quad> blank = eye.layers.Has(view->node().GetLayer()) ? Blank(*view) : std::nullopt;
    if (!blank) continue;
    // Nearer views get the greater rank.
    blank->rank = -Distance(eye.pose.position, view->node().Position());
    if (const auto* sprite = dynamic_cast<const Sprite*>(view)) {
      quads.push_back(SpriteQuad(*sprite, *blank, eye));
    } else if (const auto* line = dynamic_cast<const Line*>(view)) {
      AddLine(*line, *blank, eye, quads);
    } else if (const auto* trail = dynamic_cast<const Trail*>(view)) {
      AddTrail(*trail, *blank, list.time, eye, quads);
    } else if (const auto* projector = dynamic_cast<const Projector*>(view)) {
      quads.push_back(ProjectedQuad(*projector, *blank));
    }
  }
}

std::optional<Quad> FlatQuads::Blank(const FlatView& view) const {
  const Material& material = view.GetMaterial();
  const float strength = material.Get(MaterialKey::Brightness, 1.f) * material.Get(MaterialKey::Highlight, 1.f);
  Quad quad{.glow = view._glow, .stamp = view._shape, .order = view._onTop ? Quad::Order::OnTop : Quad::Order::Air};
  Color color = material.Tint() * Color{strength, strength, strength, 1};
  // A shadow keeps only the alpha of its tint, and needs its filmed texture. A material that names
  // no texture still gives a quad, but a named picture that cannot be found gives none.
  if (material.shading == Shading::Shadow) {
    const auto filmed = material.Get<std::shared_ptr<RenderTexture>>(MaterialKey::ShadowTex);
    quad.texture = filmed ? _pictures.Find(*filmed) : nullptr;
    color = {0, 0, 0, color.a};
    if (quad.texture == nullptr) return std::nullopt;
  } else if (!material.texture.empty()) {
    quad.texture = _pictures.Find(material.texture, kSpritePixels);
    if (quad.texture == nullptr) return std::nullopt;
  }
  quad.topColor = quad.bottomColor = color;
  return quad;
}

void FlatQuads::AddTrail(const Trail& trail, const Quad& blank, double now, const Eye& eye,
                         std::vector<Quad>& quads) const {
  std::vector<Joint> joints;
  float lastAge = 0;
  for (const Footprint& print : _trails.at(trail.Current().id)) {
    const float age = Fraction(static_cast<float>(now - print.time), trail._time);
    // The last print may be past its time: the tail then ends on the way to it.
    const bool spent = age > 1 && !joints.empty();
    // With ages of 0.9 and 1.3 the tail ends (1 - 0.9) / 0.4, a quarter, of the way to the old
    // print.
    const Vec3 position =
        spent ? Lerp(joints.back().position, print.position, Fraction(1 - lastAge, age - lastAge)) : print.position;
    const Color color = trail._color.At(age);
    // The square keeps a trail strong until late: at half its time 0.75 of the alpha is left, and
    // at the end none.
    joints.push_back({position, trail._width.At(age), color.WithAlpha(color.a * Clamp01(1 - age * age))});
    lastAge = age;
  }
  AddBand(joints, blank, eye, quads);
}

}  // namespace tt
