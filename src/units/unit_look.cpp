/*
 * Draws a unit's state without touching its battle values: ring, size, flash, remains and hit
 * point bar. `_scale` is shared: a boss message sets it before activation, and `SpringUp` then
 * grows the model towards it. `OnUnspawn` undoes ring, size and tint, so that a pooled unit comes
 * back plain.
 */
#include "units/unit_look.h"

#include "battle/env_controller.h"
#include "engine/describe.h"
#include "engine/model_view.h"
#include "engine/widgets/controls.h"
#include "engine/world.h"
#include "units/sides.h"
#include "units/unit_motion.h"

namespace tt {
namespace {

constexpr Color kFlashTint{2.4f, 2.1f, 1.9f};
constexpr float kSpringTime = 0.35f;
constexpr float kFlashTime = 0.07f;
/// The least time between two flashes, so that a unit under steady fire keeps its colours.
constexpr float kFlashRest = 0.12f;

}  // namespace

TT_DESCRIBE(UnitLook) {
  TT_FIELD(_ring);
  TT_FIELD(_friendlyColor);
  TT_FIELD(_enemyColor);
  TT_FIELD(_bossScale);
  TT_FIELD(_remains);
}

void UnitLook::OnCreate() { _model = node().GetInTree<ModelView>(); }

void UnitLook::Activate(const CardValues& /*card*/) {
  // Without a ring the figure does not spring up either.
  if (_ring == nullptr) return;
  _ring->_color = IsEnemy(node()) ? _enemyColor : _friendlyColor;
  _ring->SetEnabled(true);
  if (_model != nullptr && IsEnemy(node())) StartRoutine(SpringUp());
}

Routine UnitLook::SpringUp() {
  // The growth overshoots before it settles: a boss of scale 1.45 peaks at 1.45 * 1.2 = 1.74.
  static const Ramp<float> kGrowth{{0.1f, 0.6f, 1, 1.2f, 1.1f, 1}};
  for (float time = 0; time < kSpringTime; time += DeltaTime()) {
    _model->_lookScale = _scale * kGrowth.At(time / kSpringTime);
    co_await NextStep();
  }
  // The loop stops short of the curve's end, so the exact scale is set here.
  _model->_lookScale = _scale;
}

void UnitLook::LeaveRemains() const {
  if (_model == nullptr || !_remains) return;
  const Node& figure = _model->node();
  Node* remains = EnvController::_Instance->ShowEffect(_remains, figure.Position(), figure.Rotation());
  if (remains != nullptr) remains->Get<Remains>()->TakeAfter(*_model);
}

void UnitLook::ActionBegin_Boss(int /*id*/) { SetScale(_bossScale); }

void UnitLook::OnUnspawn() {
  if (_ring != nullptr) _ring->SetEnabled(false);
  SetScale(1);
  // A flash cut off halfway would otherwise leave its tint on the material.
  if (_flash.Running()) SetTint({});
}

void UnitLook::Flash() {
  // The routine includes the rest after the flash, so hits within 0.07 + 0.12 = 0.19 seconds of
  // its start add nothing.
  if (!_flash.Running()) _flash = StartRoutine(ShowFlash());
}

Routine UnitLook::ShowFlash() {
  SetTint(kFlashTint);
  co_await Wait(kFlashTime);
  SetTint({});
  co_await Wait(kFlashRest);
}

void UnitLook::SetScale(float scale) {
  _scale = scale;
  if (_model != nullptr) _model->_lookScale = scale;
  if (_ring != nullptr) _ring->node().SetLocalScale(Vec3(scale));
}

void UnitLook::SetTint(Color tint) {
  if (_model != nullptr) _model->GetMaterial().Set(MaterialKey::Tint, tint);
}

TT_DESCRIBE(HitPointBar) {
  TT_REQUIRED(HPSlider);
  TT_REQUIRED(_fill);
  TT_FIELD(_crest);
  TT_FIELD(_alwaysShown);
  TT_FIELD(_squadColor);
  TT_FIELD(_friendlyColor);
  TT_FIELD(_enemyColor);
  TT_REQUIRED(_figureSize);
  TT_REQUIRED(_cardSize);
}

void HitPointBar::OnCreate() { _widget = node().Get<Widget>(); }

void HitPointBar::Follow(Node& unit, int cardId, float height) {
  _unit = &unit;
  _height = height;
  // Neither a squad member, a monster nor an enemy: what remains is a placed card.
  const bool overCard = !CardData::IsArcId(cardId) && !CardData::IsMonsterId(cardId) && !IsEnemy(unit);
  _widget->SetSize(overCard ? _cardSize : _figureSize);
  if (_crest != nullptr) _crest->SetActive(IsEnemy(unit));
  const Color sideColor = IsEnemy(unit) ? _enemyColor : _friendlyColor;
  // A squad member's colour goes before that of its side.
  _fill->SetColor(CardData::IsArcId(cardId) ? _squadColor : sideColor);
}

void HitPointBar::Show(float share) {
  // A full bar, at share 1, is hidden unless it is set to stay.
  const bool shown = _alwaysShown || share < 1;
  SetEnabled(shown);
  HPSlider->node().SetActive(shown);
  HPSlider->SetValue(share);
}

void HitPointBar::Animate() {
  // With the unit gone there is nothing to follow, and the bar is no longer moved.
  if (_unit) _widget->PinToWorld(_unit->Position() + _height * kUp);
}

}  // namespace tt
