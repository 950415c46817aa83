/*
 * Tells a walking monster which road lies in each direction, and how to flee from a target.
 * DirectionCheck takes the road that the base finds and blocks it if the step would end on a cell
 * that is not walkable. LowerRoad and UpperRoad handle cards, wall strips, ramps and edges, and
 * gap jumps depend on the trace kept by Pursuer. Escape, Roam and Stand turn such answers into a
 * step or a pause.
 */
#include "monsters/land_monster.h"

#include "engine/describe.h"
#include "engine/paths.h"
#include "units/sides.h"

namespace tt {
namespace {

int CellsCovered(Road road) {
  if (road == Road::Jump2 || road == Road::ThroughWall2) return 3;
  return IsRamp(road) || road == Road::Wall_2 || road == Road::Jump1 || road == Road::ThroughWall1 ? 2 : 1;
}

// Open means level ground from below, but from above it is the answer for dropping off an edge, so
// there it changes the floor.
bool ChangesFloor(Road road, bool fromBelow) {
  return IsRamp(road) || road == Road::Wall_2 || (fromBelow ? IsUpperFloor(road) : road == Road::Open);
}

bool IsScenery(const std::optional<Hit>& hit) { return hit && hit->node->GetLayer() == Layer::Env; }

}  // namespace

TT_DESCRIBE(LandMonster) { TT_FIELD(_traceTime); }

// Without this, a pooled body would come back still tracing its former target.
void LandMonster::OnUnspawn() {
  Base::OnUnspawn();
  Forget();
}

Road LandMonster::DirectionCheck(Vec3 direction) const {
  const Road road = Base::DirectionCheck(direction);
  return !Passable(road) || TheWorld().paths().Walkable(EndOfStep(direction, road)) ? road : Road::Blocked;
}

Vec3 LandMonster::EndOfStep(Vec3 direction, Road road) const {
  const Vec3 end = node().Position() + static_cast<float>(CellsCovered(road)) * Board::kCell * direction;
  // From below, a road that changes floor compares true with true and gives the upper height; one
  // that does not gives the lower. From above the results are reversed.
  return WithY(end, _isDown != ChangesFloor(road, _isDown) ? Board::kLowerY : Board::kUpperY);
}

Road LandMonster::LowerRoad(Vec3 direction) const {
  const std::optional<Hit> obstacle = ObstacleAhead(direction);
  if (!obstacle) return Road::Open;
  if (IsFriendly(*obstacle->node)) return CardAhead();
  if (obstacle->node->HasTag(MyConst::TagForbid)) return _canClimbWall ? RoadUpStrip(direction) : Road::Blocked;
  return Base::LowerRoad(direction);
}

Road LandMonster::UpperRoad(Vec3 direction) const {
  const std::optional<Hit> ground = GroundAhead(direction);
  if (!ground) return RoadOverEdge(direction);
  if (ground->node->HasTag(MyConst::TagForbid)) return RoadDownStrip(direction);
  const Road road = RoadOf(*ground->node);
  // The probe looks two cells on, from 0.1 to 0.8 below its feet, for something in the way of the
  // ramp.
  if (IsRamp(road)) return Probe(2 * Board::kCell * direction - 0.1f * kUp, kDown, 0.7f) ? Road::Blocked : road;
  if (!IsUpperFloor(road)) return Road::Blocked;
  if (Probe(Board::kCell * direction + 2.f * kUp, kDown, 0.7f)) return CardAhead();
  return FootingAllows(direction) ? road : Road::Blocked;
}

Road LandMonster::CardAhead() const { return IsFriendly(node()) ? Road::Blocked : Road::FriendlyForces; }

Road LandMonster::RoadUpStrip(Vec3 direction) const {
  // The ray runs from 4 to 1.9 above its feet, two cells on. It must meet scenery, so a body or a
  // card on top closes the road.
  const bool topIsFree = IsScenery(Probe(2 * Board::kCell * direction + 4.f * kUp, kDown, 2.1f));
  return SamePoint(direction, kBack) && topIsFree && HasHeadroom() ? Road::Wall_2 : Road::Blocked;
}

Road LandMonster::RoadDownStrip(Vec3 direction) const {
  if (!DescendsStrips() || !SamePoint(direction, kForward)) return Road::Blocked;
  // The jump comes first, so a chaser that can clear the strip does not climb down it.
  if (WouldJump(direction, 3)) return Road::Jump2;
  const std::optional<Hit> foot = Probe(2 * Board::kCell * direction + 0.1f * kUp, kDown, 2.2f);
  return foot && foot->node->HasTag(MyConst::TagPlane) ? Road::Wall_2 : Road::Blocked;
}

// Toward the camera a gap is most often two cells wide: the floor, and the strip of the wall beyond it.
Road LandMonster::RoadOverEdge(Vec3 direction) const {
  const bool towardCamera = SamePoint(direction, kBack);
  if ((_leapsFreely || !towardCamera) && WouldJump(direction, 2)) return Road::Jump1;
  // One that leaps freely passes up the long jump when there is anything to land on two cells
  // away.
  if (towardCamera && WouldJump(direction, 3) && !(_leapsFreely && Landing(direction, 2))) return Road::Jump2;
  return _canClimbWall && FloorBelowEdge(direction) && (JumpsWalls() || OnWallTop()) ? Road::Open : Road::Blocked;
}

std::optional<Hit> LandMonster::Landing(Vec3 direction, int cells) const {
  // The ray stops 0.1 below its feet, so only ground about level with its own floor counts as a
  // landing.
  return Probe(static_cast<float>(cells) * Board::kCell * direction + 2.f * kUp, kDown, 2.1f);
}

bool LandMonster::WouldJump(Vec3 direction, int cells) const {
  if (!_canJump || !Chasing() || !(_leapsFreely || _targetLastPos.y > 0)) return false;
  const float length = static_cast<float>(cells) * Board::kCell;
  // The margin of 1 lets it jump onto the target's own cell. For a jump of 4 the squared distance
  // must exceed 15, and a target exactly 4 away gives 16.
  return SqrDistance(node().Position(), _targetLastPos) > length * length - 1 && IsScenery(Landing(direction, cells));
}

// It tries the sides before running straight away from a target ahead. For one abeam it goes
// forward, then to the far side, then back. The fallback is in each case the way toward the
// target.
void LandMonster::Escape() {
  const Vec3 forward = node().Forward();
  const Vec3 right = node().Right();
  const Vec3 near = NearSide(node());
  const float angle = TargetBearing(node()).angle;
  if (angle < kAhead) return EscapeSelectDir({right, -right, -forward}, forward);
  if (angle > kBehind) return EscapeSelectDir({forward, right, -right}, -forward);
  EscapeSelectDir({forward, -near, -forward}, near);
}

void LandMonster::EscapeSelectDir(std::initializer_list<Vec3> candidates, Vec3 fallback) {
  if (TakeAnyOf(candidates, fallback)) return SetRun(true);
  Rotating(node().Right());
  Stand();
}

void LandMonster::Roam() {
  SetRun(true);
  RotatingCheckAndMove();
}

void LandMonster::Stand() {
  SetRun(false);
  PauseMove();
}

TT_DESCRIBE(textAI) { TT_REQUIRED(t); }

void textAI::Start() {
  constexpr float kSpeed = 10;
  BeginMoving(kSpeed);
}

void textAI::Update() {
  // The key is read only between steps.
  if (!_moveing && TheWorld().input().KeyDown('m')) Chase(t->Position());
}

}  // namespace tt
