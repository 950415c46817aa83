/*
 * Dresses a held card in the placement material, and restores its own when the card is committed
 * or put back. The constructor records each view's material before replacing it, and both ways out
 * undress the card first.
 */
#include "battle/ghost_card.h"

#include "battle/placeable_card.h"
#include "core/object_pool.h"
#include "engine/model_view.h"
#include "engine/node.h"

namespace tt {

GhostCard::GhostCard(PlaceableCard& card, int id, const Material& look) : _CardObjectScript(&card), _cardId(id) {
  card.node().SetPosition(kParkingPoint);
  card.SetPosBegin(id);
  if (card._cardPlaceType == MyConst::CardPlaceType::AgainstWall) card.node().SetRotation(kUnturned);

  std::vector<View*> views = card._rederers;
  // Cards that list no views have all their model views dressed.
  if (views.empty()) std::ranges::copy(card.node().GetAllInTree<ModelView>(), std::back_inserter(views));
  for (View* view : views) {
    _CardObjectMaterials.push_back({view, view->GetMaterial()});
    view->SetMaterial(look);  // Being see-through, it casts no shadow.
  }
}

void GhostCard::Commit() const {
  Undress();
  _CardObjectScript->SetCardFinish();
}

void GhostCard::PutBack() const {
  // Otherwise the pooled card would come back in the placement material.
  Undress();
  _CardObjectScript->SetPosCancel();
  ObjectPool::Unspawn(_CardObjectScript->node());
}

void GhostCard::Undress() const {
  for (const auto& [view, own] : _CardObjectMaterials) view->SetMaterial(own);
}

}  // namespace tt
