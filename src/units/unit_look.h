#pragma once

#include "core/object_pool.h"
#include "engine/node.h"
#include "units/unit_behaviour.h"

namespace tt {

class Bar;
class Image;
class ModelView;
class Sprite;
class Widget;

/// Makes a unit readable: a ring in the colour of its side, a flash when it is hit, a boss's size, and its coming
/// and going.
class UnitLook final : public UnitBehaviour {
  TT_BEHAVIOUR(UnitLook, UnitBehaviour);

 public:
  void Flash();
  /// Call it while the unit is still in the level.
  void LeaveRemains() const;
  /// How much larger than usual it is drawn.
  [[nodiscard]] float Scale() const { return _scale; }

  void OnCreate() override;
  void ActionBegin_Boss(int id) override;
  void OnUnspawn() override;

 private:
  void Activate(const CardValues& card) override;
  Routine SpringUp();
  Routine ShowFlash();
  void SetScale(float scale);
  void SetTint(Color tint);

  /// Shows from the activation on. Cards have none.
  Sprite* _ring = nullptr;
  Color _friendlyColor;
  Color _enemyColor;
  float _bossScale = 1.45f;
  Pooled _remains;

  ModelView* _model = nullptr;
  float _scale = 1;
  RoutineHandle _flash;
};

/// Floats over a unit on the screen, and shows how much of its hit points it has left.
class HitPointBar final : public Behaviour {
  TT_BEHAVIOUR(HitPointBar, Behaviour);

 public:
  /// `height` is above the unit's feet. The colour goes by the unit's side and card.
  void Follow(Node& unit, int cardId, float height);
  void Show(float share);

  void OnCreate() override;
  void Animate() override;

 private:
  /// The part that is shown and hidden.
  Bar* HPSlider = nullptr;
  Image* _fill = nullptr;
  /// Shown for an enemy only.
  Node* _crest = nullptr;
  bool _alwaysShown = false;
  Color _squadColor;
  Color _friendlyColor;
  Color _enemyColor;
  Vec2 _figureSize{0};
  /// Cards stand close together, so theirs is smaller.
  Vec2 _cardSize{0};

  Widget* _widget = nullptr;
  NodeRef _unit;
  float _height = 0;
};

}  // namespace tt
