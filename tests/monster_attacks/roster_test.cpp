// Every monster, in every part that it can play, through two pooled lives.

#include "battle/monster_waves.h"
#include "monster_test.h"

namespace tt {
namespace {

enum class Role { WaveMonster, Boss, Ally, PlayersCard };

// A terrace with a stair at each end.
constexpr std::string_view kTerrace = R"(
  . . . . . . .
  . . ~ ~ ~ . .
  . . # # # . .
  . > # # # < .
  . . # # # . .
  . . . . . . .
  . . . . . . .)";
constexpr Vec3 kTop = Upper(0, 0);
constexpr Vec3 kApproach = Lower(-10, 0);
constexpr float kPatience = 90;

class RosterTest : public MonsterTest, public testing::WithParamInterface<int> {
 protected:
  // Enemies come in as a wave would bring them, flyers above the approach, while the player's side
  // is put on the cell itself.
  static Node& Enter(int id, Role role) {
    switch (role) {
      case Role::WaveMonster:
        return SpawnEnemy(id, WaveEntry(id, kApproach), kRight);
      case Role::Boss:
        return SpawnBoss(id, WaveEntry(id, kApproach), kRight);
      case Role::Ally:
        return SpawnAlly(id, kApproach, kRight);
      default:
        return PutCard(id, kApproach, kRight);
    }
  }

  /// Gives the instance that lived it.
  Node* LiveOnce(Role role, Node& bystander) {
    const bool enemy = role == Role::WaveMonster || role == Role::Boss;
    // The player's side needs an enemy to hurt, so each of its lives gets a newly spawned Mummy
    // that stays put.
    const Node* opponent = enemy ? &bystander : &Rooted(SpawnBoss(Id("Mummy"), Upper(0, -2)));
    // The bystander keeps its wounds from earlier lives, so the loss is measured from here.
    const int lostBefore = Lost(*opponent);
    // Taken after the Mummy is in, so the count must return to this value whether the monster was
    // an enemy or not.
    const int enemiesBefore = Env().Waves().LeftMonsterCount();
    CardData::SetCardData(GetParam(), MyConst::CardData_HP, kPlenty);
    Node& monster = Enter(GetParam(), role);
    // Goes empty when this life ends, though the pool keeps the instance itself.
    const NodeRef life = &monster;
    const std::vector<Node*>& side = enemy ? Env().LiveMonster_E : Env().LiveMonster_F;
    EXPECT_EQ(std::ranges::count(side, &monster), 1);

    EXPECT_TRUE(RunUntil([&] { return Lost(*opponent) > lostBefore; }, kPatience))
        << "it hurt nobody, and ended at " << monster.Position().x << ", " << monster.Position().y << ", "
        << monster.Position().z;

    Kill(monster);
    EXPECT_FALSE(life);
    EXPECT_EQ(std::ranges::count(side, &monster), 0);
    EXPECT_EQ(Env().Waves().LeftMonsterCount(), enemiesBefore);
    ClearBoard();
    return &monster;
  }

  // Sends the Mummy and stray shots back too; left on the board, they could act in the next life.
  static void ClearBoard() {
    for (const Node* parent : {Env().EnvMonsterParent, Env()._FriendlyMonster, Env()._BulletPool}) {
      for (const auto& child : parent->Children()) ObjectPool::Unspawn(*child);
    }
  }
};

TEST_P(RosterTest, ReachesAndHurtsAnOpponentAndDiesInEachLife) {
  StartBattle(kTerrace);
  Node& bystander = AddBystander(kTop);
  for (const Role role : {Role::WaveMonster, Role::Boss, Role::Ally, Role::PlayersCard}) {
    SCOPED_TRACE(CardData::EnglishName(GetParam()) + " in role " + std::to_string(static_cast<int>(role)));
    const Node* first = LiveOnce(role, bystander);
    // The second life must come from the same instance, so state left over from the first would
    // show here.
    EXPECT_EQ(LiveOnce(role, bystander), first);
  }
}

// Range leaves out its end, hence the + 1 for the last monster.
INSTANTIATE_TEST_SUITE_P(Monsters, RosterTest, testing::Range(CardData::kFirstMonsterId, CardData::kLastMonsterId + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tt
