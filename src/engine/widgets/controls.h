#pragma once

#include "engine/widgets/pointer.h"
#include "engine/widgets/visuals.h"

namespace tt {

/// A widget that darkens while it is pressed, and is grey while it cannot be.
class Control : public Behaviour, public PressListener, public HoverListener {
  TT_BEHAVIOUR(Control, Behaviour);

 public:
  [[nodiscard]] bool Clickable() const { return _clickable; }
  void SetClickable(bool clickable);

  void OnEnable() override;
  void PointerDown(const PointerEvent& event) override;
  void PointerUp(const PointerEvent& event) override;
  void PointerClick(const PointerEvent& event) override;
  void PointerEnter(const PointerEvent& event) override;
  void PointerExit(const PointerEvent& event) override;

 protected:
  virtual void Activate() = 0;

 private:
  void ShowState();

  bool _clickable = true;
  bool _pressed = false;
  bool _hovered = false;
};

/// Calls its binding when it is clicked.
class Button final : public Control {
  TT_BEHAVIOUR(Button, Control);

 public:
  /// Raised after the binding is called.
  Event<> Clicked;

 private:
  void Activate() override;

  Binding _click;
};

/// A switch. Of the exclusive toggles under one parent, one is on at a time.
class Toggle final : public Control {
  TT_BEHAVIOUR(Toggle, Control);

 public:
  void OnCreate() override;
  /// A change calls the binding with the new state.
  void SetOn(bool on);

 private:
  void Activate() override;

  bool _on = false;
  bool _exclusive = false;
  /// Active while it is on.
  Node* _mark = nullptr;
  Binding _change;
};

/// Shows a value from 0 to 1, such as hit points, by filling an image.
class Bar : public Behaviour {
  TT_BEHAVIOUR(Bar, Behaviour);

 public:
  void OnCreate() override { SetValue(_value); }
  [[nodiscard]] float GetValue() const { return _value; }
  /// Calls no binding.
  virtual void SetValue(float value);

 private:
  float _value = 1;
  Image* _fill = nullptr;
};

/// A bar that the player sets, which calls its binding with the new value.
class Slider final : public Bar, public PressListener, public DragListener {
  TT_BEHAVIOUR(Slider, Bar);

 public:
  void SetValue(float value) override;
  void PointerDown(const PointerEvent& event) override { Dragged(event); }
  void Dragged(const PointerEvent& event) override;

 private:
  /// Slides from one end of its parent to the other.
  Widget* _handle = nullptr;
  Binding _change;
};

/// A clipped window onto larger content, which a drag or the wheel moves.
class ScrollView final : public Behaviour, public DragListener, public HoverListener {
  TT_BEHAVIOUR(ScrollView, Behaviour);

 public:
  /// From 0 with the content's left or top edge in view to 1 at the other end.
  [[nodiscard]] Vec2 Position() const { return _position; }
  void SetPosition(Vec2 position);

  void OnEnable() override;
  void Update() override;
  void DragBegan(const PointerEvent& event) override;
  void Dragged(const PointerEvent& event) override;
  void PointerEnter(const PointerEvent&) override { _hovered = true; }
  void PointerExit(const PointerEvent&) override { _hovered = false; }

 private:
  void MoveContent(Vec2 from, Vec2 units);

  /// A child, whose anchor point the view moves.
  Widget* _content = nullptr;
  Vec2 _position{0};
  Vec2 _positionAtPress{0};
  bool _hovered = false;
};

}  // namespace tt
