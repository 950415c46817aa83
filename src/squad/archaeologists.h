#pragma once

#include <vector>

#include "core/object_pool.h"
#include "engine/sound.h"
#include "squad/archaeologist_ai.h"

namespace tt {

class Arc_5Attack;

/// The quickest, who stands so that both pistols have a target.
class Arc1_AI final : public ArchaeologistAI {
  TT_BEHAVIOUR(Arc1_AI, ArchaeologistAI);

 public:
  Arc1_AI() : ArchaeologistAI({.speed = 5, .range = "ArcPlaneArea_1", .slowToTurn = false}) {}
  /// The nearest enemy and the next, as far as there are any.
  void SetChaseTargetsPos(const std::vector<NodeRef>& targets);

 private:
  /// How things stood after it last turned to its nearest enemy.
  struct Turn {
    Vec3 targetAt{0};
    Vec3 at{0};
    Vec3 facing{0};
  };

  void FacingTheTarget(const Node& target) override;
  void OnUnspawn() override;
  /// Whether neither it nor its nearest enemy has moved since that turn.
  [[nodiscard]] bool StillAsAtItsTurn(const Node& target) const;

  NodeRef _secondTarget;
  Turn _lastTurn;
};

/// The one with the rifle, who builds far out.
class Arc2_AI final : public ArchaeologistAI {
  TT_BEHAVIOUR(Arc2_AI, ArchaeologistAI);

 public:
  Arc2_AI() : ArchaeologistAI({.speed = 4, .range = "ArcPlaneArea_2", .slowToTurn = true}) {}
};

/// The one who is weighed down by the missile launcher.
class Arc3_AI final : public ArchaeologistAI {
  TT_BEHAVIOUR(Arc3_AI, ArchaeologistAI);

 public:
  Arc3_AI() : ArchaeologistAI({.speed = 3, .range = "ArcPlaneArea_3", .slowToTurn = false}) {}
};

/// The one with the flamethrower.
class Arc4_AI final : public ArchaeologistAI {
  TT_BEHAVIOUR(Arc4_AI, ArchaeologistAI);

 public:
  Arc4_AI() : ArchaeologistAI({.speed = 4, .range = "ArcPlaneArea_3", .slowToTurn = true}) {}
};

/// The one with the wrench, who repairs the cards next to it while it stands and has nothing to strike.
class Arc5_AI final : public ArchaeologistAI {
  TT_BEHAVIOUR(Arc5_AI, ArchaeologistAI);

 public:
  Arc5_AI();

  void SetRun(bool run) override;
  void Stupor() override;
  void OnUnspawn() override;
  /// The clink of the repair clips.
  void AnimEvent_SoundEffect();

 private:
  void Activate(const CardValues& card) override;
  void Stand() override;
  /// Begins on the first damaged card above it or beside it, if there is one.
  bool CheckCardObj();
  void Repair();
  void StopRepair();
  [[nodiscard]] Arc_5Attack& WrenchKit() const;

  SoundClip _soundClip;
  SoundClip _hpUpSound;
  Pooled _hpUpspark;

  /// Seconds between two repairs, and the percentage of a card's hit points that each restores.
  float _RepairCardObjTime = 0;
  int _RepairAbility = 0;
  NodeRef _CardObj;
  Countdown _RepairCheckTime;
  Countdown _RepairNewTime;
};

/// The one with the blast gun.
class Arc6_AI final : public ArchaeologistAI {
  TT_BEHAVIOUR(Arc6_AI, ArchaeologistAI);

 public:
  Arc6_AI() : ArchaeologistAI({.speed = 3, .range = "ArcPlaneArea_1", .slowToTurn = false}) {}
};

}  // namespace tt
