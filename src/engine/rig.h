#pragma once

#include <functional>
#include <vector>

#include "engine/clip.h"
#include "engine/message.h"

namespace tt {

class Resources;

/// A message that a clip sends to its unit at a given moment.
struct ClipEvent {
  float time = 0;
  Name message;
  MessageArg arg;
};

/// What a model does while one parameter of its animator is on. Layers play at once, each on its own clock; where
/// two move the same channel of a bone, the later one shows.
struct RigLayer {
  Name parameter;
  Clip clip;
  float speed = 1;
  /// Where in the clip it begins, in seconds.
  float start = 0;
  /// It plays whatever the parameters say.
  bool always = false;
  /// In order of time.
  std::vector<ClipEvent> events;
};

/// The layers that the keys `rig`, `clips` and `play` of a model's files describe, given from its base to itself.
/// `findBone` gives -1 for a node that the model lacks; a shared clip then goes without that track.
std::vector<RigLayer> ReadRig(Resources& resources, const std::vector<Value>& files,
                              const std::function<int(Name)>& findBone);

}  // namespace tt
