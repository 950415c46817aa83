/*
 * Runs coroutines on behalf of behaviours. Start puts a run on its owner's list and the
 * scheduler's and resumes it at once, up to its first wait; ResumeDue later continues those whose
 * wait is over. A routine that awaits another hands it the same run and gets control back when it
 * ends. Stopping only marks the run and unlinks it from its owner, while the scheduler frees it
 * later, so a routine can be stopped from within itself.
 */
#include "engine/routine.h"

#include "engine/routine_scheduler.h"
#include "engine/world.h"

namespace tt {

std::coroutine_handle<> Routine::promise_type::Return::await_suspend(Frame frame) noexcept {
  const promise_type& ended = frame.promise();
  // An outermost routine has no caller, and a stopped run must not go on into one; both return
  // control to whoever resumed the run.
  return ended.caller && !ended.run->stopped ? ended.caller : std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
  RoutineRun* run = caller.promise().run;
  if (run->stopped) return std::noop_coroutine();
  _frame.promise().run = run;
  _frame.promise().caller = caller;
  return _frame;
}

void Wait::await_suspend(Routine::Frame frame) const {
  RoutineRun& run = *frame.promise().run;
  // This is the innermost frame, so resuming goes straight to the nested routine that waits.
  run.waiting = frame;
  run.wakeTime = TheWorld().Time() + _seconds;
  // Noting the step makes even a wait of zero seconds last until another step.
  run.waitStep = TheWorld().StepCount();
}

bool RoutineHandle::Running() const {
  const auto run = _run.lock();
  return run && !run->stopped;
}

void RoutineHandle::Stop() const {
  if (const auto run = _run.lock()) run->Stop();
}

void RoutineRun::Stop() {
  if (std::exchange(stopped, true)) return;
  // Walking the links themselves lets the head of the list be removed like any other entry.
  RoutineRun** link = &std::exchange(owner, nullptr)->_routines;
  while (*link != this) link = &(*link)->nextOfOwner;
  *link = nextOfOwner;
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  const auto run = std::allocate_shared<RoutineRun>(ArenaAllocator<RoutineRun>(), RoutineRun{std::move(routine)});
  // Set only now, as the run has just reached its final address.
  run->routine._frame.promise().run = run.get();
  run->waiting = run->routine._frame;
  run->owner = &owner;
  run->nextOfOwner = std::exchange(owner._routines, run.get());
  _runs.push_back(run);
  Resume(*run);
  return RoutineHandle(run);
}

void RoutineScheduler::ResumeDue() {
  // Runs, their frames and their owners lie all over the arena, so each is fetched before its turn: the run, then its
  // frame and its owner, then the owner's node, which nearly every routine moves or reads.
  constexpr std::size_t kRunLookAhead = 8;
  constexpr std::size_t kFrameLookAhead = 4;
  constexpr std::size_t kNodeLookAhead = 2;
  const World& world = TheWorld();
  // Runs started during the loop are appended and left for the next call. Indexing is needed
  // because such an append may move the vector's storage.
  for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
    if (i + kRunLookAhead < count) __builtin_prefetch(_runs[i + kRunLookAhead].get());
    if (i + kFrameLookAhead < count) {
      const RoutineRun& ahead = *_runs[i + kFrameLookAhead];
      __builtin_prefetch(ahead.waiting.address());
      __builtin_prefetch(ahead.owner);
    }
    if (i + kNodeLookAhead < count) {
      // A stopped run has no owner any more.
      if (const Behaviour* owner = _runs[i + kNodeLookAhead]->owner) PrefetchNode(owner->_node);
    }
    RoutineRun& run = *_runs[i];
    if (!run.stopped && run.waitStep != world.StepCount() && run.wakeTime <= world.Time()) Resume(run);
  }
  FreeStopped();
}

void RoutineScheduler::FreeStopped() {
  std::erase_if(_runs, [](const auto& run) { return run->stopped; });
}

void RoutineScheduler::Resume(RoutineRun& run) {
  run.waiting.resume();
  // Asks the outermost frame, so the end of a nested routine does not end the run.
  if (run.routine._frame.done()) run.Stop();
}

}  // namespace tt
