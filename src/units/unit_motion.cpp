/*
 * Turns a unit's figure after its node at a limited rate, and gives remains the pose of the model
 * they replace.
 */
#include "units/unit_motion.h"

#include "engine/describe.h"
#include "engine/model_view.h"
#include "engine/world.h"

namespace tt {

TT_DESCRIBE(TurnEasing) {}

void TurnEasing::OnCreate() { _model = node().GetInTree<ModelView>(); }

void TurnEasing::Animate() {
  constexpr float kDegreesPerSecond = 720;
  const Quat facing = node().Rotation();
  if (_model == nullptr || _shown == facing) return;
  const float reach = kDegreesPerSecond * DeltaTime();
  // A step of 0.02 seconds reaches 14.4 degrees. With nothing shown yet, the figure takes the
  // facing at once.
  _shown = _shown && Angle(*_shown, facing) > reach ? RotateTowards(*_shown, facing, reach) : facing;
  _model->_lookTurn = *_shown * Inverse(facing);
}

TT_DESCRIBE(Remains) { TT_REQUIRED(_figure); }

void Remains::TakeAfter(const ModelView& model) { _figure->CopyPose(model); }

}  // namespace tt
