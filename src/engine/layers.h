#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/content.h"
#include "engine/name.h"

namespace tt {

/// What kind of thing a node is, for queries and cameras.
enum class Layer : std::uint8_t {
  Default = 0,
  UI = 5,
  Env = 8,
  Forbid = 9,
  Plane = 10,
  CardObj = 11,
  FriendlyBody = 12,
  EnemyBody = 13,
  Reward = 14,
  Defense = 15,
  AssistBall = 16,
  BGEnv = 17,
  HollowEnv = 18,
};
void Read(const Value& value, Layer& layer);

/// A set of layers.
class LayerSet {
 public:
  constexpr LayerSet() = default;
  constexpr LayerSet(Layer layer) : _bits(1u << static_cast<int>(layer)) {}  // NOLINT(google-explicit-constructor)
  constexpr LayerSet(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) _bits |= LayerSet(layer)._bits;
  }
  static constexpr LayerSet All() { return FromBits(~0u); }

  [[nodiscard]] constexpr bool Has(Layer layer) const { return (_bits & LayerSet(layer)._bits) != 0; }
  [[nodiscard]] constexpr std::uint32_t Bits() const { return _bits; }
  constexpr LayerSet operator|(LayerSet other) const { return FromBits(_bits | other._bits); }
  constexpr LayerSet operator&(LayerSet other) const { return FromBits(_bits & other._bits); }
  bool operator==(const LayerSet&) const = default;

 private:
  static constexpr LayerSet FromBits(std::uint32_t bits) {
    LayerSet set;
    set._bits = bits;
    return set;
  }

  std::uint32_t _bits = 0;
};
/// A list of layer names.
void Read(const Value& value, LayerSet& layers);

/// The tags of the terrain's bodies, from which the route service reads the board.
namespace TerrainTag {
inline const Name Plane{"Plane"};
inline const Name Wall{"Wall"};
inline const Name Stair{"Stair"};
inline const Name Slide{"Slide"};
inline const Name Forbid{"Forbid"};
inline const Name AirPlane{"AirPlane"};
inline const Name AerialLadder{"AerialLadder"};
}  // namespace TerrainTag

}  // namespace tt
