#pragma once

// Where a map's props stand. A prop is named by its file in models/props/, and is built facing +z.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/map_layout.h"
#include "battle/scenery/landscape.h"
#include "engine/random.h"

namespace tt {

class Resources;

/// A prop's model as one mesh, kept by the resources.
struct PropMesh {
  static PropMesh Load(Resources& resources, const std::string& path);

  std::shared_ptr<const Mesh> mesh;
  /// Of a circle round its origin that holds most of it.
  float radius = 0;
  float height = 0;
};
void Read(const Value& value, const PropMesh*& prop);

/// Props placed by hand: one `at` a point, or `count` from there `to` another.
struct PropRow {
  const PropMesh* model = nullptr;
  Vec3 at{0};
  Vec3 to{0};
  int count = 1;
  /// 0 faces the camera.
  float yaw = 0;
  float scale = 1;
  /// The height of its origin, if it is not to stand on the ground.
  std::optional<float> y;
  /// Again on the other side of the board.
  bool mirror = false;
};
void Read(const Value& value, PropRow& row);

/// Props strewn round the board, in `count` clumps of up to `clump` each.
struct PropScatter {
  const PropMesh* model = nullptr;
  int count = 1;
  int clump = 1;
  Vec2 scale{0.8f, 1.2f};
  /// On the ponds, in place of the land.
  bool afloat = false;
};
void Read(const Value& value, PropScatter& scatter);

/// A small prop on the board itself, which each place that suits it gets by `chance`.
struct Garnish {
  enum class Place { Floor, WallFace, Strip };

  const PropMesh* model = nullptr;
  Place on = Place::Floor;
  float chance = 0;
};
void Read(const Value& value, Garnish& garnish);

struct PlacedProp {
  const PropMesh* model;
  Pose pose;
};

/// Sets out the rows, and then strews the rest wherever there is room and no cell would be hidden.
std::vector<PlacedProp> PlaceProps(const std::vector<PropRow>& rows, const std::vector<PropScatter>& scatters,
                                   const Landscape& land, const Soil& soil, RandomStream dice);
std::vector<PlacedProp> PlaceGarnish(const std::vector<Garnish>& garnishes, const MapLayout& layout, RandomStream dice);

}  // namespace tt
