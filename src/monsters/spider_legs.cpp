/*
 * Keeps a second body in step with this unit: activation shows it, sets its side and passes on the
 * card's id, and unspawning notifies and hides it.
 */
#include "monsters/spider_legs.h"

#include "engine/describe.h"
#include "units/sides.h"

namespace tt {
namespace {

const Name kOnUnspawn{"OnUnspawn"};

}  // namespace

TT_DESCRIBE(TetragnathidaeVision) {
  TT_REQUIRED(ZT);
  TT_FIELD(_IsCardObj);
}

void TetragnathidaeVision::Activate(const CardValues& card) {
  const Layer friendlyLayer = _IsCardObj ? Layer::CardObj : Layer::FriendlyBody;
  // Shown first, since a plain Send may not reach a hidden body.
  ZT->SetActive(true);
  ZT->SetTag(IsEnemy(node()) ? MyConst::TagEnemy : MyConst::TagFriendlyForces);
  ZT->SetLayer(IsEnemy(node()) ? Layer::EnemyBody : friendlyLayer);
  ZT->Send(card.IsRated() ? MyConst::ActActionBegin_Random : MyConst::ActionBegin, card.Id());
}

void TetragnathidaeVision::OnUnspawn() {
  ZT->SendEvenIfHidden(kOnUnspawn);
  ZT->SetActive(false);
}

}  // namespace tt
