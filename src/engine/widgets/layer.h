#pragma once

#include <functional>
#include <memory>

#include "engine/widgets/widget.h"

namespace tt {

class PointerRouter;

/// The root of a tree of widgets, as large as the window. Later children lie over earlier ones.
class WidgetLayer final : public Behaviour {
  TT_BEHAVIOUR(WidgetLayer, Behaviour);

 public:
  ~WidgetLayer() override;
  void OnEnable() override;
  void OnDisable() override;
  void HandleInput() override;

  [[nodiscard]] bool Touchable() const { return _touchable; }

 private:
  /// A higher layer lies over a lower one.
  int _order = 0;
  /// False spares the pointer a search of it.
  bool _touchable = true;
  std::shared_ptr<PointerRouter> _router;  // One for all layers.
};

/// Visits the active nodes of every layer from the back to the front, as they are drawn. `visit` must not change the
/// scene.
void VisitWidgets(const std::function<void(Node&, const Placement&)>& visit);
/// The frontmost node that catches a pointer at that screen point, if any.
Node* WidgetAt(Vec2 point);

}  // namespace tt
