#include "units/vision.h"

#include <algorithm>
#include <functional>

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

// Seeing is dear, so it tries them from near to far. The first few seen are all that is wanted of the order, which a
// heap gives at less cost than a sort.
Node* Vision::NearestSeen(const std::vector<Node*>& bodies) const {
  const Vec3 eye = node().Position();
  std::vector<std::pair<float, std::size_t>> order;
  order.reserve(bodies.size());
  for (const Node* body : bodies) order.emplace_back(SqrDistance(body->Position(), eye), order.size());
  std::ranges::make_heap(order, std::greater<>());
  for (auto end = order.end(); end != order.begin(); --end) {
    std::ranges::pop_heap(order.begin(), end, std::greater<>());
    Node* nearest = bodies[(end - 1)->second];
    if (Sees(*nearest)) return nearest;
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
