#include "units/vision.h"

#include "engine/describe.h"
#include "units/attack.h"
#include "units/bearing.h"
#include "units/move_object.h"

namespace tt {

TT_DESCRIBE(Vision) {
  TT_FIELD(_moveObjectScript);
  TT_FIELD(_attackWeaponScript);
  TT_FIELD(_CheckColdTime);
}

void Vision::Activate(const CardValues& /*card*/) { _CheckTime.Start(_CheckColdTime); }

void Vision::OnUnspawn() {
  _CheckTime.Clear();
  _LateTargetObject.reset();
}

void Vision::Update() {
  if (!_CheckTime.Tick()) return;
  _CheckTime.Start(_CheckColdTime);
  SelectTarget();
}

void Vision::SelectTarget() { DeliveryData(NearestSeen(BodiesInReach())); }

std::vector<Node*> Vision::BodiesInReach() const {
  return BodiesInSphere(node().Position(), _inductionScope, _BodyMask, _triggers);
}

std::vector<Node*> Vision::Seen(std::vector<Node*> bodies) const {
  std::erase_if(bodies, [this](const Node* body) { return !Sees(*body); });
  return bodies;
}

// Seeing is dear, so it tries them from near to far.
Node* Vision::NearestSeen(const std::vector<Node*>& bodies) const {
  const Vec3 eye = node().Position();
  std::vector<std::pair<float, std::size_t>> order;
  order.reserve(bodies.size());
  for (const Node* body : bodies) order.emplace_back(SqrDistance(body->Position(), eye), order.size());
  std::ranges::sort(order);
  for (const auto& [away, index] : order) {
    if (Sees(*bodies[index])) return bodies[index];
  }
  return nullptr;
}

void Vision::DeliveryData(Node* target) {
  if (target != nullptr ? target == Delivered() : !_LateTargetObject) return;
  _LateTargetObject = target != nullptr ? std::optional<NodeRef>(target) : std::nullopt;
  if (_moveObjectScript != nullptr) _moveObjectScript->SetChaseTargetPos(target);
  if (_attackWeaponScript != nullptr) _attackWeaponScript->SetTagetObject(target);
}

}  // namespace tt
