#include "support/battle_test.h"
namespace tt {
TEST_F(BattleTest, Smoke) { StartLevel(); _player.Tap("Fight"); RunFor(5); }
}
