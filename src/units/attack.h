#pragma once

#include <optional>
#include <vector>

#include "engine/countdown.h"
#include "units/attached_effect.h"
#include "units/unit_behaviour.h"

namespace tt {

class Animator;

/// Whatever attacks. Cold builds up in it degree by degree, and at a threshold stops it firing until it thaws.
class Attack : public UnitBehaviour {
  TT_BEHAVIOUR(Attack, UnitBehaviour);

 public:
  /// The finder's new target, or null once when it has lost it. The base keeps it in `_targetObject`.
  virtual void SetTagetObject(Node* target) { _targetObject = target; }
  /// The same from a finder that sees several; empty once when it has lost them all.
  virtual void SetTagetObjects(const std::vector<NodeRef>& /*targets*/) {}

  virtual void Frozen(int degree);
  void ImmediateThawing();
  void SetCanFrozen(bool can) { _canFrozen = can; }
  [[nodiscard]] bool IsFrozen() const { return _isfrozen; }
  [[nodiscard]] bool CanFire() const { return _canFire; }

  void OnCreate() override;
  void ActionBegin_Boss(int id) override;
  /// Closes the gate, thaws, and forgets the target.
  void OnUnspawn() override;

 protected:
  Attack();

  /// Opens the gate, and turns `_TargetTag` against the other side.
  void Activate(const CardValues& card) override;

  // Each of these does nothing without a model, or an effect, to show.
  void Trigger(Name parameter) const;
  void SetBool(Name parameter, bool on) const;
  static Node* ShowEffect(const Pooled& effect, Vec3 position, std::optional<Quat> rotation = {});

  Animator* anim = nullptr;
  /// The gate: nothing aims, fires or cools down while it is closed.
  bool _canFire = false;
  /// It belongs to a boss or to the player's monster card.
  bool _IsBoss = false;
  bool _canFrozen = true;
  /// Whether it wears ice while it is frozen.
  bool _needSnowball = true;
  /// The side that it attacks.
  Name _TargetTag;
  NodeRef _targetObject;

 private:
  [[nodiscard]] int FreezingPoint() const;
  void SetFrozen(bool frozen);
  Routine Thaw();

  bool _isfrozen = false;
  int _frozendegree = 0;
  Countdown _ThawTime;
  RoutineHandle _thaw;
  AttachedEffect SnowBall;
};

}  // namespace tt
