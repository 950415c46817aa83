#pragma once

#include <string>

#include "engine/node.h"
#include "engine/widgets/pointer.h"

namespace tt {

class Image;
class Projector;
class Widget;

/// Whether `event` comes from the only finger on the screen. The battle's buttons answer no other.
bool IsSoleTouch(const PointerEvent& event);

/// The touch area behind the battle's controls: a press on it aims a card or a move order.
class UIMoveTouch final : public Behaviour, public PressListener {
  TT_BEHAVIOUR(UIMoveTouch, Behaviour);

 public:
  static inline Event<> MoveTouch;

  void PointerDown(const PointerEvent&) override { MoveTouch.Raise(); }
};

/// The pointer drawn at a touch. Its tip does the aiming, so that the finger does not hide the cell.
class FingerPoint final : public Behaviour {
  TT_BEHAVIOUR(FingerPoint, Behaviour);

 public:
  /// Shows it at a screen point, and gives the point of its tip. A mouse hides nothing, and aims where it is.
  Vec2 FollowTarget(Vec2 target);
  void Hide() { node().SetActive(false); }
  /// From the finger to the tip, in pixels.
  [[nodiscard]] Vec2 TipOffset() const;

 private:
  Widget* _Point = nullptr;
};

/// Marks for a moment the cell that a move order was sent to.
class GoToScript final : public Behaviour {
  TT_BEHAVIOUR(GoToScript, Behaviour);

 public:
  void Show(Vec3 cell);

 private:
  Routine HideLater();

  float _ColdTime = 1;
};

/// The ring that shows a held card's reach.
class RangeDisplay final : public Behaviour {
  TT_BEHAVIOUR(RangeDisplay, Behaviour);

 public:
  void SetRangeDisplay(float reach, Node& target);
  void PlaceFinish();

 private:
  void Animate() override;

  Projector* Sphere = nullptr;
  NodeRef _Target;
};

/// The frame round the selected card's button.
class SightScripts final : public Behaviour, public SceneSingleton<SightScripts> {
  TT_BEHAVIOUR(SightScripts, Behaviour);

 public:
  void SetSight(Node& button, const std::string& picture);
  void SightClose();

 private:
  void OnCreate() override;

  Image* _sight = nullptr;
};

}  // namespace tt
