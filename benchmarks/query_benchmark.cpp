#include <benchmark/benchmark.h>

#include "engine/physics.h"
#include "engine/world.h"

namespace tt {
namespace {

/// A unit's terrain probe among so many bodies, on a field that grows with them. Its cost should not.
void ShortRay(benchmark::State& state) {
  constexpr float kAreaPerBody = 6;
  const float half = std::sqrt(kAreaPerBody * static_cast<float>(state.range())) / 2;
  World world;
  const auto anywhere = [half] { return Vec3{Random().Float(-half, half), 0, Random().Float(-half, half)}; };
  for (int i = 0; i < state.range(); ++i) {
    Node& node = world.Root().AddChild(Name("body"));
    node.SetPosition(anywhere());
    node.Add<Body>(static_cast<Shape>(i % 4), kZero, Vec3{1.1f, 1.7f, 1.1f});
  }
  for ([[maybe_unused]] auto iteration : state) {
    benchmark::DoNotOptimize(CastRay(anywhere(), kForward, 2.1f, LayerSet::All()));
  }
}
BENCHMARK(ShortRay)->Arg(200)->Arg(2000);

}  // namespace
}  // namespace tt
