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

Routine MoveOrders::Send(Vec3 cell) {
  _answerCount = 0;
  _paths.clear();
  const std::size_t expected = _selected.size();
  for (Node* archaeologist : _selected) archaeologist->Get<OrderTaker>()->SetPathfindingPos(cell);

  for (float timeLeft = kAnswerTime - DeltaTime(); timeLeft > 0; timeLeft -= DeltaTime()) {
    if (_answerCount == expected) {
      Rank();
      co_return;
    }
    co_await NextStep();
  }
  MyConst::PathOvertime.Raise();
  LogDebug("寻路时间过长");
}

void MoveOrders::Answer(std::optional<ArcPathData> answer) {
  ++_answerCount;
  if (answer) _paths.push_back(*answer);
}

void MoveOrders::Rank() {
  std::ranges::stable_sort(_paths, PersonComparer);
  int rank = 0;
  for (const ArcPathData& path : std::exchange(_paths, {})) path.ArcAI->PathFinishRanking(++rank, true);
}

}  // namespace tt
