#pragma once

#include "battle/squad_contracts.h"
#include "engine/paths.h"
#include "units/land_move.h"

namespace tt {

class ArcAttack;
class ArcPlaneArea;
struct Bearing;

/// An archaeologist's brain. It walks only when it is sent; else it stands, shows its placing range and turns to what
/// its finder reports. It takes the pickups that it walks over.
class ArchaeologistAI : public LandMove, public OrderTaker {
  TT_BEHAVIOUR(ArchaeologistAI, LandMove);

 public:
  void SetPathfindingPos(Vec3 target) override;
  /// Chooses the last cell of its route that no other archaeologist holds, and sets out for it.
  void PathFinishRanking(int ranking, bool isSuccess) override;
  /// The knock-out: it staggers to the end of its step, and stays down for the rest of the battle.
  virtual void Stupor();

  void SetChaseTargetPos(Node* target) override { _targetObject = target; }
  void SetRun(bool run) override;

  void OnCreate() override;
  void Update() override;
  void OnUnspawn() override;

 protected:
  struct Kind {
    float speed;
    /// Its placing range, a template in Archaeologists/.
    const char* range;
    /// It waits after every look at its target, and not only after a turn.
    bool slowToTurn;
  };

  explicit ArchaeologistAI(const Kind& kind) : _kind(kind) {}

  void Activate(const CardValues& card) override;
  /// One step of standing.
  virtual void Stand();
  virtual void FacingTheTarget(const Node& target);
  /// Turns a quarter to the side of `bearing`, or about, and holds the next turn off.
  void TurnToward(const Bearing& bearing, bool about);

  /// Degrees off its facing at which it makes a quarter turn, and a half turn.
  static constexpr float kQuarterTurnAngle = 45;
  static constexpr float kHalfTurnAngle = 135;

  ArcAttack* _attack = nullptr;

 private:
  static inline const Pooled kDazed{"Dazed"};

  enum class NewState { UnMove, Pathfinding };

  void OnPathComplete(const Route& route, Vec3 start, Vec3 target);
  void CanPathOvertime() { _CanPath = false; }
  /// Answers that it cannot go, and shows it.
  void Refuse(const char* reason);
  void ShowUnreachable(const char* reason) const;
  void Reserve(Vec3 cell) const;
  [[nodiscard]] bool HeldByAnother(Vec3 cell) const;
  /// The cell that it stands on or is stepping into.
  [[nodiscard]] Vec3 Footing() const { return _moveing ? NextPoint : node().Position(); }
  void TakePickup() const;
  /// Sets out along `path`, to hold its last cell.
  void SetOut();
  void Walk();
  /// When it has just come to rest on a cell that another holds, as one that walks through the others may when its
  /// way is blocked or its order fails, it sets out for the nearest cell that nobody holds and where its first step is
  /// open, and is true. It stays when there is none.
  bool MakeRoom();
  void Halt();
  void GoDown();

  Kind _kind;
  int _ArcId = 0;
  /// Its place among the level's reserved cells, from 1.
  int _ArcNumber = 1;
  ArcPlaneArea* _arcPlaceArea = nullptr;

  NewState _state = NewState::UnMove;
  /// It waits for its route or its rank, and neither walks nor turns.
  bool _CanPath = false;
  bool _IsInjured = false;
  /// It has looked, since its last order, whether another holds the cell where it came to rest. It looks once, so
  /// that a way that closes while it makes room cannot keep it walking.
  bool _settled = true;
  AttachedEffect _dazed{kDazed};
  Route path;
  std::size_t currentWaypoint = 0;
  Vec3 NextPoint{0};

  NodeRef _targetObject;
  Countdown _FacingTargetTime;
};

}  // namespace tt
