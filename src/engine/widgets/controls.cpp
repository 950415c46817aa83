/*
 * Implements the interactive widgets on top of pointer callbacks. Control keeps the pressed and
 * hovered flags, redraws its widget from them through ShowState, and passes a permitted click to
 * Activate, which Button and Toggle define. Slider and ScrollView instead turn pointer positions
 * into clamped fractions from 0 to 1 and place a child by its anchor point. Setting a slider from
 * code calls no binding, but a change made by the pointer does.
 */
#include "engine/widgets/controls.h"

#include "engine/describe.h"
#include "engine/world.h"

namespace tt {
namespace {

constexpr float kPressedBrightness = 0.78f;
constexpr float kPressedScale = 0.95f;
constexpr float kHoveredBrightness = 1.1f;
/// Units for one notch of the wheel.
constexpr float kWheelStep = 80;

}  // namespace

TT_DESCRIBE(Control) { TT_FIELD(_clickable); }

void Control::SetClickable(bool clickable) {
  _clickable = clickable;
  ShowState();
}

void Control::OnEnable() {
  _pressed = _hovered = false;
  ShowState();
}

void Control::PointerDown(const PointerEvent&) {
  _pressed = true;
  ShowState();
}

void Control::PointerUp(const PointerEvent&) {
  _pressed = false;
  ShowState();
}

void Control::PointerClick(const PointerEvent&) {
  // A control that is not clickable still listens and hears clicks, so the refusal has to happen
  // here.
  if (_clickable) Activate();
}

void Control::PointerEnter(const PointerEvent&) {
  _hovered = true;
  ShowState();
}

void Control::PointerExit(const PointerEvent&) {
  _hovered = false;
  ShowState();
}

void Control::ShowState() {
  auto* widget = node().Get<Widget>();
  if (widget == nullptr) return;
  const bool lit = _clickable && _hovered;
  widget->SetGrey(!_clickable);
  // The pressed look needs the pointer to be over the control: sliding off during a press restores
  // brightness 1 and full size, and sliding back on darkens and shrinks it again.
  widget->SetBrightness(!lit ? 1 : _pressed ? kPressedBrightness : kHoveredBrightness);
  widget->SetShrink(lit && _pressed ? kPressedScale : 1);
}

TT_DESCRIBE(Button) { TT_FIELD(_click); }

void Button::Activate() {
  _click.Invoke();
  Clicked.Raise();
}

TT_DESCRIBE(Toggle) {
  TT_FIELD(_on);
  TT_FIELD(_exclusive);
  TT_FIELD(_mark);
  TT_FIELD(_change);
}

void Toggle::OnCreate() {
  if (_mark != nullptr) _mark->SetActive(_on);
}

void Toggle::SetOn(bool on) {
  if (on == _on) return;
  // The others go off before this one goes on, so their bindings hear false before this one's
  // hears true. The loop also meets this toggle, which returns at once because `_on` is still
  // false.
  if (on && _exclusive && node().Parent() != nullptr) {
    for (const auto& sibling : node().Parent()->Children()) {
      auto* other = sibling->Get<Toggle>();
      if (other != nullptr && other->_exclusive) other->SetOn(false);
    }
  }
  _on = on;
  if (_mark != nullptr) _mark->SetActive(on);
  _change.Invoke(on);
}

// A click on an exclusive toggle always asks for on, so clicking the one that is lit changes
// nothing; any other toggle flips.
void Toggle::Activate() { SetOn(_exclusive || !_on); }

TT_DESCRIBE(Bar) {
  TT_FIELD(_value);
  TT_FIELD(_fill);
}

void Bar::SetValue(float value) {
  _value = Clamp01(value);
  if (_fill != nullptr) _fill->SetFill(_value);
}

TT_DESCRIBE(Slider) {
  TT_REQUIRED(_handle);
  TT_FIELD(_change);
}

void Slider::SetValue(float value) {
  Bar::SetValue(value);
  _handle->SetAnchorPoint({GetValue(), 0.5f});
}

void Slider::Dragged(const PointerEvent& event) {
  const Placement track = PlacementOf(*_handle->node().Parent());
  // The handle stays inside the track: with a track 200 wide and a handle 20 wide, its centre
  // travels 180.
  const float travel = track.size.x - _handle->SizeIn(track.size).x;
  const float before = GetValue();
  SetValue(0.5f + Fraction(track.ToLocal(event.position).x, travel));
  // Compared after clamping, so dragging on past either end does not call the binding again.
  if (GetValue() != before) _change.Invoke(GetValue());
}

TT_DESCRIBE(ScrollView) { TT_REQUIRED(_content); }

void ScrollView::SetPosition(Vec2 position) {
  _position = {Clamp01(position.x), Clamp01(position.y)};
  // Position y counts down from the top and the anchor counts up, so position (0, 0) gives anchor
  // (0, 1).
  _content->SetAnchorPoint({_position.x, 1 - _position.y});
}

void ScrollView::OnEnable() {
  // While disabled it hears no PointerExit, so an old hover could otherwise leave the wheel
  // scrolling it.
  _hovered = false;
  SetPosition(_position);
}

void ScrollView::Update() {
  const Vec2 notches = TheWorld().input().Wheel();
  if (_hovered && notches != Vec2(0)) MoveContent(_position, notches * -kWheelStep);
}

void ScrollView::DragBegan(const PointerEvent&) { _positionAtPress = _position; }

void ScrollView::Dragged(const PointerEvent& event) {
  const Placement view = PlacementOf(node());
  // Measured from the press rather than the last event, so after overshooting an end the content
  // lines up with the pointer again.
  MoveContent(_positionAtPress, view.ToLocal(event.position) - view.ToLocal(event.pressPosition));
}

void ScrollView::MoveContent(Vec2 from, Vec2 units) {
  const Vec2 view = PlacementOf(node()).size;
  // Content smaller than the view gives a negative size here, which is raised to 0 below.
  const Vec2 hidden = _content->SizeIn(view) - view;
  SetPosition(from + Vec2(Fraction(-units.x, std::max(hidden.x, 0.f)), Fraction(units.y, std::max(hidden.y, 0.f))));
}

}  // namespace tt
