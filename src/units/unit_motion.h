#pragma once

// How units are seen to turn and to fall. None of it moves a unit's own node, so the battle is the same without it.

#include <optional>

#include "core/pooled_effects.h"

namespace tt {

class ModelView;

/// A unit faces each new way at once; this swings its figure round after it.
class TurnEasing final : public Behaviour {
  TT_BEHAVIOUR(TurnEasing, Behaviour);

 private:
  void OnCreate() override;
  void OnEnable() override { _shown.reset(); }
  void Animate() override;

  ModelView* _model = nullptr;
  std::optional<Quat> _shown;
};

/// The likeness of a monster or a card that has just left the level, which its template topples or crumples.
class Remains final : public DelayedUnspawn {
  TT_BEHAVIOUR(Remains, DelayedUnspawn);

 public:
  void TakeAfter(const ModelView& model);

 private:
  ModelView* _figure = nullptr;
};

}  // namespace tt
