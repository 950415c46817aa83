#include <benchmark/benchmark.h>

#include "engine/animator.h"
#include "engine/model.h"
#include "engine/model_view.h"
#include "engine/resources.h"
#include "engine/world.h"

namespace tt {
namespace {

/// One step of a hundred units that run and strike: unseen (0), and with every bone read as for drawing (1).
void HundredAnimatedUnits(benchmark::State& state) {
  const Name run("Run");
  const Name act("Act");
  World world;
  std::vector<ModelView*> units;
  for (int i = 0; i < 100; ++i) {
    Node& node = world.Root().AddChild(Name("unit"));
    units.push_back(&ModelView::AddTo(node, Assets().Get<Model>("models/monsters/Legionary")));
    node.Get<Animator>()->SetBool(run, true);
  }
  std::vector<Mat4> matrices;
  for ([[maybe_unused]] auto iteration : state) {
    units[world.StepCount() % units.size()]->node().Get<Animator>()->SetTrigger(act);
    for (ModelView* unit : units) unit->node().Move(0.001f * kForward);
    world.Step();
    if (state.range() == 0) continue;
    for (const ModelView* unit : units) unit->BoneMatrices(matrices);
  }
}
BENCHMARK(HundredAnimatedUnits)->Arg(0)->Arg(1);

}  // namespace
}  // namespace tt
