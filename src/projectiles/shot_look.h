#pragma once

#include "core/reusable_object.h"

namespace tt {

/// Shows whose shot a projectile is, since either side may fire any kind. It shows nothing until the shot is fired.
class ShotLook final : public ReusableObject {
  TT_BEHAVIOUR(ShotLook, ReusableObject);

 public:
  /// `targetTag` is the side that the shot hurts.
  void Show(Name targetTag);
  void OnUnspawn() override;

 private:
  Node* _friendly = nullptr;
  Node* _hostile = nullptr;
};

}  // namespace tt
