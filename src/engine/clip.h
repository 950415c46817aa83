#pragma once

#include <cstdint>
#include <vector>

#include "engine/content.h"
#include "engine/math.h"
#include "engine/name.h"

namespace tt {

/// What a track changes. A move is along the parent's axes, a turn about the node's own.
enum class Channel : std::uint8_t { Move, Turn, Scale };

/// How far a node stands from its rest pose. All zero is at rest, for the scale too.
struct Offset {
  Vec3 channels[3] = {kZero, kZero, kZero};

  Vec3& operator[](Channel channel) { return channels[static_cast<int>(channel)]; }
  const Vec3& operator[](Channel channel) const { return channels[static_cast<int>(channel)]; }
  [[nodiscard]] Pose From(const Pose& rest) const;
};

/// A motion that repeats: to and fro, bouncing off zero, or round and round.
struct Wave {
  enum class Kind : std::uint8_t { Sine, Hop, Spin };

  Kind kind = Kind::Sine;
  Vec3 size{0};
  /// In seconds, and in periods.
  float period = 1;
  float phase = 0;

  [[nodiscard]] Vec3 At(double time) const;
};

/// One channel of one node over time: keys that are eased between, with a wave on top.
struct Track {
  struct Key {
    float time;
    Vec3 value;
  };

  Name node;
  /// The node's place in whatever the clip was fitted to.
  int bone = 0;
  Channel channel = Channel::Turn;
  std::vector<Key> keys;
  /// The value of a track that has no keys.
  Vec3 constant{0};
  Wave wave;

  [[nodiscard]] Vec3 At(float time) const;
  /// Multiplies its values, axis by axis.
  void Amplify(Vec3 factor);
  /// The same motion, made by the other side of the body.
  [[nodiscard]] Track Mirrored() const;
};

/// A piece of animation. docs/models.md describes how one is written.
struct Clip {
  /// In seconds: its length, the moment at which its blow lands or its shot leaves, and how long it takes to fade.
  float length = 1;
  float hit = 0;
  float blend = 0.12f;
  /// It stays at its last keys, where another would start over.
  bool hold = false;
  /// It also stills the nodes for which it has no track.
  bool whole = false;
  std::vector<Track> tracks;

  /// Blends it over `offsets`, which has an entry for each bone. Before its first key and after its last, a track
  /// eases from and to what is there already.
  void Apply(float time, float weight, std::vector<Offset>& offsets) const;
};
/// What `value` does not name stays as it is in `clip`.
void Read(const Value& value, Clip& clip);

/// "ArmL" for "ArmR" and the reverse; any other name as it is.
Name OtherSide(Name node);

}  // namespace tt
