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

void Vision::SelectTarget() { DeliveryData(NearestTo(node().Position(), BodiesSeen())); }

std::vector<Node*> Vision::BodiesSeen() const {
  std::vector<Node*> bodies = BodiesInSphere(node().Position(), _inductionScope, _BodyMask, _triggers);
  std::erase_if(bodies, [this](const Node* body) { return !Sees(*body); });
  return bodies;
}

void Vision::DeliveryData(Node* target) {
  if (target != nullptr ? target == Delivered() : !_LateTargetObject) return;
  _LateTargetObject = target != nullptr ? std::optional<NodeRef>(target) : std::nullopt;
  if (_moveObjectScript != nullptr) _moveObjectScript->SetChaseTargetPos(target);
  if (_attackWeaponScript != nullptr) _attackWeaponScript->SetTagetObject(target);
}

}  // namespace tt
