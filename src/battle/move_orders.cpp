/*
 * Sends the selected archaeologists to a cell and ranks their answers. IsPathfinding() waits step
 * by step while ArcPathFinish() collects; if answers are still lacking when the time is up, nobody
 * is ranked.
 */
#include "battle/move_orders.h"

#include "core/my_const.h"
#include "engine/log.h"
#include "engine/world.h"

namespace tt {
namespace {

constexpr float kAnswerTime = 0.5f;

bool PersonComparer(const ArcPathData& a, const ArcPathData& b) {
  return a.Dis != b.Dis ? a.Dis < b.Dis : a.Speed > b.Speed;
}

}  // namespace

bool MoveOrders::Select(Node& archaeologist) {
  if (std::ranges::find(_selected, &archaeologist) != _selected.end()) return false;
  _selected.push_back(&archaeologist);
  return true;
}

Routine MoveOrders::IsPathfinding(Vec3 cell) {
  PathNumber = 0;
  _ArcPathData.clear();
  // Fixed here, as the selection may change during the wait.
  const std::size_t expected = _selected.size();
  for (Node* archaeologist : _selected) archaeologist->Get<OrderTaker>()->SetPathfindingPos(cell);

  for (float timeLeft = kAnswerTime - DeltaTime(); timeLeft > 0; timeLeft -= DeltaTime()) {
    if (PathNumber == expected) {
      Rank();
      co_return;
    }
    co_await NextStep();
  }
  MyConst::PathOvertime.Raise();
  LogDebug("寻路时间过长");
}

void MoveOrders::ArcPathFinish(std::optional<ArcPathData> answer) {
  // An answer without a path counts too, or the wait would run out.
  ++PathNumber;
  if (answer) _ArcPathData.push_back(*answer);
}

void MoveOrders::Rank() {
  std::ranges::stable_sort(_ArcPathData, PersonComparer);
  int rank = 0;
  // The list is emptied before the calls, so an answer given during one cannot disturb the loop.
  for (const ArcPathData& path : std::exchange(_ArcPathData, {})) path.ArcAI->PathFinishRanking(++rank, true);
}

}  // namespace tt
