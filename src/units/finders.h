#pragma once

#include "units/vision.h"

namespace tt {

/// What the monsters' finders share: they seek the other side, and as a rule only on their own floor.
class MonsterVision : public Vision {
  TT_BEHAVIOUR(MonsterVision, Vision);

 protected:
  MonsterVision();

  /// Reads its reach, as a whole number, and takes its side.
  void Activate(const CardValues& card) override;
  [[nodiscard]] bool Sees(const Node& body) const override;

  /// Only bodies on its own floor count.
  bool _HighLowLayer = true;
  /// An enemy also finds placed cards, and cannot see past them.
  bool _CanSeeTurret = false;
};

/// Finds the nearest body in clear sight.
class VisionMonster_Zs : public MonsterVision {
  TT_BEHAVIOUR(VisionMonster_Zs, MonsterVision);

 protected:
  void Activate(const CardValues& card) override;
  [[nodiscard]] bool Sees(const Node& body) const override;

 private:
  /// Its eye, in the unit's own space.
  Vec3 Deviation = kUp;
};

/// Finds the nearest body, even behind a wall.
class VisionMonster_Zs2 : public MonsterVision {
  TT_BEHAVIOUR(VisionMonster_Zs2, MonsterVision);
};

/// Finds every body in clear sight, and hands them all over at every look.
class PharaohVision final : public MonsterVision {
  TT_BEHAVIOUR(PharaohVision, MonsterVision);

 public:
  void OnUnspawn() override;

 private:
  void SelectTarget() override;
  [[nodiscard]] bool Sees(const Node& body) const override;

  std::vector<NodeRef> _AllObject;
};

/// Finds the nearest body on either floor; on the player's side, pickups too.
class GoldToadVision final : public MonsterVision {
  TT_BEHAVIOUR(GoldToadVision, MonsterVision);

 public:
  GoldToadVision();

 private:
  void Activate(const CardValues& card) override;
};

/// A turret's finder. It begins with the enemy that the card was turned to, and keeps a target for as long as it can.
class VisionCardWeapon final : public Vision {
  TT_BEHAVIOUR(VisionCardWeapon, Vision);

 public:
  VisionCardWeapon();

 private:
  void Activate(const CardValues& card) override;
  void SelectEnemy();
  void SelectTarget() override;
  [[nodiscard]] bool Sees(const Node& body) const override;
  [[nodiscard]] bool Keeps(const Node& target) const;
  /// The bodies in reach, in the order in which they win a tie.
  [[nodiscard]] std::vector<Node*> LatestFirst() const;
};

}  // namespace tt
