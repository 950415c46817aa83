/*
 * Moves and fades the decorations of the screens, and lets models and cameras play a part in them.
 * Entrance, Curtain and Flourish add up real time each frame and work out the look from it, with
 * starting values remembered so that errors do not build up. Performer runs a routine that waits
 * between triggers instead. CameraFeed keeps a camera's target the same size as the image that
 * shows it.
 */
#include "ui/motion.h"

#include <numbers>

#include "engine/animator.h"
#include "engine/camera.h"
#include "engine/describe.h"
#include "engine/view.h"
#include "engine/widgets/visuals.h"
#include "engine/world.h"
#include "ui/series.h"

namespace tt {
namespace {

constexpr float kCurtainTime = 0.5f;  // seconds
/// An entrance is opaque after this share of its length.
constexpr float kFadeShare = 0.6f;

/// Rises from 0, passes 1 by a tenth, and settles there.
float Overshoot(float progress) {
  // Sets how far it overshoots. At progress 0, left is -1 and the sum is 1 - 2.7 + 1.7 = 0; near
  // progress 0.58 it peaks at about 1.1.
  constexpr float kPull = 1.7f;
  const float left = progress - 1;
  return 1 + left * left * ((kPull + 1) * left + kPull);
}

}  // namespace

TT_DESCRIBE(Entrance) {
  TT_FIELD(_from);
  TT_FIELD(_scale);
  TT_FIELD(_length);
  TT_FIELD(_delay);
  TT_FIELD(_stagger);
}

void Entrance::OnCreate() {
  _widget = node().Get<Widget>();
  // Taken once, because Show moves the widget away from it and measures from it each time.
  _home = _widget->Offset();
}

void Entrance::OnEnable() {
  // The wait is time below zero. With a delay of 0.1, a stagger of 0.05 and number 3, it starts at
  // -0.25, and the clamp in Animate holds progress at 0 until then.
  _time = -_delay - _stagger * static_cast<float>(NumberInName(node()));
  Show(0);
}

void Entrance::Animate() {
  // Tested before the step, so the frame that passes the end still shows progress 1 and leaves the
  // widget exactly in place.
  if (_time >= _length) return;
  _time += TheWorld().RealDelta();
  Show(Clamp01(_time / _length));
}

void Entrance::Show(float progress) const {
  const float way = Overshoot(progress);
  _widget->SetAlpha(Clamp01(progress / kFadeShare));
  // At the peak, way is 1.1 and the widget lies a tenth of _from beyond its home, on the far side.
  _widget->SetOffset(_home + _from * (1 - way));
  // A scale of 1 leaves the node's own scale alone.
  if (_scale != 1) node().SetLocalScale(Vec3(_scale + (1 - _scale) * way));
}

TT_DESCRIBE(Curtain) {}

void Curtain::Animate() {
  Widget& cover = *node().Get<Widget>();
  cover.SetAlpha(MoveTowards(cover.Alpha(), 0, TheWorld().RealDelta() / kCurtainTime));
  // Turning the node off also ends the fade; the exact comparison relies on MoveTowards stopping
  // at its goal.
  if (cover.Alpha() == 0) node().SetActive(false);
}

TT_DESCRIBE(Flourish) {
  TT_FIELD(_spin);
  TT_FIELD(_rock);
  TT_FIELD(_throb);
  TT_FIELD(_bob);
  TT_FIELD(_blink);
  TT_FIELD(_period);
}

void Flourish::OnCreate() {
  _rest = node().LocalPose();
  if (const auto* widget = node().Get<Widget>()) _home = widget->Offset();
}

void Flourish::Animate() {
  _time += TheWorld().RealDelta();
  // With a period of 2 the wave is 1 after half a second, 0 after one and -1 after one and a half.
  // The period must not be 0.
  const float wave = std::sin(2 * std::numbers::pi_v<float> * _time / _period);
  // Turn and size start from the rest pose, but the position is read anew, so other code may move
  // the node meanwhile.
  node().SetLocalPose({node().LocalPosition(), _rest.rotation * FromEuler(_spin * _time + _rock * wave),
                       _rest.scale * (1 + _throb * wave)});
  auto* widget = node().Get<Widget>();
  if (widget == nullptr) return;
  if (_bob != Vec2(0)) widget->SetOffset(_home + _bob * wave);
  // Dims from full alpha at the top of the wave to 1 - _blink at the bottom: 0.4 gives 1, 0.8 half
  // way, and 0.6.
  if (_blink > 0) widget->SetAlpha(1 - _blink * (1 - wave) / 2);
}

TT_DESCRIBE(Performer) {
  TT_FIELD(_holds);
  TT_FIELD(_trigger);
  TT_FIELD(_every);
  TT_FIELD(_effect);
  TT_FIELD(_muzzle);
}

void Performer::OnEnable() { StartRoutine(Perform()); }

Routine Performer::Perform() {
  Animator& animator = *node().Get<Animator>();
  for (const Name clip : _holds) animator.SetBool(clip, true);
  // Without a trigger the routine ends here, with the held clips left on.
  while (_trigger != Name()) {
    co_await Wait(LooksRandom().Float(_every.x, _every.y));
    // An unseen model skips its turn, and waits again before the next try.
    if (!node().Get<View>()->Enabled()) continue;
    animator.SetTrigger(_trigger);
    if (_muzzle != nullptr) _effect.Spawn(nullptr, _muzzle->Position(), _muzzle->Rotation());
  }
}

TT_DESCRIBE(CameraFeed) { TT_REQUIRED(_camera); }

// Gives the image its picture at once, before the first frame of animation.
void CameraFeed::OnCreate() { Animate(); }

// The film is as many pixels large as the image, also when the window changes.
void CameraFeed::Animate() {
  // At least one pixel each way, even while the image has no size.
  const glm::ivec2 pixels = glm::max(glm::ivec2(PlacementOf(node()).size * WidgetScale()), 1);
  const auto& film = _camera->Target();
  if (film && film->width == pixels.x && film->height == pixels.y) return;
  _camera->SetTarget(std::make_shared<RenderTexture>(RenderTexture{pixels.x, pixels.y}));
  // The image must be given each new target, or it would go on showing the old one.
  node().Get<Image>()->SetFeed(_camera->Target());
}

}  // namespace tt
