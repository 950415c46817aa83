/*
 * Gives the card tests their ids, a target that records what is done to it, and helpers to set up
 * a scene. `Stand` builds the target from a template that names `Scarecrow` and `ScarecrowLegs`,
 * and tests then read its counters. `AddBystander` adds a squad member who does not fight.
 */
#pragma once

#include "squad/arc_attack.h"
#include "support/battle_test.h"
#include "units/hp.h"
#include "units/land_move.h"

namespace tt {

// The values are table ids and count upward from each number given, so a name put in between
// shifts those after it.
enum CardId {
  kFieldCannon = 1,
  kSentryGun,
  kBarricade,
  kSoulLock,
  kMortar,
  kFrostMine,
  kFirstAid,
  kSpade,
  kFrostTurret,
  kGlueTurret,
  kMarksman,
  kMissileTurret,
  kScatterTurret,
  kGrapeshot,
  kSunLens,
  kBombRoller,
  kSkyRocket,
  kRicochet,
  kFlameTrap,
  kLightningTower,
  kNetGun,
  kRocketRail,
  kTripodGun,
  kDynamite,
  kPowderKegs,
  kIronTonic,
  kGlueStrike,
  kShieldDome,
  kAidStation,
  kRepairBeam,
  kSurveyor = 52,
  kEnergyDrink = 61,
  kDrone,
  kAirRaid,
  kFireZone,
  kRepairKit,
  kIceStrike,
  kRocketWalker = 127,
};

/// Legs that have a speed to be slowed, and never use it.
class ScarecrowLegs final : public LandMove {
  TT_BEHAVIOUR(ScarecrowLegs, LandMove);

 public:
  using LandMove::BeginMoving;
};

/// An enemy that stands still, never dies, and keeps count of what is done to it.
class Scarecrow final : public HP {
  TT_BEHAVIOUR(Scarecrow, HP);

 public:
  // Harm arrives as a negative change: −30 adds 30 to `damage`. The base is not called, so the hit
  // points stay as they are.
  void ChangeHP(int change, MyConst::AttackType type) override {
    ++hits;
    damage -= change;
    lastType = type;
  }
  // `Stand` sets a speed of 1, so anything below it is a slowdown.
  [[nodiscard]] bool IsSlowed() const { return node().Get<MoveObject>()->MoveSpeed() < 1; }
  // Asks the weapon, which is why the template in `Stand` has one.
  [[nodiscard]] bool IsFrozen() const { return node().Get<Attack>()->IsFrozen(); }

  int hits = 0;
  int damage = 0;
  MyConst::AttackType lastType = MyConst::AttackType::Normal;
};

class CardTest : public BattleTest {
 protected:
  static Scarecrow& Stand(Vec3 cell) {
    Node& node = Make(R"(
      behaviours:
        Body: {_shape: capsule, _center: [0, 0.95, 0], _size: [1.1, 1.7, 1.1]}
        Scarecrow:
        Animator:
        ScarecrowLegs:
        Weapon_13:
    )");
    Env().Enlist(node, MyConst::TagEnemy);
    node.SetPosition(cell);
    node.Get<ScarecrowLegs>()->BeginMoving(1);
    return *node.Get<Scarecrow>();
  }
  /// An archaeologist who holds fire.
  static HP& AddBystander(Vec3 cell, int id = kSurveyor) {
    Node& archaeologist = AddArchaeologist(id, cell);
    archaeologist.Get<ArcAttack>()->Stupor();
    return *archaeologist.Get<HP>();
  }
  // Passes the difference: from 100 down to 71 is a change of −29.
  static void Wound(HP& unit, int left) { unit.ChangeHP(left - unit.NowHP(), MyConst::AttackType::Normal); }
  static int DamageOf(int id) { return *CardValues::Own(id).Int(MyConst::CardData_Damage); }
};

}  // namespace tt
