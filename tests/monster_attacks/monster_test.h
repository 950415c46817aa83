#pragma once

#include <algorithm>
#include <string>

#include "battle/placeable_card.h"
#include "core/card_data.h"
#include "core/object_pool.h"
#include "support/battle_test.h"
#include "units/attack.h"
#include "units/harm.h"
#include "units/hp.h"
#include "units/move_object.h"

namespace tt {

/// A battle among monsters, which are named as their templates are.
class MonsterTest : public BattleTest {
 protected:
  static constexpr int kPlenty = 1'000'000;

  static int Id(std::string_view name) {
    int id = CardData::kFirstMonsterId;
    while (id < CardData::kLastMonsterId && CardData::EnglishName(id) != name) ++id;
    EXPECT_EQ(CardData::EnglishName(id), name);
    return id;
  }
  /// A column of the monster's card, at the level's rating.
  static int Rated(std::string_view name, int column) {
    return CardValues::Rated(Id(name), Env().MonsterRating()).Int(column).value();
  }

  /// An archaeologist who hurts nobody, and whom nothing knocks out.
  static Node& AddBystander(Vec3 cell) {
    constexpr int kScout = 51;
    CardData::SetCardData(kScout, MyConst::CardData_HP, kPlenty);
    Node& bystander = AddArchaeologist(kScout, cell);
    Disarm(bystander);
    return bystander;
  }
  static void Disarm(const Node& unit) {
    for (Attack* attack : unit.GetAll<Attack>()) attack->SetEnabled(false);
  }
  /// Switches a monster's brain off, so that it stays as it was put.
  static Node& Rooted(Node& monster) {
    monster.Get<MoveObject>()->SetEnabled(false);
    return monster;
  }
  /// A monster of the player's side that neither moves nor fights.
  static Node& AddDummy(Vec3 cell, int hitPoints = kPlenty, std::string_view name = "Legionary") {
    CardData::SetCardData(Id(name), MyConst::CardData_HP, hitPoints);
    Node& dummy = Rooted(SpawnAlly(Id(name), cell));
    Disarm(dummy);
    return dummy;
  }

  /// Where a wave would put that monster on a cell of the lower floor: a flyer comes in above it.
  static Vec3 WaveEntry(int id, Vec3 cell) {
    Node& sample = *SpawnCard(id);
    const bool walks = sample.Get<PlaceableCard>()->_planeFree;
    ObjectPool::Unspawn(sample);
    return walks ? cell : WithY(cell, Board::kUpperY);
  }
  /// A wave monster at the middle of the board, which faces +x and stays there.
  static Node& Post(std::string_view name) {
    return Rooted(SpawnEnemy(Id(name), WaveEntry(Id(name), Lower(0, 0)), kRight));
  }

  static int Lost(const Node& unit) { return unit.Get<HP>()->MaxHP() - unit.Get<HP>()->NowHP(); }
  static void Kill(Node& unit, MyConst::AttackType type = MyConst::AttackType::Normal) { Hurt(unit, kPlenty, type); }
  /// The instances of a template that are out of the pool under `parent`.
  static std::vector<Node*> Out(const Node* parent, std::string_view name) {
    std::vector<Node*> found;
    for (const auto& child : parent->Children()) {
      if (child->Active() && child->GetName() == Name(name)) found.push_back(child.get());
    }
    return found;
  }
  static int Flying(std::string_view name) { return static_cast<int>(Out(Env()._BulletPool, name).size()); }
};

}  // namespace tt
