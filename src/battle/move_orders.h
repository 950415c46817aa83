#pragma once

#include <optional>
#include <vector>

#include "battle/squad_contracts.h"
#include "engine/node.h"

namespace tt {

/// The selected archaeologists, and the order in which those sent to one cell choose where to stop.
class MoveOrders {
 public:
  [[nodiscard]] const std::vector<Node*>& Selected() const { return _selected; }
  /// False when it was selected already.
  bool Select(Node& archaeologist);
  void Deselect(const Node& archaeologist) { std::erase(_selected, &archaeologist); }
  void ClearSelection() { _selected.clear(); }

  /// Sends the selection to `cell`, gathers their answers and ranks them: shortest way first, then fastest walker.
  Routine IsPathfinding(Vec3 cell);
  void ArcPathFinish(std::optional<ArcPathData> answer);

 private:
  void Rank();

  std::vector<Node*> _selected;
  std::size_t PathNumber = 0;
  std::vector<ArcPathData> _ArcPathData;
};

}  // namespace tt
