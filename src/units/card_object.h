#pragma once

#include <optional>
#include <vector>

#include "battle/placeable_card.h"
#include "units/hp.h"

namespace tt {

class Body;

/// The root of every card and monster: it takes its place on the board, and gives it up again.
class CardObject final : public PlaceableCard {
  TT_BEHAVIOUR(CardObject, PlaceableCard);

 public:
  void SetPosBegin(int cardId) override;
  void SetPosCancel() override;
  void SetCardPosFinish() override;
  void SetCardFinish() override;
  /// Takes it out of the level in a puff: off the lists and the wave's count, off its cell, and back to the pool.
  void Disappear();

  void OnCreate() override;
  /// A monster joins the list of its side.
  void ActionBegin(int id);
  void ActActionBegin_Random(int id) { ActionBegin(id); }
  void OnUnspawn();

 private:
  void SwitchBodies(bool on) const;
  void SwitchEffects(bool on) const;
  void TakeSeat(Vec3 seat);
  void LeaveLists();
  void FreeCells() const;

  /// What is off while it is held. If no body is listed, all that are on in its template are.
  std::vector<Body*> _collision;
  std::vector<Node*> _effect;
  /// Gold that placing it costs at the settlement.
  int _turretPunishment = 0;

  int _cardId = 0;
  std::optional<Vec3> _SeatPos;
};

/// The hit points of a placed card, which knows neither defence nor fire, and is removed when they run out.
class CardObjHP : public HP {
  TT_BEHAVIOUR(CardObjHP, HP);

 public:
  void ChangeHP(int change, MyConst::AttackType type) override;

 protected:
  virtual void Fall();
};

}  // namespace tt
