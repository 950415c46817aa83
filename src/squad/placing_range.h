#pragma once

#include <vector>

#include "battle/squad_contracts.h"
#include "core/reusable_object.h"
#include "engine/node.h"
#include "engine/template.h"

namespace tt {

class Sprite;

/// One cell of a placing range: a square on the floor or on a wall top, and a small one on a slab over the floor.
class ArcAreaGrid final : public Behaviour {
  TT_BEHAVIOUR(ArcAreaGrid, Behaviour);

 public:
  /// Shows whichever squares the terrain under it calls for.
  void SetPlacePos();
  void GridsDisappear();
  /// Turns red if it lies over `cell`.
  void UnPlaceArea(Vec3 cell);

 private:
  void Show(Sprite& square, float height, Vec2 size) const;
  void ShowOnSlab(const Node& slab) const;

  Sprite* _spiteRender = nullptr;
  Sprite* _SmallTiles = nullptr;
  Color _orColor;
  Color _RadColor;
};

/// The squares round a standing archaeologist on which cards may go. They only show it: placement has its own rules.
class ArcPlaneArea final : public ReusableObject, public PlacingRange {
  TT_BEHAVIOUR(ArcPlaneArea, ReusableObject);

 public:
  /// Lays it round a cell. Beside a ramp, where nothing may block, the squares are red.
  void SetPos(Vec3 centre);
  void GridsDisappear();

  [[nodiscard]] bool CanPlace() const override { return _canPlace; }
  [[nodiscard]] int ArcId() const override { return _arcId; }
  [[nodiscard]] Vec3 Centre() const override { return node().Position(); }

  void OnCreate() override;
  void OnUnspawn() override { GridsDisappear(); }

 private:
  int _arcId = 0;
  TemplateRef _grid;

  std::vector<ArcAreaGrid*> AreaGrids;
  bool _canPlace = false;
};

}  // namespace tt
