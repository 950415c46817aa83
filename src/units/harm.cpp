#include "units/harm.h"

#include "units/attack.h"
#include "units/hp.h"
#include "units/move_object.h"
#include "units/sides.h"

namespace tt {

bool Hurt(Node& body, int damage, MyConst::AttackType type) {
  HP* hitPoints = body.Active() ? body.Get<HP>() : nullptr;
  if (hitPoints != nullptr) hitPoints->ChangeHP(-std::max(damage, 0), type);
  return hitPoints != nullptr;
}

void Slow(Node& body, int grade) {
  if (auto* mover = body.Get<MoveObject>()) mover->ReduceMoveSpeed(grade);
}

void Freeze(Node& body, int degree) {
  for (Attack* attack : body.GetAll<Attack>()) attack->Frozen(degree);
}

void StrikeAllWithin(Name side, Vec3 centre, float radius, const std::function<void(Node&)>& strike) {
  const std::vector<Node*> bodies = BodiesInSphere(centre, radius, BodiesOf(side));
  for (const NodeRef& body : std::vector<NodeRef>(bodies.begin(), bodies.end())) {
    if (body && body->HasTag(side)) strike(*body);
  }
}

}  // namespace tt
