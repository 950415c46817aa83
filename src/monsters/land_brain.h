#pragma once

#include <cstddef>

#include "engine/paths.h"
#include "monsters/land_monster.h"

namespace tt {

/// A land monster's life: it walks a route to the nearest archaeologist, leaves it for whatever it sees, and takes to
/// a route again when the trace is cold. The kinds differ in what they do with a target in sight.
class LandBrain : public LandMonster {
  TT_BEHAVIOUR(LandBrain, LandMonster);

 public:
  enum class NewState {
    UnMove,       // Waiting for a route, or with nobody to go for.
    Pathfinding,  // Walking one.
    FreeWalk,     // Chasing, tracing or wandering.
  };

  void SetChaseTargetPos(Node* target) override;

  void OnCreate() override;
  void Update() override;
  void OnUnspawn() override;

 protected:
  explicit LandBrain(float traceTime = kUsualTraceTime) : LandMonster(traceTime) {}

  void Activate(const CardValues& card) override;

  [[nodiscard]] bool Chasing() const override { return _trace && _state == NewState::FreeWalk; }

  /// Runs whenever no step or pause does.
  virtual void Decide();
  /// The decision while it sees its target.
  virtual void Engage() { ChaseTarget(); }
  /// One step toward where the target was last seen.
  virtual void ChaseTarget() { SetRun(Chase(_targetLastPos)); }
  /// Stands and faces a target in the next cell of its own floor. False when it is not there.
  bool StopBesideTarget();

  /// What its routes may hold.
  [[nodiscard]] virtual RouteLinks Links() const;
  /// The next step of its route cannot be taken. An enemy waits; one of the player's gives the route up.
  virtual void RouteBlocked();
  /// The route that has come does not begin where it stands.
  virtual void RouteStale();
  /// Chooses the nearest archaeologist, and has a route asked for.
  void PathfindingClosestArc();

  NewState _state = NewState::UnMove;
  /// It takes a route that comes after it has sighted a target.
  bool _routeEndsChase = false;

 private:
  void ChangeTargetPos();
  void ToggleDetour();
  /// It has come within a step of the archaeologist, and turns on it.
  void EndDetour();
  void AskForRoute();
  void OnPathComplete(const Route& route);
  void FollowRoute();
  void WalkFreely();
  [[nodiscard]] bool StandsOn(Vec3 point) const;

  /// The archaeologist that it has set out for.
  NodeRef _goal;
  Route _route;
  std::size_t currentWaypoint = 0;
  /// A route is to be asked for.
  bool _CanPath = false;
  /// Probes in a row that have found terrain in the way to this waypoint.
  int _blockedCount = 0;
  /// It keeps to its route because it is baffled.
  bool _detour = false;
};

}  // namespace tt
