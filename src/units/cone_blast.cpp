/*
 * Gathers enemy bodies from a ball whose near edge touches the muzzle, and hurts those ahead and
 * in sight by alignment times nearness.
 */
#include "units/cone_blast.h"

#include "battle/env_controller.h"
#include "core/layer_mask_manager.h"
#include "units/bearing.h"
#include "units/harm.h"
#include "units/hp.h"

namespace tt {

void ConeBlast(const Ray& muzzle, int damage, const Pooled& hitSpark) {
  constexpr float kRadius = 3;
  for (Node* body : BodiesInSphere(muzzle.At(kRadius), kRadius, Layer::EnemyBody)) {
    const Vec3 offset = ChestOf(*body) - muzzle.origin;
    const float centred = Dot(Normalized(offset), muzzle.direction);
    const std::optional<Hit> hit = SightOf(muzzle.origin, *body, LayerMaskManager::_V_Mask | Layer::Default);
    if (!hit || centred <= 0) continue;
    EnvController::_Instance->ShowEffect(hitSpark, hit->point);
    // Fourfold at the muzzle, plain at the ball's centre, and half at its far side.
    const float distance = Length(offset);
    // With damage 10 on the axis, a chest 1 away takes 10 * 3 = 30 and one 6 away takes 10 * 0.5 =
    // 5; both formulas give 1 at distance 3.
    const float nearness = distance > kRadius ? kRadius / distance : kRadius + 1 - distance;
    Hurt(*body, TruncatedChange(centred * static_cast<float>(damage) * nearness));
  }
}

}  // namespace tt
