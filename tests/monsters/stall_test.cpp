// Sends every monster across the real maps at a quarry that stands still. The sample runs with the other tests; after
// changing a map or a brain, run the whole hunt too:
//
//   monsters_tests --gtest_also_run_disabled_tests --gtest_filter='*Hunt*'

#include <string>
#include <vector>

#include "battle/tile_grid.h"
#include "brain_test.h"
#include "core/card_data.h"
#include "monster_attacks/monster_weapons.h"
#include "monsters/walkers.h"
#include "units/air_move.h"
#include "units/card_object.h"

namespace tt {
namespace {

/// Seconds of game time for one crossing.
constexpr float kPatience = 300;

std::string Spelt(Vec3 cell) { return fmt::format("({}, {}, {})", cell.x, cell.y, cell.z); }

class Stalls : public BrainTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    StartLevel({.level = GetParam() + kMapCount * (GetParam() % 3)}, {.squad = {}});
    HoldWaves();
    CardData::SetCardData(kBarricadeId, MyConst::CardData_HP, 10);
    _quarry = &AddQuarry(kZero);
    _grid.RecordGridPos();
    const Vec3 home = *_grid.TakeStartCell(true);
    while (const std::optional<Vec3> cell = _grid.TakeStartCell(false)) {
      if (TheWorld().paths().Search(home, *cell, {}).back() == *cell) _stands[cell->y > 0].push_back(*cell);
    }
  }

  /// The bits of `trial` choose the quarry's floor, and whether cards stand in the way.
  void Hunt(int id, int trial) {
    const std::vector<Vec3>& stands = _stands[(trial & 1) != 0 && !_stands[1].empty()];
    const Vec3 goal = Random().Pick(stands);
    _quarry->SetPosition(goal);
    _quarry->Send(MyConst::ActionBegin, 51);

    Node& monster = *SpawnCard(id);
    const Vec3 start = *_grid.GetRandomPos(monster.Get<PlaceableCard>()->_planeFree);
    ObjectPool::Unspawn(monster);
    std::vector<Node*> cards;
    if ((trial & 2) != 0) cards = BarTheWay(start, goal);
    SpawnEnemy(id, start);

    std::vector<Vec3> trail{start};
    const bool ended = RunUntil(
        [&] {
          if (Rests(monster) && monster.Position() != trail.back()) trail.push_back(monster.Position());
          OpenTheWay(monster, cards);
          return IsHurt(*_quarry) || !IsSound(monster);
        },
        kPatience);
    if (!ended || !IsSound(monster)) {
      std::string story = fmt::format("{} {} on map {} from {} to {}; cards", ended ? "astray" : "stalled",
                                      CardData::EnglishName(id), GetParam(), Spelt(start), Spelt(goal));
      for (const Node* card : cards) story += card->Active() ? " " + Spelt(card->Position()) : "";
      story += fmt::format("; {} steps, the last", trail.size());
      for (auto i = std::max(std::ssize(trail) - 6, 0L); i < std::ssize(trail); ++i) story += " " + Spelt(trail[i]);
      ADD_FAILURE() << story;
    }
    Clear(cards);
  }

 private:
  static bool IsSound(const Node& monster) {
    const Vec3 at = monster.Position();
    const bool flying = monster.Get<AirMove>() != nullptr && at.y == Board::kUpperY;
    return MoveObject::CheckScope(at) && (!Rests(monster) || flying || TheWorld().paths().Walkable(at));
  }

  /// Puts a card on the walk to `goal` a few cells short of it, then on the way round that, and so on.
  static std::vector<Node*> BarTheWay(Vec3 start, Vec3 goal) {
    std::vector<Node*> cards;
    for (int i = 0; i < 6; ++i) {
      const Route route = TheWorld().paths().Search(start, goal, {});
      const int place = static_cast<int>(route.size()) - Random().Int(2, 6);
      if (route.back() != goal || place <= 0) continue;
      const bool byRamp = route[place - 1].y != route[place + 1].y;  // Where the player may not build.
      if (!byRamp) cards.push_back(&AddBarricade(route[place]));
    }
    return cards;
  }

  /// The throwers and the bomber have nothing to break a card with, and are meant to be held up by one until it goes.
  static void OpenTheWay(const Node& monster, const std::vector<Node*>& cards) {
    if (cards.empty() || !Rests(monster)) return;
    const auto* thrower = monster.Get<LandMonsterAI_4>();
    if (thrower != nullptr ? thrower->IsRun() : monster.Get<MonsterWeapon_5>() == nullptr) return;
    for (Node* card : cards) {
      if (Distance(card->Position(), monster.Position()) <= Board::kCell) card->Get<CardObject>()->Disappear();
    }
  }

  static void Clear(const std::vector<Node*>& cards) {
    for (Node* card : cards) card->Get<CardObject>()->Disappear();
    for (const Node* parent : {Env().EnvMonsterParent, Env()._BulletPool}) {
      for (const auto& child : parent->Children()) ObjectPool::Unspawn(*child);
    }
  }

  TileGrid _grid;
  Node* _quarry = nullptr;
  /// Where an archaeologist can stand, on the lower floor and on the upper.
  std::vector<Vec3> _stands[2];
};

TEST_P(Stalls, Sample) {
  for (int id = CardData::kFirstMonsterId + GetParam() % 5; id <= CardData::kLastMonsterId; id += 5) {
    Hunt(id, id + GetParam());
  }
}

TEST_P(Stalls, DISABLED_Hunt) {
  for (int id = CardData::kFirstMonsterId; id <= CardData::kLastMonsterId; ++id) {
    for (int trial = 0; trial < 16; ++trial) Hunt(id, trial);
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, Stalls, testing::Range(1, kMapCount + 1), testing::PrintToStringParamName());

/// Stalls that the hunt has found, kept as they were.
class FoundStalls : public BrainTest {};

// On the quarry's own cell the monster walks on at once, and from the wall top it climbs back to it cannot see it.
TEST_F(FoundStalls, AMonsterThatComesDownOntoItsPennedInQuarryLooksBeforeItWalksOn) {
  constexpr int kSwordsman = 119;
  StartLevel({.level = 9}, {.squad = {}});
  HoldWaves();
  const Node& quarry = AddQuarry(Lower(-10, 2));
  for (const Vec3 cell : {Lower(-10, 4), Lower(-12, 2), Lower(-14, 0), Lower(-10, -4), Lower(-10, 0)})
    AddBarricade(cell);
  SpawnEnemy(kSwordsman, Lower(6, 14));
  EXPECT_TRUE(RunUntil([&] { return IsHurt(quarry); }, 60));
}

}  // namespace
}  // namespace tt
