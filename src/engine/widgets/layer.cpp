/*
 * Keeps the live widget layers sorted from back to front and walks their trees in both directions.
 * Drawing visits parents before children and back before front; pointer search runs the other way,
 * so the first hit is the frontmost. The layers share one PointerRouter, which is given WidgetAt
 * as its way of finding nodes.
 */
#include "engine/widgets/layer.h"

#include <algorithm>

#include "engine/describe.h"
#include "engine/widgets/pointer_router.h"
#include "engine/world.h"

namespace tt {
namespace {

/// The live layers, from the back to the front.
std::vector<const WidgetLayer*> liveLayers;
// Only the layers own the router: it goes when the last one holding it does, and the next layer
// enabled makes a new one.
std::weak_ptr<PointerRouter> sharedRouter;

/// A layer inside another is walked in its own turn.
bool BelongsToParentsLayer(const Node& child) { return child.Active() && child.Get<WidgetLayer>() == nullptr; }

void Visit(Node& node, Placement placed, const std::function<void(Node&, const Placement&)>& visit) {
  if (const Widget* widget = node.Get<Widget>()) {
    // `placed` is a copy, and children are placed from it, so the shrink carries down the subtree
    // but not to siblings.
    placed.right *= widget->Shrink();
    placed.up *= widget->Shrink();
  }
  visit(node, placed);
  for (const auto& child : node.Children()) {
    if (BelongsToParentsLayer(*child)) Visit(*child, PlacementOf(*child, placed), visit);
  }
}

Node* Search(Node& node, const Placement& placed, Vec2 point) {
  // A point outside the clip rules out the whole subtree, but one outside the node's own box does
  // not, as a child may reach beyond it.
  if (!placed.clip.Contains(point)) return nullptr;
  for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child) {
    if (!BelongsToParentsLayer(**child)) continue;
    if (Node* found = Search(**child, PlacementOf(**child, placed), point)) return found;
  }
  return placed.Contains(point) && CatchesPointer(node, point) ? &node : nullptr;
}

}  // namespace

TT_DESCRIBE(WidgetLayer) {
  TT_FIELD(_order);
  TT_FIELD(_touchable);
}

WidgetLayer::~WidgetLayer() { std::erase(liveLayers, this); }

void WidgetLayer::OnEnable() {
  // upper_bound puts a layer after those of equal order, so the one enabled last lies in front.
  liveLayers.insert(std::ranges::upper_bound(liveLayers, _order, {}, &WidgetLayer::_order), this);
  _router = sharedRouter.lock();
  if (!_router) sharedRouter = _router = std::make_shared<PointerRouter>(&WidgetAt);
}

void WidgetLayer::OnDisable() { std::erase(liveLayers, this); }

// Each live layer may call this; the router ignores repeated calls within a step.
void WidgetLayer::HandleInput() { _router->Route(); }

void VisitWidgets(const std::function<void(Node&, const Placement&)>& visit) {
  for (const WidgetLayer* layer : liveLayers) Visit(layer->node(), PlacementOf(layer->node()), visit);
}

Node* WidgetAt(Vec2 point) {
  for (auto layer = liveLayers.rbegin(); layer != liveLayers.rend(); ++layer) {
    if (!(*layer)->Touchable()) continue;
    Node& root = (*layer)->node();
    if (Node* found = Search(root, PlacementOf(root), point)) return found;
  }
  return nullptr;
}

}  // namespace tt
