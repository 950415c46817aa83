/*
 * Keeps what a monster knows of its target and turns it into directions. Sight records a sighting,
 * and KeepTrace, called once a step, follows a visible target or counts down the trace of a lost
 * one. The bearings and distances all go by the last known position, so they go on working after
 * the target is out of sight.
 */
#include "monsters/pursuer.h"

#include "battle/env_controller.h"
#include "engine/log.h"
#include "units/sides.h"

namespace tt {
namespace {

/// Seconds: time enough for the slowest monster to cross its field of view and strike.
constexpr float kPatience = 10;

}  // namespace

Node* Pursuer::ClosestArc(const Node& body) {
  const std::vector<Node*>& standing = EnvController::_Instance->_SoberArchaeologists;
  if (standing.empty()) LogDebug("人已全灭");
  return NearestTo(body.Position(), standing);
}

void Pursuer::Sight(Node* target) {
  _targetObject = target;
  _alert = target != nullptr;
  // Losing sight ends only the alert; the trace lives on until its countdown runs out.
  if (!_alert) return;
  _trace = true;
  _chaseCount = 0;
  RenewTrace();
}

bool Pursuer::KeepTrace() {
  const unsigned wounds = EnvController::_Instance->_woundCount;
  // A change in the count of wounds, whoever was hurt, starts the fruitless time afresh.
  if (std::exchange(_woundsSeen, wounds) != wounds) TakeHeart();
  if (!_trace) return false;
  _fruitlessTime += DeltaTime();
  if (_alert) {
    // The target may have gone without a report from the finder. The alert then drops, and the
    // trace starts to cool from the next step.
    _alert = static_cast<bool>(_targetObject);
    if (_alert) RenewTrace();
  } else if (_traceColdTime.Tick()) {
    _trace = false;
  }
  return !_trace;
}

bool Pursuer::Baffled(const Node& body) const {
  return _fruitlessTime > kPatience && IsEnemy(body) && !EnvController::_Instance->_SoberArchaeologists.empty();
}

void Pursuer::RenewTrace() {
  _targetLastPos = _targetObject->Position();
  _traceColdTime.Start(_traceTime);
}

void Pursuer::Forget() {
  _targetObject = {};
  _alert = _trace = false;
  _chaseCount = 0;
  // A zero vector matches no facing, so TurnBeside cannot take up a turn from an earlier life.
  _turnedTo = kZero;
  TakeHeart();
}

Bearing Pursuer::TargetBearing(const Node& body) const {
  // Straight above or below there is no level direction to measure, so a point on the right stands
  // in for the target.
  return {body, TargetWithin(body, kSamePointDistance) ? body.Position() + body.Right() : _targetLastPos};
}

float Pursuer::LevelGap(const Node& body) const { return SqrLength(Level(_targetLastPos - body.Position())); }

bool Pursuer::TargetWithin(const Node& body, float distance) const { return LevelGap(body) < distance * distance; }

bool Pursuer::NextToTarget(const Node& body) const {
  const float squared = SqrDistance(body.Position(), _targetLastPos);
  // That is a distance of about 1.41 to 2.12, height included. A target 2 straight above also
  // passes, so the floor has to be compared separately, as StopBesideTarget does.
  return squared > 2 && squared < 4.5f;
}

bool Pursuer::OnTargetsFloor(const Node& body) const { return (body.Position().y < 0) == (_targetLastPos.y < 0); }

Vec3 Pursuer::NearSide(const Node& body) const { return TargetBearing(body).OnRight() ? body.Right() : -body.Right(); }

Vec3 Pursuer::TowardTarget(const Node& body) const {
  const float angle = TargetBearing(body).angle;
  if (angle <= kAhead) return body.Forward();
  return angle >= kBehind ? -body.Forward() : NearSide(body);
}

Vec3 Pursuer::TurnBeside(const Node& body) {
  const float angle = TargetBearing(body).angle;
  const Vec3 offset = _targetLastPos - body.Position();
  // With a target at 45 degrees on the right, it turns right, and the target is then at 45 degrees
  // on the left. Without this memory it would turn back and forth.
  if (angle == kAhead && SamePoint(offset, _stoodBeside) && SamePoint(body.Forward(), _turnedTo)) return _turnedTo;
  _stoodBeside = offset;
  if (angle < kAhead) return _turnedTo = body.Forward();
  return _turnedTo = angle > kBehind ? -body.Forward() : NearSide(body);
}

Pursuer::Directions Pursuer::ChaseOrder(const Node& body) const {
  const Bearing bearing = TargetBearing(body);
  const Vec3 forward = body.Forward();
  const Vec3 near = NearSide(body);
  if (bearing.angle < kAhead) return {forward, near, -near, -forward};
  if (_chaseCount != 1) return {near, forward, -near, -forward};
  // At 120 degrees on the right, the first chase step tries right, back, forward, left; later ones
  // try right, forward, left, back.
  const bool ahead = bearing.angle == kAbeam ? !bearing.OnRight() : bearing.angle < kAbeam;
  const Vec3 along = ahead ? forward : -forward;
  return {near, along, -along, -near};
}

}  // namespace tt
