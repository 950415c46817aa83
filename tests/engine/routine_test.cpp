/*
 * Checks when routines run, wait, nest and end. The fixture's coroutines add to one shared count,
 * so each test reads progress from a single number, and they are started on a probe whose node can
 * be pooled or destroyed under them.
 */
#include <gmock/gmock.h>

#include "engine/routine_scheduler.h"
#include "probe.h"

namespace tt {
namespace {

using ::testing::ElementsAre;

class Routines : public ProbeTest {
 protected:
  Routine Count() {
    while (true) {
      ++count;
      co_await NextStep();
    }
  }
  Routine CountAfter(float seconds) {
    co_await Wait(seconds);
    ++count;
  }
  Routine Twice(float seconds) {
    co_await CountAfter(seconds);
    co_await CountAfter(seconds);
  }
  /// Pools its own node and takes it out again, as a blow that kills its attacker can.
  Routine PoolItself() {
    // Too long to be held inside the string object, and read again after the node is pooled, so
    // the routine's storage must outlive that.
    const std::string local(100, 'x');
    co_await NextStep();
    node.SetActive(false);
    node.SetActive(true);
    count += static_cast<int>(local.size());
  }
  Routine PoolItselfThenCount() {
    co_await PoolItself();
    co_await Count();
  }

  // Declared before the probe, which is looked up on it as the members are initialized in order.
  Node& node = Make("a");
  Probe& probe = *node.Get<Probe>();
  int count = 0;
};

TEST_F(Routines, RunAtOnceAndResumeNoEarlierThanTheNextStep) {
  probe.during = [this](const std::string& hook) {
    if (hook == "update" && count == 0) probe.StartRoutine(Count());
  };
  Steps(1);
  // Started during the update, the routine counts at once but is not resumed by the same step.
  EXPECT_EQ(count, 1);
  world.SetTimeScale(0);
  Steps(2);
  EXPECT_EQ(count, 3);
}

TEST_F(Routines, WaitInScaledTimeAndNest) {
  const RoutineHandle handle = probe.StartRoutine(Twice(0.49f));
  world.SetTimeScale(0.5f);
  // At half speed a step of 1/60 s counts for 1/120 s, and 0.49 s takes 58.8 of those: 58 are too
  // few and the 59th ends the wait.
  Steps(58);
  EXPECT_EQ(count, 0);
  Steps(1);
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(handle.Running());
  Steps(59);
  EXPECT_EQ(count, 2);
  EXPECT_FALSE(handle.Running());
  EXPECT_EQ(world.routines().Count(), 0u);
}

TEST_F(Routines, EndForGoodWithTheirNodeAndDoNotStartOnAnInactiveOne) {
  probe.StartRoutine(Count());
  node.SetActive(false);
  probe.StartRoutine(Count());
  node.SetActive(true);
  Steps(3);
  // The 1 is from the first routine's start; the second never ran at all.
  EXPECT_EQ(count, 1);

  probe.StartRoutine(Count());
  node.Destroy();
  Steps(3);
  // The new routine counts as it starts and once more in the next step, since a destroyed node
  // lasts until late in that step.
  EXPECT_EQ(count, 3);
}

TEST_F(Routines, OneThatPoolsItsOwnNodeKeepsItsStorageButItsCallerNeverGoesOn) {
  probe.StartRoutine(PoolItselfThenCount());
  Steps(3);
  // 100 from the string's length; a caller that went on to Count would make it 101 or more.
  EXPECT_EQ(count, 100);
}

TEST_F(Routines, AStepRunsCallbacksThenUpdatesThenRoutines) {
  const auto note = []() -> Routine {
    co_await NextStep();
    Probe::log.emplace_back("routine");
  };
  // Gets the probe's start out of the way, so that it does not show up in the log below.
  Steps(1);
  probe.StartRoutine(note());
  world.Post(&probe, [] { Probe::log.emplace_back("callback"); });
  Heard();
  Steps(2);
  EXPECT_THAT(Heard(), ElementsAre("callback", "a.update", "routine", "a.update"));
}

}  // namespace
}  // namespace tt
