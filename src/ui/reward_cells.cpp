/*
 * Rolls reward cards, shows them in cells and writes the better stats to the save. A cell's fill
 * event picks its card from the shared reward list, shows it and rolls it, and its write event
 * later files that same roll. The three kinds of cell differ only in the pair of events they pass
 * to the base.
 */
#include "ui/reward_cells.h"

#include "battle/env_controller.h"
#include "core/card_data.h"
#include "engine/describe.h"
#include "engine/widgets/visuals.h"
#include "ui/card_progress.h"
#include "ui/series.h"

namespace tt {

RewardDataGrid::RewardDataGrid(RewardCardData card) : _cardid(card.cardid) {
  for (int column = CardData::kFirstStatColumn; column <= CardData::kLastStatColumn; ++column) {
    const std::optional<StatRange> range = CardData::GetRange(_cardid, column);
    if (!range) continue;
    // Whole stats are rolled as integers and then held as floats, so that one type serves both
    // kinds.
    const Stat rolled{column, CardData::IsWholeStat(_cardid, column)
                                  ? static_cast<float>(CardData::GetRewardCardRandomValue_int(*range, card.cardGrade))
                                  : CardData::GetRewardCardRandomValue_float(*range, card.cardGrade)};
    if (Improves(rolled)) _upgrades.push_back(rolled);
  }
}

// Stats count in hundredths.
bool RewardDataGrid::Improves(Stat stat) const {
  // Rounding keeps invisible gains out: 1.234 against 1.23 is 123 against 123, so no gain. A cost
  // improves by falling, and other stats by rising. A stat missing from the card counts as 0, so a
  // cost that has no value yet never improves.
  const int gain =
      RoundToInt(stat.value * 100) - RoundToInt(CardData::GetFloat(_cardid, stat.column).value_or(0) * 100);
  return stat.value > 0 && (IsCost(_cardid, stat.column) ? gain < 0 : gain > 0);
}

void RewardDataGrid::SeveData() const {
  for (const Stat stat : _upgrades) {
    // Tested again because the card may have changed since the roll, as when two cells hold the
    // same card. A worse roll then does not overwrite a better one.
    if (Improves(stat)) CardData::SetCardData(_cardid, stat.column, stat.value);
  }
  // Runs even when no stat improved, so a new card is always unlocked.
  if (!CardData::IsUnlocked(_cardid)) CardData::SetCardData(_cardid, MyConst::CardData_IsEnable, 1);
}

TT_DESCRIBE(UIRewardGrid) {
  TT_REQUIRED(_cardImage);
  TT_REQUIRED(_Name);
  TT_REQUIRED(_Up);
  TT_REQUIRED(_new);
}

void UIRewardGrid::OnCreate() {
  _fill.Subscribe(this, &Self::GetCardData);
  _write.Subscribe(this, &Self::File);
}

void UIRewardGrid::GetCardData() {
  const std::vector<RewardCardData>& cards = EnvController::_Instance->RewardCardDatas;
  // A name without a number gives 0, so such a cell shows the first card. An index past the end of
  // the list leaves the cell empty.
  const auto index = static_cast<std::size_t>(NumberInName(node()));
  _ItemCardId = index < cards.size() ? cards[index].cardid : 0;
  node().SetActive(_ItemCardId != 0);
  // Dropping the old roll matters: File would otherwise write the card that this cell held before.
  if (_ItemCardId == 0) return rewardDataGrid.reset();

  _cardImage->SetPicture(SquarePicture(_ItemCardId));
  _Name->SetText(CardData::DisplayName(_ItemCardId));
  _new->SetActive(!CardData::IsUnlocked(_ItemCardId));
  // The roll is made here and not when it is written, so the upgrade mark and the saved values
  // come from the same numbers.
  rewardDataGrid.emplace(cards[index]);
  _Up->SetActive(rewardDataGrid->HasUpgrade());
  if (rewardDataGrid->HasUpgrade()) SetUnseenUpgrade(_ItemCardId, true);
}

void UIRewardGrid::File() {
  if (rewardDataGrid) rewardDataGrid->SeveData();
}

TT_DESCRIBE(UIRewardGrid_LevelOver) {}

UIRewardGrid_LevelOver::UIRewardGrid_LevelOver()
    : UIRewardGrid(EnvController::RewardCardGridGetID_LevelOver, EnvController::RewardFile_LevelOver) {}

TT_DESCRIBE(UIRewardGrid_LuckDraw) {}

UIRewardGrid_LuckDraw::UIRewardGrid_LuckDraw()
    : UIRewardGrid(EnvController::RewardCardGridGetID_LuckDraw, EnvController::RewardFile_LockDraw) {}

TT_DESCRIBE(UIRewardGrid_Day) {}

UIRewardGrid_Day::UIRewardGrid_Day()
    : UIRewardGrid(EnvController::RewardCardGridGetID_DayReward, EnvController::RewardFile_DayReward) {}

}  // namespace tt
