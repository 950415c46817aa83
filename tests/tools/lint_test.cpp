/*
 * Plants faults in the tables and templates, boots the game on them and expects one lint run to
 * report them all instead of stopping at the first.
 */
#include "dev/lint.h"

#include <gmock/gmock.h>

#include "support/table_edit.h"

namespace tt {
namespace {

using Linting = GameTest;

TEST_F(Linting, ReportsEveryPlantedFaultInOneRun) {
  // Each edit is sheet, row, column and text. Row 61 of sheet 0 is the skill of archaeologist 51,
  // so that fault is reported under card 51.
  const ProvidedAsset tables = EditedTables({{0, 1, 4, "1"},
                                             {1, 2, 10, "30,40"},
                                             {1, 3, 11, ""},
                                             {1, 102, 4, "4,9,Blow"},
                                             {2, 4, 2, "117,1"},
                                             {0, 61, 1, "0"},
                                             {3, 1, 1, "伤害"}});
  const ProvidedAsset spade("CardObject/Weapon/Spade.yaml", "behaviours: {Body: {_sise: 1}}");
  // An emptied template leaves table columns that nothing reads.
  const ProvidedAsset mortar("CardObject/Weapon/Mortar.yaml", "{}");
  const ProvidedAsset sign("Prefabs/Pool/Mortar.yaml", "image: Textures/Nothing");
  const ProvidedAsset bell("Prefabs/Pool/Bell.yaml", "behaviours: {SoundController: {_unable: no_noise}}");
  const ProvidedAsset dud("Prefabs/Pool/Dud.yaml", "behaviours: {Body: {}, RollerBombHP: }");
  // The fixture has already booted with the real tables. This second boot has to come after the
  // edits to pick them up.
  Restart();
  Lint lint;
  lint.Run();
  for (const char* fault :
       {"card 1 .*column 4: the value must", "card 2 .*column 10: the range must fall",
        "card 3 .*column 11: a stat needs both", "card 101 .*column 4: .*would be 0", "theme 4: the thresholds",
        "card 51 .*skill 61", "holds Chinese", "no picture Textures/Nothing", "no_noise", "cannot tell it from",
        "Spade.yaml:1.*_sise", "card 5 .*column 8: nothing in its template reads it", "Dud.yaml:1: RollerBombHP"}) {
    // Order and further errors do not matter here. Twelve plants give thirteen expected messages,
    // so one plant can show up twice.
    EXPECT_THAT(lint.Errors(), testing::Contains(testing::ContainsRegex(fault)));
  }
}

}  // namespace
}  // namespace tt
