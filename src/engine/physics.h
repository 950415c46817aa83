#pragma once

// Queries over the scene's bodies. They are exact, see moves and switches at once, and may nest. A cast ignores a body
// that it starts inside or on, includes its end point, and at length 0 hits nothing.

#include <optional>
#include <vector>

#include "engine/behaviour.h"
#include "engine/layers.h"
#include "engine/shapes.h"

namespace tt {

/// The collider of a node, found by queries under the node's layer while it is live.
///
///   Body: {_shape: capsule, _center: [0, 0.95, 0], _size: [1.1, 1.7, 1.1]}
class Body final : public Behaviour {
  TT_BEHAVIOUR(Body, Behaviour);

 public:
  Body() = default;
  Body(Shape shape, Vec3 center, Vec3 size) : _shape(shape), _center(center), _size(size) {}

  void Reshape(Shape shape, Vec3 center, Vec3 size);
  [[nodiscard]] bool IsTrigger() const { return _trigger; }
  /// Its shape where it stands now.
  [[nodiscard]] Solid InWorld() const;
  /// The same, for one whose node's axes are known.
  [[nodiscard]] Solid InWorld(const Vec3 (&axes)[3]) const;

 private:
  friend class BodyIndex;
  friend class Node;

  void OnEnable() override;
  void OnDisable() override;
  void Moved();
  /// Tells the index which of its node's bodies are the node's only one.
  void Regroup() const;

  Shape _shape = Shape::Box;
  Vec3 _center{0};
  Vec3 _size{1};  // The box round the shape, in the node's space.
  bool _trigger = false;
  int _slot = -1;  // In the spatial index, while live.
};

/// Where a cast met a body.
struct Hit {
  Node* node;
  Body* body;
  Vec3 point;
  Vec3 normal;
  float distance;
};

enum class Triggers { Ignore, Include };

/// The first body along a ray. `direction` need not have length 1.
std::optional<Hit> CastRay(Vec3 origin, Vec3 direction, float length, LayerSet layers,
                           Triggers triggers = Triggers::Ignore);
/// Every body along a ray, nearest first.
std::vector<Hit> CastRayAll(Vec3 origin, Vec3 direction, float length, LayerSet layers,
                            Triggers triggers = Triggers::Ignore);
std::optional<Hit> CastLine(Vec3 from, Vec3 to, LayerSet layers, Triggers triggers = Triggers::Ignore);
/// The node of every body that touches a sphere, once each, in the order in which the bodies became live.
std::vector<Node*> BodiesInSphere(Vec3 center, float radius, LayerSet layers, Triggers triggers = Triggers::Ignore);

}  // namespace tt
