#pragma once

#include "engine/behaviour.h"
#include "engine/content.h"

namespace tt {

/// The light of a place. Its keys in a content file are the names of these fields, and each is optional.
/// A sunlit floor shows its own colour times about `sky` + 0.8 × `sun`, and a shadow times `sky`.
struct Daylight {
  /// The way the sun shines: degrees below the horizon, and the yaw that it shines toward.
  float pitch = 49;
  float yaw = 66;
  Color sun{0.55f, 0.48f, 0.3f};
  /// The fill from above, and the light that the ground throws back up.
  Color sky{0.63f, 0.64f, 0.8f};
  Color bounce{0.68f, 0.58f, 0.52f};
  /// The bright edge that sets models off from the ground.
  Color rim{0.34f, 0.33f, 0.30f};
  /// Lights models from the viewer's side where the sun does not, so that their faces show.
  Color front{0, 0, 0};
  /// What shows behind everything, at the top of the picture and at its foot.
  Color backdropTop{0.45f, 0.68f, 0.86f};
  Color backdropBottom{0.93f, 0.85f, 0.70f};
  /// How much the picture darkens toward its corners, from 0 to 1.
  float vignette = 0.22f;
  /// Shadows fall within this far of the origin along x and z. The smaller it is, the sharper they are.
  Vec2 shadowReach{30, 24};
};
void Read(const Value& value, Daylight& daylight);

/// Lights the scene. Of several that are live, the last in the tree holds; with none, it is a fine afternoon.
class Lighting final : public Behaviour {
  TT_BEHAVIOUR(Lighting, Behaviour);

 public:
  Daylight _daylight;
};

}  // namespace tt
