/*
 * Looks up the behaviour that a harm works on and does nothing where it is absent;
 * `StrikeAllWithin` applies a caller's strike across a sphere.
 */
#include "units/harm.h"

#include "units/attack.h"
#include "units/hp.h"
#include "units/move_object.h"
#include "units/sides.h"

namespace tt {

bool Hurt(Node& body, int damage, MyConst::AttackType type) {
  HP* hitPoints = body.Active() ? body.Get<HP>() : nullptr;
  // Damage travels as a negative change; a negative argument becomes 0 and so cannot heal.
  if (hitPoints != nullptr) hitPoints->ChangeHP(-std::max(damage, 0), type);
  return hitPoints != nullptr;
}

void Slow(Node& body, int grade) {
  if (auto* mover = body.Get<MoveObject>()) mover->ReduceMoveSpeed(grade);
}

void Freeze(Node& body, int degree) {
  for (Attack* attack : body.GetAll<Attack>()) attack->Frozen(degree);
}

bool StrikeAllWithin(Name side, Vec3 centre, float radius, const std::function<void(Node&)>& strike, LayerSet layers) {
  const std::vector<Node*> bodies = BodiesInSphere(centre, radius, BodiesOf(side) & layers);
  bool struck = false;
  // The refs are taken before the first strike, so that a body lost to an earlier one is noticed
  // at its turn.
  for (const NodeRef& body : std::vector<NodeRef>(bodies.begin(), bodies.end())) {
    if (!body || !body->HasTag(side)) continue;
    strike(*body);
    struck = true;
  }
  return struck;
}

}  // namespace tt
