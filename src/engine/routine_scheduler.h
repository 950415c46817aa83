#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine.h"

namespace tt {

class Behaviour;

/// One started routine, with the routines that it is awaiting.
struct RoutineRun {
  Routine routine;
  /// The innermost of them, which is the one to resume.
  std::coroutine_handle<> waiting;
  double wakeTime = 0;
  std::uint64_t waitStep = 0;
  bool stopped = false;
  /// Null once it is stopped.
  Behaviour* owner = nullptr;
  RoutineRun* nextOfOwner = nullptr;

  void Stop();
};

/// Keeps the world's routines, and resumes them in the order in which they were started.
class RoutineScheduler {
 public:
  RoutineHandle Start(Behaviour& owner, Routine routine);
  void ResumeDue();
  /// A stopped routine may still be executing, so call this only while none is.
  void FreeStopped();
  [[nodiscard]] std::size_t Count() const { return _runs.size(); }

 private:
  static void Resume(RoutineRun& run);

  std::vector<std::shared_ptr<RoutineRun>> _runs;
};

}  // namespace tt
