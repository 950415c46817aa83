#pragma once

#include <deque>
#include <map>
#include <vector>

#include "platform/draw_list.h"
#include "platform/quad_painter.h"

namespace tt {

class Pictures;

/// Turns sprites, lines, trails and projectors into quads, and remembers where the trails have been.
class FlatQuads {
 public:
  explicit FlatQuads(Pictures& pictures) : _pictures(pictures) {}

  /// Lengthens the live trails, and forgets the others.
  void Advance(const DrawList& list);
  void AddQuads(const DrawList& list, const Eye& eye, std::vector<Quad>& quads) const;

 private:
  struct Footprint {
    Vec3 position;
    double time;
  };

  /// The quad that `view` would draw, but for its corners and its own colour; nothing when its picture is missing.
  [[nodiscard]] std::optional<Quad> Blank(const FlatView& view) const;
  void AddTrail(const Trail& trail, const Quad& blank, double now, const Eye& eye, std::vector<Quad>& quads) const;

  Pictures& _pictures;
  /// By showing; the newest first.
  std::map<std::uint64_t, std::deque<Footprint>> _trails;
};

}  // namespace tt
