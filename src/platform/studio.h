#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/subject.h"
#include "platform/gl.h"

namespace tt {

class Resources;
class ScenePainter;

/// How the pictures under one path are drawn; the keys of Textures/drawn.yaml are the names of these fields.
struct PictureRule {
  /// The rest of a picture's path, added to `from`, is the path of its subject.
  std::string prefix;
  std::string from;
  SubjectKind::Make kind = nullptr;
  /// Degrees: how far the subject is turned (180 faces the viewer), and how steeply it is looked down on.
  float yaw = 205;
  float pitch = 20;
  /// Width over height.
  float aspect = 1;
  /// How much of the picture the subject's focus fills; with `round`, of the circle within it.
  float fill = 0.92f;
  bool round = false;
  /// A cut-out with a dark rim, or else the subject in front of its own backdrop.
  bool cutOut = true;
};

struct PictureRules {
  static PictureRules Load(Resources& resources, const std::string& path);

  std::vector<PictureRule> rules;
};

/// Draws the picture that the first fitting rule describes, `side` pixels along its longer side. Gives nothing when
/// no rule fits or its subject is missing.
std::optional<Bitmap> DrawPicture(ScenePainter& painter, std::string_view path, float side);

}  // namespace tt
