#pragma once

#include <fmt/core.h>

#include <string_view>

#include "battle/placeable_card.h"
#include "core/object_pool.h"
#include "support/battle_test.h"
#include "units/hp.h"
#include "units/move_object.h"

namespace tt {

/// A battle with things for monsters to go for that do not fight back.
class BrainTest : public BattleTest {
 protected:
  /// Stands in the squad's list, and has an archaeologist's body and hit points.
  static Node& AddQuarry(Vec3 cell) {
    Node& quarry = Make("{extends: bases/Unit, behaviours: {CardObjHP: {}}}");
    quarry.SetPosition(cell);
    quarry.Send(MyConst::ActionBegin, 51);
    Env()._SoberArchaeologists.push_back(&quarry);
    return quarry;
  }

  /// An obstructing card that does nothing.
  static Node& AddBarricade(Vec3 cell) {
    Node& object = *ObjectPool::Spawn("PlainBarricade", "CardObject/");
    object.SetPosition(cell);
    PlaceableCard& card = *object.Get<PlaceableCard>();
    card.SetPosBegin(kBarricadeId);
    card.SetCardPosFinish();
    card.SetCardFinish();
    return object;
  }

  static bool IsHurt(const Node& unit) { return unit.Get<HP>()->Damaged(); }
  static bool Rests(const Node& unit) { return !unit.Get<MoveObject>()->Moving(); }

  static constexpr int kBarricadeId = 1;

 private:
  ProvidedAsset _barricade{"CardObject/PlainBarricade.yaml", "extends: bases/BlockingCard"};
};

}  // namespace tt
