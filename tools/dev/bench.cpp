/*
 * Sets up a crowded battle at a chosen scale and level and reports what its steps cost, and on
 * request its frames. A Bench boots the game into a temporary save, jumps into the battle and lets
 * its Crowd act before each step. TimeSteps and TimeFrames each build a Bench of their own from
 * the same job, run it unmeasured for a while, then collect timings in Samples. RunBench merges
 * their results with the peak memory into one JSON report.
 */
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <numeric>

#include "app/options.h"
#include "bot/battle_gestures.h"
#include "bot/card_lore.h"
#include "bot/crowd.h"
#include "bot/staging.h"
#include "core/card_data.h"
#include "core/files.h"
#include "dev/command.h"
#include "dev/report.h"
#include "dev/stopwatch.h"
#include "platform/bitmaps.h"
#include "platform/renderer.h"

namespace tt {
namespace {

constexpr int kStepsPerSecond = 60;
/// Until the monsters have spread over the board and the fighting is general.
constexpr int kWarmUpSeconds = 15;
/// As at 20 frames a second.
constexpr int kStepsPerFrame = 3;
/// Until the renderer has settled on a way of drawing.
constexpr int kWarmUpFrames = 40;

struct BenchJob {
  int scale = 1;
  int level = 9;
  int seconds = 30;
  std::uint64_t seed = 1;
  bool draw = false;
  std::string shot;
  LaunchOptions launch;
  WindowOptions window{.hidden = true};
};

/// Measurements of one thing.
class Samples {
 public:
  // Inserting at the upper bound keeps the vector sorted after each call, which Percentile relies
  // on to index it directly.
  void Add(double value) { _values.insert(std::ranges::upper_bound(_values, value), value); }

  // Needs at least one sample. The range check on --seconds sees to that: one second gives 60
  // steps, or 20 frames.
  [[nodiscard]] double Mean() const { return std::reduce(_values.begin(), _values.end()) / Count(); }
  // The position is rounded down. With the 1800 samples of 30 seconds, 99 gives 1799 * 99 / 100 =
  // 1781, and 100 gives 1799, the largest value.
  [[nodiscard]] double Percentile(double percent) const {
    return _values[static_cast<std::size_t>((Count() - 1) * percent / 100)];
  }

 private:
  [[nodiscard]] double Count() const { return static_cast<double>(_values.size()); }

  std::vector<double> _values;  // Sorted.
};

// Linux gives ru_maxrss in kilobytes. It is the high-water mark of the whole process, so RunBench
// reads it last, to cover the frames too.
long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

/// The crowded battle, and what its steps cost.
class Bench {
 public:
  explicit Bench(const BenchJob& job) : _world(job.seed) {
    _world.SetScreenSize(Vec2(job.window.width, job.window.height));
    BootIntoGameScene(job.launch, _save.Path());
    MakeSquadImmortal();
    JumpIntoBattle({.level = job.level});
    _crowd.emplace(job.scale);
  }

  /// Gives the processor time that it took, in microseconds.
  double Step() {
    // Reinforce runs inside the timed span, so its cost counts as part of the step.
    const Stopwatch watch(Stopwatch::ThisThread);
    _crowd->Reinforce();
    _world.Step();
    return watch.Milliseconds() * 1000;
  }

  [[nodiscard]] World& world() { return _world; }

 private:
  TemporaryFolder _save;
  World _world;
  // Optional so that it can be built at the end of the constructor, once the battle has begun,
  // instead of along with the other members.
  std::optional<Crowd> _crowd;
};

nlohmann::ordered_json TimeSteps(const BenchJob& job) {
  Bench bench(job);
  for (int step = 0; step < kWarmUpSeconds * kStepsPerSecond; ++step) bench.Step();
  Samples steps;
  for (int step = 0; step < job.seconds * kStepsPerSecond; ++step) steps.Add(bench.Step());
  return {{"scale", job.scale},
          {"step_us", Tenths(steps.Mean())},
          {"step_us_p99", Tenths(steps.Percentile(99))},
          {"step_us_worst", Tenths(steps.Percentile(100))}};
}

/// A frame's time includes its steps. The counts are those of the heaviest frame, shadows and widgets included.
nlohmann::ordered_json TimeFrames(const BenchJob& job) {
  // Declared before the renderer and the bench, so that it is destroyed after both.
  const Window window(job.window);
  Renderer renderer;
  Bench bench(job);
  for (int step = 0; step < kWarmUpSeconds * kStepsPerSecond; ++step) bench.Step();

  Samples times;
  Samples work;
  DrawCounts most;
  // Negative frames are the warm-up: they run in full but are left out of the samples. After them,
  // 30 seconds give 30 * 60 / 3 = 600 measured frames.
  for (int frame = -kWarmUpFrames; frame < job.seconds * kStepsPerSecond / kStepsPerFrame; ++frame) {
    const Stopwatch wall;
    const Stopwatch processors(Stopwatch::AllThreads);
    for (int step = 0; step < kStepsPerFrame; ++step) bench.Step();
    renderer.Draw(bench.world());
    // Waits until the graphics commands have been carried out; otherwise the wall time would cover
    // little more than queueing them.
    glFinish();
    renderer.Pace(static_cast<float>(wall.Milliseconds() / 1000));
    if (frame < 0) continue;
    times.Add(wall.Milliseconds());
    work.Add(processors.Milliseconds());
    // Each count keeps its own maximum, so the two may come from different frames.
    most = {std::max(most.calls, renderer.Counts().calls), std::max(most.triangles, renderer.Counts().triangles)};
  }
  if (!job.shot.empty()) SavePng(renderer.Capture(bench.world()), job.shot);
  return {{"frame_ms", Tenths(times.Mean())},    {"frame_ms_p99", Tenths(times.Percentile(99))},
          {"frame_cpu_ms", Tenths(work.Mean())}, {"draw_calls", most.calls},
          {"triangles", most.triangles},         {"multisampled", renderer.Smoothes() == Smoothing::Samples}};
}

int RunBench(const BenchJob& job) {
  nlohmann::ordered_json report = TimeSteps(job);
  if (job.draw) report.update(TimeFrames(job));
  report["rss_mb"] = PeakMegabytes();
  Report(report);
  return 0;
}

const DevCommand kBench("bench", "Time the crowded battle", [](CLI::App& app) -> DevCommand::Run {
  // The options write into this job when the command line is parsed, after this function has
  // returned, so the returned function shares ownership of it.
  auto job = std::make_shared<BenchJob>();
  app.add_option("--scale", job->scale, "Make it this many times as crowded")->check(CLI::Range(1, 32));
  app.add_option("--level", job->level, "Whose map and difficulty it has")->check(CLI::Range(1, kLevelCount));
  app.add_option("--seconds", job->seconds, "Of game time to measure")->check(CLI::Range(1, 3600));
  app.add_option("--seed", job->seed);
  CLI::Option* draw = app.add_flag("--draw", job->draw, "Time its frames too");
  // Only TimeFrames has a renderer to capture with, so --shot without --draw is rejected at
  // parsing.
  app.add_option("--shot", job->shot, "Save the last frame as this PNG")->needs(draw);
  AddLaunchOptions(app, job->launch, job->window);
  // Bench always boots with its own temporary folder. This has to follow AddLaunchOptions, since
  // get_option throws when the option isn't there.
  app.remove_option(app.get_option("--data-dir"));
  return [job] { return RunBench(*job); };
});

}  // namespace
}  // namespace tt
