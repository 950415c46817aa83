#pragma once

#include "core/card_data.h"
#include "support/battle_test.h"
#include "units/hp.h"

namespace tt {

enum ArchaeologistId { kScout = 51, kSurveyor, kDemolisher, kTorchbearer, kMechanic, kForeman };

/// A battle with things that only stand there and take damage.
class SquadTest : public BattleTest {
 protected:
  static constexpr int kDummyHP = 10000;

  static HP& Dummy(Vec3 cell) { return Standing("extends: bases/Monster\nbehaviours: {CardObjHP: {}}", cell); }
  /// It has a body, but closes no cell to routes.
  static HP& Crate(Vec3 cell) { return Standing("extends: bases/BlockingCard", cell); }
  static int Loss(const HP& hp) { return hp.MaxHP() - hp.NowHP(); }

 private:
  static HP& Standing(std::string yaml, Vec3 cell) {
    constexpr int kCard = 3;
    CardData::SetCardData(kCard, MyConst::CardData_HP, kDummyHP);
    Node& unit = Make(std::move(yaml));
    unit.SetPosition(cell);
    unit.Send(MyConst::ActionBegin, kCard);
    return *unit.Get<HP>();
  }
};

}  // namespace tt
