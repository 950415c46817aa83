#include "battle/scenery/fog.h"

#include <glm/matrix.hpp>

#include "engine/describe.h"

namespace tt {

TT_DESCRIBE(VerticalFogCtrl) { TT_FIELD(mat); }

void VerticalFogCtrl::Animate() {
  const Camera* camera = Camera::Main();
  if (!mat || camera == nullptr) return;
  // Taken from the camera's own rays, which allow for a viewport that is shifted clear of the controls.
  const auto corner = [camera](float x, float y) {
    const Vec3 direction = camera->ViewportPointToRay({x, y}).direction;
    return Vec4{direction / Dot(direction, camera->node().Forward()), 0};
  };
  mat->Set(MaterialKey::FrustumDir, glm::transpose(Mat4{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)}));
}

TT_DESCRIBE(CamerFogCtrl_Env13) {}

TT_DESCRIBE(Env13_Fog) { TT_FIELD(mat); }

void Env13_Fog::OnSpawn() {
  if (const Camera* camera = Camera::Main()) camera->node().Add<CamerFogCtrl_Env13>(mat);
}

void Env13_Fog::OnUnspawn() {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return;
  // One that was removed earlier in this step is still listed.
  for (auto* fog : camera->node().GetAll<CamerFogCtrl_Env13>()) {
    if (fog->Enabled()) camera->node().Remove(*fog);
  }
}

}  // namespace tt
