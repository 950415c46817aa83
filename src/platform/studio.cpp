/*
 * Draws a still picture of a subject when a path matches a rule. DrawPicture turns the path into a
 * subject, Frame aims and crops an eye to the points in focus, and Draw paints with the
 * ScenePainter it is given and reads the pixels back. The first rule that yields a subject
 * decides, so the order of the rules matters. Where there is nothing to draw, or the content is
 * faulty, the result is empty.
 */
#include "platform/studio.h"

#include <glm/common.hpp>

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/mesh.h"
#include "engine/resources.h"
#include "platform/bitmaps.h"
#include "platform/scene_painter.h"

namespace tt {
namespace {

constexpr std::string_view kRulesPath = "Textures/drawn";
constexpr float kDistanceInRadii = 5;
constexpr float kOutlineShare = 0.014f;  // of the longer side
constexpr Color kOutlineColor{0.16f, 0.1f, 0.07f, 1};

/// The points that the picture has to hold.
std::vector<Vec3> FocusPoints(const Subject& subject) {
  std::vector<Vec3> points;
  for (const auto& mesh : subject.meshes) {
    for (const Vertex& vertex : mesh->vertices) {
      const Vec3 point = vertex.position;
      if (!subject.focus || subject.focus->Overlaps({point, point})) points.push_back(point);
    }
  }
  return points;
}

Bounds Enclose(const std::vector<Vec3>& points) {
  // Needs at least one point; Draw returns early when there is none.
  Bounds box{points.front(), points.front()};
  for (const Vec3& point : points) box.Include(point);
  return box;
}

/// Looks at the points as the rule says, and then crops the view to them.
Eye Frame(std::vector<Vec3> points, const PictureRule& rule) {
  const Bounds box = Enclose(points);
  const float distance = kDistanceInRadii * std::max(Distance(box.min, box.max) / 2, 0.01f);
  Eye eye;
  eye.pose.rotation = FromEuler({rule.pitch, -rule.yaw, 0});
  eye.pose.position = (box.min + box.max) / 2.f + eye.pose.rotation * kBack * distance;
  // The box lies between about 4 and 6 radii away, within clips at 1.25 and 15.
  const Lens lens{.nearClip = distance / 4, .farClip = distance * 3, .aspect = rule.aspect};
  const Mat4 uncropped = lens.Projection() * ViewMatrix(eye.pose);

  for (Vec3& point : points) {
    const Vec4 clip = uncropped * Vec4(point, 1);
    point = {clip.x / clip.w, clip.y / clip.w, 0};
  }
  const Bounds seen = Enclose(points);
  const Vec3 middle = (seen.min + seen.max) / 2.f;
  // The lower limit keeps a single point from causing a division by 0 below.
  float reach = std::max({seen.max.x - middle.x, seen.max.y - middle.y, kSamePointDistance});
  // A circle has to hold the corners too: a point 0.6 across and 0.8 up from the middle needs a
  // reach of 1, not 0.8.
  if (rule.round) {
    for (const Vec3& point : points) reach = std::max(reach, Distance(point, middle));
  }
  const float zoom = rule.fill / reach;
  // Scales and shifts after the projection, so cropping does not change the perspective. With a
  // fill of 0.9 and a reach of 0.3 the zoom is 3.
  eye.viewProjection = Pose{-middle * zoom, kUnturned, {zoom, zoom, 1}}.Matrix() * uncropped;
  if (rule.cutOut) eye.clearColor = Color{0, 0, 0, 0};
  return eye;
}

/// A cut-out is lit from over the viewer's left shoulder, and more brightly than the board.
Daylight StudioLight(const PictureRule& rule, const Bounds& box) {
  // Frame turns the eye by -rule.yaw as well, so the light keeps its side of the picture whatever
  // the rule.
  Daylight light{.pitch = 40,
                 .yaw = 35 - rule.yaw,
                 .sun = {0.55f, 0.49f, 0.38f},
                 .sky = {0.7f, 0.73f, 0.82f},
                 .bounce = {0.66f, 0.6f, 0.58f}};
  // Reaches past the box corner farthest from the origin: for (-1, 0, -2) to (2, 1, 1) that is the
  // length of (2, 1, 2), which is 3, plus 1.
  light.shadowReach = Vec2(Length(glm::max(-box.min, box.max)) + 1);
  return light;
}

std::optional<Bitmap> Draw(ScenePainter& painter, const Subject& subject, const PictureRule& rule, float side) {
  const std::vector<Vec3> points = FocusPoints(subject);
  if (points.empty()) return std::nullopt;
  const Material plain;
  DrawList list;
  list.daylight = rule.cutOut ? StudioLight(rule, Enclose(points)) : subject.daylight;
  for (const auto& mesh : subject.meshes)
    list.meshes.push_back({.mesh = mesh, .placements = {Mat4(1)}, .material = &plain, .figure = rule.cutOut});

  const SavedGlState saved;
  // The longer side gets the full length: at 300, an aspect of 1.5 gives 300 by 200, and 0.5 gives
  // 150 by 300.
  const int width = RoundToInt(side * std::min(rule.aspect, 1.f));
  const int height = RoundToInt(side / std::max(rule.aspect, 1.f));
  const Film film(width, height);
  painter.Paint(list, {}, Frame(points, rule), ScenePainter::Shadows::Cast, film);
  // Paint leaves the film's picture bound, ready to be read.
  Bitmap bitmap = ReadPixels(width, height);
  if (rule.cutOut) Outline(bitmap, side * kOutlineShare, kOutlineColor);
  return bitmap;
}

}  // namespace

PictureRules PictureRules::Load(Resources& resources, const std::string& path) {
  PictureRules loaded;
  const Value document = resources.Document(path);
  for (const Value& value : document.Items()) {
    value.AllowKeys({"prefix", "from", "kind", "yaw", "pitch", "aspect", "fill", "round", "cutOut"});
    PictureRule rule{value.Require("prefix").Text(), value.Require("from").Text()};
    rule.kind = SubjectKind::Find(value["kind"].Or<std::string>("model"));
    if (rule.kind == nullptr) value["kind"].Fail("there is no such kind of subject");
    value.Take("yaw", rule.yaw);
    value.Take("pitch", rule.pitch);
    value.Take("aspect", rule.aspect);
    value.Take("fill", rule.fill);
    value.Take("round", rule.round);
    value.Take("cutOut", rule.cutOut);
    loaded.rules.push_back(std::move(rule));
  }
  return loaded;
}

std::optional<Bitmap> DrawPicture(ScenePainter& painter, std::string_view path, float side) {
  try {
    for (const PictureRule& rule : Assets().Get<PictureRules>(kRulesPath).rules) {
      if (!path.starts_with(rule.prefix)) continue;
      // The prefix is swapped for rule.from. A kind may find nothing, and then later rules get
      // their turn; once there is a subject, Draw's answer stands, even an empty one.
      const std::optional<Subject> subject = rule.kind(rule.from + std::string(path.substr(rule.prefix.size())));
      if (subject) return Draw(painter, *subject, rule, side);
    }
  } catch (const ContentError& error) {
    LogError("{}", error.what());  // A broken model costs its picture, not the game.
  }
  return std::nullopt;
}

}  // namespace tt
