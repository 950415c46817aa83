#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/countdown.h"
#include "engine/node.h"
#include "engine/physics.h"
#include "units/unit_behaviour.h"

namespace tt {

class Attack;
class MoveObject;

/// Looks round every now and then for something to chase or shoot, and tells the unit's brain and attack of a change.
class Vision : public UnitBehaviour {
  TT_BEHAVIOUR(Vision, UnitBehaviour);

 public:
  void Update() override;
  /// A knock-out: it looks no more.
  void Stupor() { _CheckTime.Clear(); }
  /// Looks in the next step rather than at the end of its period, unless it has stopped looking.
  void LookSoon() { _CheckTime.Start(std::min(_CheckTime.Left(), kSoon)); }
  /// Stops looking, and forgets what it saw without telling anyone.
  void OnUnspawn() override;

 protected:
  explicit Vision(float period) : _CheckColdTime(period) {}

  /// The first look comes one period later.
  void Activate(const CardValues& card) override;
  /// One look. Unless overridden, it reports the nearest body that it `Sees`.
  virtual void SelectTarget();
  /// Whether a body within reach counts.
  [[nodiscard]] virtual bool Sees(const Node& /*body*/) const { return true; }

  /// The bodies of `_BodyMask` within `_inductionScope`.
  [[nodiscard]] std::vector<Node*> BodiesInReach() const;
  /// Those of `bodies` that it `Sees`, and the first of the nearest of them; null for none.
  [[nodiscard]] std::vector<Node*> Seen(std::vector<Node*> bodies) const;
  [[nodiscard]] Node* NearestSeen(const std::vector<Node*>& bodies) const;
  /// Hands `target` over, unless it is the one handed over last.
  void DeliveryData(Node* target);
  [[nodiscard]] Node* Delivered() const { return _LateTargetObject ? _LateTargetObject->Get() : nullptr; }

  /// Either may be missing.
  MoveObject* _moveObjectScript = nullptr;
  Attack* _attackWeaponScript = nullptr;
  float _inductionScope = 0;
  /// The layers that it looks for, and those that stop its sight, which must include the former.
  LayerSet _BodyMask;
  LayerSet _TargetMask;
  Triggers _triggers = Triggers::Ignore;

 private:
  /// Seconds: less than any step, and more than none, which would never run out.
  static constexpr float kSoon = 1e-6f;

  float _CheckColdTime;
  Countdown _CheckTime;
  /// Empty while the last report was of nothing, so that a target that has gone back to the pool is still called off.
  std::optional<NodeRef> _LateTargetObject;
};

}  // namespace tt
