#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace tt {

struct Model;

enum class Hand : std::uint8_t { Left, Right };

/// A point, in a model's own space, toward which bones are turned as far as `weight` says.
struct Goal {
  Vec3 point{0};
  float weight = 0;
};

/// Where a figure looks, reaches and aims. The arrays go by `Hand`.
struct Goals {
  Goal look;
  /// How much of the turn toward `look` the body makes, and how much of the rest the head.
  float bodyShare = 0;
  float headShare = 0;
  std::array<Goal, 2> reach;
  std::array<Goal, 2> aim;
};

/// Turns the bones Body, Head, ArmL, ArmR, HandL and HandR, where the model has them, toward the goals.
/// `poses` holds each bone's pose within its parent.
void TurnToGoals(const Model& model, const Goals& goals, std::vector<Pose>& poses);

}  // namespace tt
