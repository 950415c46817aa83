#include "cards/reach.h"

#include "engine/particles.h"
#include "projectiles/roller_bomb.h"
#include "units/sides.h"

namespace tt {

void ForEachEnemyAlong(const Ray& line, float length, const std::function<void(const Hit&)>& strike) {
  for (const Hit& hit : CastRayAll(line.origin, line.direction, length, Layer::EnemyBody)) {
    if (hit.node->Active() && IsEnemy(*hit.node)) strike(hit);
  }
}

std::vector<HP*> FriendsWithin(Vec3 centre, float radius, LayerSet layers) {
  std::vector<HP*> friends;
  for (const Node* body : BodiesInSphere(centre, radius, layers)) {
    HP* hitPoints = body->Get<HP>();
    if (IsFriendly(*body) && hitPoints != nullptr && As<RollerBombHP>(hitPoints) == nullptr)
      friends.push_back(hitPoints);
  }
  return friends;
}

void StretchBeam(Node* beam, float length) {
  if (beam == nullptr) return;
  for (Particles* particles : beam->GetAllInTree<Particles>()) particles->SetLength(length);
}

}  // namespace tt
