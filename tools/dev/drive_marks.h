#pragma once

#include <vector>

#include "engine/widgets/widget.h"

namespace tt {

/// What a drive script draws over the game to explain it. Places are in pixels.
class Marks {
 public:
  void Ring(const Rect& around);
  void Arrow(Vec2 from, Vec2 to);
  void Hand(Vec2 tip);
  void Clear();

 private:
  Widget& Add(const char* name, Vec2 centre);

  std::vector<NodeRef> _marks;
};

}  // namespace tt
