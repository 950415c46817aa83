#pragma once

#include "core/object_pool.h"

namespace tt {

/// The pooled effect that a unit wears for as long as a status lasts.
class AttachedEffect {
 public:
  /// `offset` is from the wearer's feet.
  explicit AttachedEffect(Pooled kind, Vec3 offset = kZero) : _kind(kind), _offset(offset) {}

  /// It is as much larger as a boss is. Does nothing while it is worn already.
  void Attach(Node& wearer);
  /// Returns it to the pool, if it is worn.
  void Detach();

 private:
  Pooled _kind;
  Vec3 _offset;
  NodeRef _effect;
};

}  // namespace tt
