/*
 * Finds enemies for the archaeologists, whose kinds differ mainly in the reach, cover and heights
 * that their constructors pass. The base constructor turns these into the search radius and masks,
 * and Sees judges single bodies. The kind with two targets replaces the selection, and hands its
 * list to both the mover and the weapon.
 */
#include "squad/arc_vision.h"

#include "core/layer_mask_manager.h"
#include "engine/describe.h"
#include "squad/archaeologists.h"
#include "units/attack.h"
#include "units/bearing.h"

namespace tt {
namespace {

constexpr float kPeriod = 0.4f;
constexpr LayerSet kScenery = LayerMaskManager::_Env_1;
constexpr LayerSet kAnything = LayerMaskManager::_V_Mask;

}  // namespace

TT_DESCRIBE(ArcVision) {}
TT_DESCRIBE(Vision_Arc1) {}
TT_DESCRIBE(Vision_Arc2) {}
TT_DESCRIBE(Vision_Acr3) {}
TT_DESCRIBE(Vision_Arc4) {}
TT_DESCRIBE(Vision_Arc5) {}
TT_DESCRIBE(Vision_Arc6) {}

Vision_Arc1::Vision_Arc1() : ArcVision({.radius = 10, .cover = kAnything, .eye = 1.3f}) {}
Vision_Arc2::Vision_Arc2() : ArcVision({.radius = 15, .cover = kScenery, .aim = 1.3f}) {}
Vision_Acr3::Vision_Acr3() : ArcVision({.radius = 12, .cover = {}}) {}
Vision_Arc4::Vision_Arc4() : ArcVision({.radius = 7, .cover = kScenery | Layer::CardObj, .aim = 1.3f}) {}
Vision_Arc5::Vision_Arc5() : ArcVision({.radius = 10, .cover = kAnything}) {}
Vision_Arc6::Vision_Arc6() : ArcVision({.radius = 8, .cover = kAnything}) {}

ArcVision::ArcVision(const Sight& sight) : Vision(kPeriod), _sight(sight) {
  _inductionScope = sight.radius;
  _BodyMask = Layer::EnemyBody;
  _TargetMask = _BodyMask | sight.cover;
}

void ArcVision::OnCreate() {
  _moveObjectScript = node().Get<MoveObject>();
  _attackWeaponScript = node().Get<Attack>();
}

bool ArcVision::Sees(const Node& body) const {
  // The test is on the cover, since _TargetMask also holds the enemy layer and so is not empty
  // even for a kind that needs no line.
  return _sight.cover == LayerSet() || SightOf(ChestOf(node(), _sight.eye), body, _TargetMask, _sight.aim);
}

void Vision_Arc1::OnUnspawn() {
  Base::OnUnspawn();
  // A list left from the last use could equal the first new one, which would then not be handed
  // over.
  _handedOver.clear();
}

void Vision_Arc1::SelectTarget() {
  std::vector<Node*> bodies = BodiesInReach();
  std::vector<NodeRef> targets;
  // Each pass takes the nearest and strikes it off. With enemies seen at 3, 5 and 8, the list is
  // those at 3 and 5, in that order; with one in sight it holds just that one.
  while (targets.size() < 2) {
    Node* nearest = NearestSeen(bodies);
    if (nearest == nullptr) break;
    targets.emplace_back(nearest);
    std::erase(bodies, nearest);
  }
  // Order counts: two enemies that swap places in distance are handed over anew. An empty list is
  // passed on too, once, when the last target is lost.
  if (targets == _handedOver) return;
  _handedOver = std::move(targets);
  As<Arc1_AI>(_moveObjectScript)->SetChaseTargetsPos(_handedOver);
  _attackWeaponScript->SetTagetObjects(_handedOver);
}

}  // namespace tt
