#pragma once

#include "battle/squad_contracts.h"
#include "engine/node.h"

namespace tt {

/// The marker that follows the finger over the cells while a move order is being aimed.
class ArcCursor final : public Behaviour, public MoveCursor {
  TT_BEHAVIOUR(ArcCursor, Behaviour);

 public:
  void SetPos(Vec3 pos, bool isShow) override;
};

/// Points an archaeologist out while it is among those whom the next move order will send.
class SelectionMark final : public Behaviour {
  TT_BEHAVIOUR(SelectionMark, Behaviour);

 public:
  void Update() override;

 private:
  Node* _mark = nullptr;
  /// The part of the mark that bobs.
  Node* _pointer = nullptr;
};

}  // namespace tt
