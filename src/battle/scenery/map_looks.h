#pragma once

#include <vector>

#include "battle/scenery/props.h"
#include "engine/behaviour.h"

namespace tt {

struct NodePlan;
struct Subject;

/// Builds all that is seen of a map, the same each time. A theme's template gives the
/// materials, the map's template the rest; nothing here has any bearing on play.
class MapLooks final : public Behaviour {
  TT_BEHAVIOUR(MapLooks, Behaviour);

 public:
  /// The place that an environment's plan describes, for a picture of it.
  static Subject Portray(const NodePlan& environment);

 private:
  struct Terrain;

  void OnCreate() override;
  /// The terrain is kept only while it shows, because the pool keeps every map that has been played.
  void OnEnable() override;
  void OnDisable() override;
  [[nodiscard]] Terrain BuildTerrain() const;
  [[nodiscard]] std::vector<PlacedProp> Props() const;
  [[nodiscard]] std::vector<PlacedProp> Garnishes() const;

  Theme _theme;
  std::vector<PropScatter> _scatter;
  std::vector<Garnish> _garnish;

  MapLayout _layout;
  Landscape _landscape;
  std::vector<PropRow> _props;
  /// Another seed lays other stones and strews the props elsewhere.
  int _seed = 1;

  Node* _boardNode = nullptr;
  Node* _groundNode = nullptr;
  Node* _propsNode = nullptr;
  Node* _garnishNode = nullptr;
};

}  // namespace tt
