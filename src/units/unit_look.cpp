#include "units/unit_look.h"

#include "engine/describe.h"
#include "engine/model_view.h"
#include "engine/widgets/controls.h"
#include "engine/world.h"
#include "units/sides.h"

namespace tt {
namespace {

constexpr Color kFlashTint{2.4f, 2.1f, 1.9f};
constexpr float kFlashTime = 0.07f;
/// The least time between two flashes, so that a unit under steady fire keeps its colours.
constexpr float kFlashRest = 0.12f;

}  // namespace

TT_DESCRIBE(UnitLook) {
  TT_FIELD(_ring);
  TT_FIELD(_friendlyColor);
  TT_FIELD(_enemyColor);
  TT_FIELD(_bossScale);
}

void UnitLook::OnCreate() { _model = node().GetInTree<ModelView>(); }

void UnitLook::Activate(const CardValues& /*card*/) {
  if (_ring == nullptr) return;
  _ring->_color = IsEnemy(node()) ? _enemyColor : _friendlyColor;
  _ring->SetEnabled(true);
}

void UnitLook::ActionBegin_Boss(int /*id*/) { SetScale(_bossScale); }

void UnitLook::OnUnspawn() {
  if (_ring != nullptr) _ring->SetEnabled(false);
  SetScale(1);
  if (_flash.Running()) SetTint({});
}

void UnitLook::Flash() {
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
  TT_FIELD(_alwaysShown);
  TT_FIELD(_squadColor);
  TT_FIELD(_friendlyColor);
  TT_FIELD(_enemyColor);
}

void HitPointBar::OnCreate() { _widget = node().Get<Widget>(); }

void HitPointBar::Follow(Node& unit, int cardId, float height) {
  _unit = &unit;
  _height = height;
  const Color sideColor = IsEnemy(unit) ? _enemyColor : _friendlyColor;
  _fill->SetColor(CardData::IsArcId(cardId) ? _squadColor : sideColor);
}

void HitPointBar::Show(float share) {
  const bool shown = _alwaysShown || share < 1;
  SetEnabled(shown);
  HPSlider->node().SetActive(shown);
  HPSlider->SetValue(share);
}

void HitPointBar::Animate() {
  if (_unit) _widget->PinToWorld(_unit->Position() + _height * kUp);
}

}  // namespace tt
