/*
 * Follows each touch, and the hovering mouse, from step to step and turns their changes into
 * listener calls. Aim finds the node under the pointer, Hover compares the listening nodes above
 * it with the last set, and Press, BeginDrag and Release carry a press through to a click or the
 * end of a drag. State is kept by pointer id, with 0 shared by the mouse and the first finger.
 * Tell makes the calls, reaching only behaviours that are live at that moment.
 */
#include "engine/widgets/pointer_router.h"

#include <algorithm>

#include "engine/widgets/widget.h"
#include "engine/world.h"

namespace tt {
namespace {

/// In units.
constexpr float kDragThreshold = 10;
/// In real seconds.
constexpr double kRepeatPressTime = 0.3;

template <class Listener>
Listener* LiveAs(Behaviour& behaviour) {
  return behaviour.Live() ? As<Listener>(&behaviour) : nullptr;
}

template <class Listener>
bool Listens(const Node& node) {
  return std::ranges::any_of(node.Behaviours(), [](const auto& each) { return LiveAs<Listener>(*each) != nullptr; });
}

template <class Listener>
Node* NearestListening(Node* node) {
  while (node != nullptr && !Listens<Listener>(*node)) node = node->Parent();
  // The search starts at the node itself and climbs; null means that nothing up to the root
  // listens.
  return node;
}

bool Holds(const std::vector<NodeRef>& nodes, const NodeRef& node) {
  return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

}  // namespace

bool CatchesPointer(const Node& node, Vec2 point) {
  for (const auto& behaviour : node.Behaviours()) {
    // The first live HitArea decides alone, even if the node also has listeners or a solid widget.
    if (auto* area = LiveAs<HitArea>(*behaviour)) return area->Hits(point);
  }
  const Widget* widget = node.Get<Widget>();
  return (widget != nullptr && widget->Solid()) || Listens<PressListener>(node) || Listens<DragListener>(node) ||
         Listens<HoverListener>(node);
}

void PointerRouter::Route() {
  World& world = TheWorld();
  // Several layers call this in one step; the first stores the step number and the rest find it
  // unchanged. At first the optional is empty, which equals no step.
  if (std::exchange(_routedStep, world.StepCount()) == world.StepCount()) return;

  const Input& input = world.input();
  for (const Touch& touch : input.Touches()) Follow(_pointers[touch.id], touch);

  Pointer& mouse = _pointers[0];
  // The wheel counts as a move, since what lies under a resting mouse may have changed.
  const bool stirred = input.Pointer() != mouse.position || input.Wheel() != Vec2(0);
  if (input.TouchCount() == 0 && input.PointerHovers() && stirred) {
    Aim(mouse, input.Pointer());
    Hover(mouse);
  }
}

void PointerRouter::Follow(Pointer& pointer, const Touch& touch) {
  pointer.id = touch.id;
  Aim(pointer, touch.position);
  if (touch.phase == TouchPhase::Began) {
    Hover(pointer);
    Press(pointer);
    return;
  }

  // The threshold is in units and positions are in pixels: at a widget scale of 2, the pointer
  // must move more than 20 pixels from where it was pressed.
  const bool far = glm::distance(pointer.position, pointer.pressPosition) > kDragThreshold * WidgetScale();
  if (far && pointer.dragged && !pointer.dragging) BeginDrag(pointer);
  Hover(pointer);
  if (pointer.dragging && touch.delta != Vec2(0)) Tell(pointer.dragged, &DragListener::Dragged, pointer);
  // Movement is handled first, so a last move in the same step as the lift still reaches the drag
  // listener.
  if (touch.phase == TouchPhase::Ended) Release(pointer);
}

void PointerRouter::Aim(Pointer& pointer, Vec2 position) {
  pointer.position = position;
  pointer.over = _widgetAt(position);
}

void PointerRouter::Hover(Pointer& pointer) {
  std::vector<NodeRef> now;
  for (Node* node = pointer.over.Get(); node != nullptr; node = node->Parent()) {
    if (Listens<HoverListener>(*node)) now.emplace_back(node);
  }
  // The new list is stored before any listener is called, and exits go out before enters. Moving
  // between two buttons in a listening panel tells the buttons only, as the panel is in both
  // lists.
  const std::vector<NodeRef> before = std::exchange(pointer.hovered, now);
  for (const NodeRef& node : before) {
    if (!Holds(now, node)) Tell(node, &HoverListener::PointerExit, pointer);
  }
  for (const NodeRef& node : now) {
    if (!Holds(before, node)) Tell(node, &HoverListener::PointerEnter, pointer);
  }
}

void PointerRouter::Press(Pointer& pointer) {
  pointer.pressPosition = pointer.position;
  pointer.pressed = NearestListening<PressListener>(pointer.over.Get());
  pointer.dragged = NearestListening<DragListener>(pointer.over.Get());
  pointer.dragging = false;

  const double now = TheWorld().RealTime();
  // Each quick press on the same node adds one, so a third gives 3; a press on nothing never
  // counts as a repeat.
  const bool repeats =
      pointer.pressed && pointer.pressed == pointer.lastPressed && now - pointer.lastPressTime < kRepeatPressTime;
  pointer.clickCount = repeats ? pointer.clickCount + 1 : 1;
  pointer.lastPressed = pointer.pressed;
  pointer.lastPressTime = now;
  Tell(pointer.pressed, &PressListener::PointerDown, pointer);
}

void PointerRouter::BeginDrag(Pointer& pointer) {
  pointer.dragging = true;
  pointer.lastPressed = {};  // A drag is not the first half of a double tap.
  // When a scroll view takes over a press on a button, the button hears PointerUp and is
  // forgotten, so no click follows. A node that listens for both, such as a slider, keeps its
  // press until release.
  if (pointer.pressed != pointer.dragged) Tell(std::exchange(pointer.pressed, {}), &PressListener::PointerUp, pointer);
  Tell(pointer.dragged, &DragListener::DragBegan, pointer);
}

void PointerRouter::Release(Pointer& pointer) {
  // The press is cleared from the pointer before any listener runs; the local copies say whom to
  // tell.
  const NodeRef pressed = std::exchange(pointer.pressed, {});
  const NodeRef dragged = std::exchange(pointer.dragged, {});
  // Settled before PointerUp, whose listeners might change the tree that this search climbs.
  const bool stillOn = pressed == NearestListening<PressListener>(pointer.over.Get());
  Tell(pressed, &PressListener::PointerUp, pointer);
  if (std::exchange(pointer.dragging, false)) {
    Tell(dragged, &DragListener::DragEnded, pointer);
  } else if (stillOn) {
    Tell(pressed, &PressListener::PointerClick, pointer);
  }

  // A mouse still hovers after its button is lifted, but a lifted finger is over nothing, so
  // hovering over an empty target sends its remaining exits.
  if (pointer.id == 0 && TheWorld().input().PointerHovers()) return;
  pointer.over = {};
  Hover(pointer);
}

template <class Listener>
void PointerRouter::Tell(const NodeRef& node, void (Listener::*hook)(const PointerEvent&), const Pointer& pointer) {
  const PointerEvent event{pointer.id, pointer.clickCount, pointer.position, pointer.pressPosition, pointer.over.Get()};
  // The node and the behaviour count are tested again on every pass, since a hook may change
  // either; an iterator might not survive that.
  for (std::size_t i = 0; node && i < node->Behaviours().size(); ++i) {
    if (auto* listener = LiveAs<Listener>(*node->Behaviours()[i])) (listener->*hook)(event);
  }
}

}  // namespace tt
