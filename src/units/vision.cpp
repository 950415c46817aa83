#include "units/vision.h"

#include <algorithm>
#include <bit>
#include <cstdint>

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

// Seeing is dear, so it tries them from near to far. A square distance is never negative, so its bits order as it
// does, and each candidate sorts as one number: the distance's bits, then its place.
Node* Vision::NearestSeen(const std::vector<Node*>& bodies) const {
  const Vec3 eye = node().Position();
  std::vector<std::uint64_t> order;
  order.reserve(bodies.size());
  for (const Node* body : bodies) {
    const auto away = std::bit_cast<std::uint32_t>(SqrDistance(body->Position(), eye));
    order.push_back(std::uint64_t{away} << 32 | order.size());
  }
  std::ranges::sort(order);
  for (const std::uint64_t candidate : order) {
    Node* body = bodies[candidate & 0xffffffff];
    if (Sees(*body)) return body;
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
