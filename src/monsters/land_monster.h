#pragma once

#include "monsters/pursuer.h"
#include "units/land_move.h"

namespace tt {

/// A monster on foot. Beyond a plain walker it knows cards, strips and gaps, and how to flee.
class LandMonster : public LandMove, public Pursuer {
  TT_BEHAVIOUR(LandMonster, LandMove);

 public:
  /// Whatever a kind's probe answers, no step ends off the board or inside terrain.
  [[nodiscard]] Road DirectionCheck(Vec3 direction) const final;
  void SetChaseTargetPos(Node* target) override { Sight(target); }
  void OnUnspawn() override;

 protected:
  static constexpr float kUsualTraceTime = 2;

  explicit LandMonster(float traceTime = kUsualTraceTime) : Pursuer(traceTime) {}

  [[nodiscard]] Road LowerRoad(Vec3 direction) const override;
  [[nodiscard]] Road UpperRoad(Vec3 direction) const override;
  /// What a card in the next cell is to it.
  [[nodiscard]] virtual Road CardAhead() const;
  /// Whether it is after a target by sight. Gap jumps and glides are for the chase alone.
  [[nodiscard]] virtual bool Chasing() const { return _trace; }
  /// Whether it can get down over a strip, by the ability with which it takes walls.
  [[nodiscard]] virtual bool DescendsStrips() const { return _canClimbWall; }
  /// The road up a wall from behind its strip.
  [[nodiscard]] Road RoadUpStrip(Vec3 direction) const;
  /// The cell, on its floor, to which that road leads.
  [[nodiscard]] Vec3 EndOfStep(Vec3 direction, Road road) const;

  /// One step away from the target.
  virtual void Escape();
  /// One step at random.
  void Roam();
  void FacingTheTarget() { Rotating(TowardTarget(node())); }
  /// Stops running, and waits a moment.
  void Stand();

  /// It jumps gaps after a target on either floor, and one-cell gaps in every direction.
  bool _leapsFreely = false;

 private:
  /// Flees any open way of `candidates`, or else by `fallback`. Boxed in, it turns and waits.
  void EscapeSelectDir(std::initializer_list<Vec3> candidates, Vec3 fallback);
  [[nodiscard]] Road RoadDownStrip(Vec3 direction) const;
  [[nodiscard]] Road RoadOverEdge(Vec3 direction) const;
  /// What a jump onto the cell that many cells away would come down on.
  [[nodiscard]] std::optional<Hit> Landing(Vec3 direction, int cells) const;
  /// Whether a jump onto the cell that many cells away is possible, and does not carry it past its target.
  [[nodiscard]] bool WouldJump(Vec3 direction, int cells) const;
};

/// A walker for trying out a map: each press of M sends it one step toward `t`.
class textAI final : public LandMonster {
  TT_BEHAVIOUR(textAI, LandMonster);

  void Start() override;
  void Update() override;

  Node* t = nullptr;
};

}  // namespace tt
