#include "monsters/climbers.h"

#include "core/layer_mask_manager.h"
#include "engine/describe.h"

namespace tt {

TT_DESCRIBE(LandMonsterAI_3) {}

Road LandMonsterAI_3::UpperRoad(Vec3 direction) const {
  const Road road = Base::UpperRoad(direction);
  const bool climbsDown = road == Road::Open || road == Road::Wall_2;
  return climbsDown && !Chasing() ? Road::Blocked : road;
}

// A route is asked for only between chases, so it leaves the upper floor by ramps alone.
RouteLinks LandMonsterAI_3::Links() const {
  RouteLinks links = Base::Links();
  links.wallDown = false;
  return links;
}

void LandMonsterAI_3::ChaseTarget() {
  if (!StopBesideTarget()) Base::ChaseTarget();
}

TT_DESCRIBE(WallJumper) {}

WallJumper::WallJumper(float traceTime) : LandBrain(traceTime) {
  _moveTargetMask = LayerMaskManager::_Env_2;
  _leapsFreely = true;
}

// It looks down on the next cell, so it sees a slab and never the floor under it.
Road WallJumper::LowerRoad(Vec3 direction) const {
  const std::optional<Hit> top = Probe(Board::kCell * direction + 4.f * kUp, kDown, 4.5f);
  if (!top) return Road::Blocked;
  if (top->node->HasTag(MyConst::TagPlane)) return Road::Open;
  if (top->node->HasTag(MyConst::TagForbid)) return RoadUpStrip(direction);
  const Road road = RoadOf(*top->node);
  return IsRamp(road) ? RoadUp(*top->node) : road;
}

RouteLinks WallJumper::Links() const {
  return {.slideUp = _canUpSlide, .wallUp = true, .slabUp = true, .edgeDown = _canClimbWall, .underSlabs = false};
}

void WallJumper::ChaseTarget() {
  ++_chaseCount;
  SetRun(true);
  if (_chaseCount == 1 && TargetBearing(node()).angle > kBehind && SequenceSelectDir({-node().Forward()})) return;
  Directions order = ChaseOrder(node());
  // Later in the chase it goes round either way sooner than away from a target behind it.
  if (_chaseCount != 1 && TargetBearing(node()).angle > kBehind) std::swap(order[1], order[2]);
  SequenceSelectDir({order[0], order[1], order[2], order[3]});
}

TT_DESCRIBE(LandMonsterAI_6) {}

TT_DESCRIBE(LandMonsterAI_7) { TT_HANDLER(HitEnemyBody); }

TT_DESCRIBE(FemaleGhostAI) {}

FemaleGhostAI::FemaleGhostAI() {
  _moveTargetMask = LayerMaskManager::_Env_2;
  _haveRunAnim = false;
}

// A glide crosses one wall, and its strip if that lies in the same line. The base refuses one that ends in terrain.
Road FemaleGhostAI::LowerRoad(Vec3 direction) const {
  const std::optional<Hit> obstacle = ObstacleAhead(direction);
  if (!obstacle) return Road::Open;
  const Road road = RoadOf(*obstacle->node);
  if (IsRamp(road)) return RoadUp(*obstacle->node);
  if (!Chasing()) return Road::Blocked;
  if (road != Road::Wall) return SamePoint(direction, kBack) ? Road::ThroughWall2 : Road::Blocked;
  const std::optional<Hit> beyond = Probe(Board::kCell * direction + 0.8f * kUp, direction, Board::kCell);
  const bool strip = beyond && beyond->node->HasTag(MyConst::TagForbid) && SamePoint(direction, kForward);
  return strip ? Road::ThroughWall2 : Road::ThroughWall1;
}

Road FemaleGhostAI::UpperRoad(Vec3 direction) const {
  const Road road = Base::UpperRoad(direction);
  return IsRamp(road) || IsUpperFloor(road) ? road : Road::Blocked;
}

void FemaleGhostAI::MoveChack(Road road) {
  if (road != Road::ThroughWall1 && road != Road::ThroughWall2) return Base::MoveChack(road);
  StartStep(Glide(EndOfStep(node().Forward(), road) - node().Position()));
}

void FemaleGhostAI::RouteStale() {
  constexpr float kDriftTime = 0.5f;
  _trace = true;
  _traceColdTime.Start(kDriftTime);
  _state = NewState::FreeWalk;
}

}  // namespace tt
