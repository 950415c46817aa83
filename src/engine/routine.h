#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "engine/arena.h"

namespace tt {

struct RoutineRun;

/// A timed routine: a coroutine that may `co_await NextStep()`, `Wait(seconds)` or another `Routine`.
///
/// It does nothing until it is awaited or given to `Behaviour::StartRoutine`. Take its parameters by value, and do
/// not write one as a capturing lambda: both would dangle at the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    TT_ARENA_ALLOCATED

    /// Hands control back to the routine that awaited this one, unless the run was stopped meanwhile.
    struct Return : std::suspend_always {
      static std::coroutine_handle<> await_suspend(Frame frame) noexcept;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    static std::suspend_always initial_suspend() { return {}; }
    static Return final_suspend() noexcept { return {}; }
    static void return_void() {}
    [[noreturn]] static void unhandled_exception() { throw; }

    RoutineRun* run = nullptr;
    std::coroutine_handle<> caller;
  };

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(_frame, other._frame);
    return *this;
  }
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  static bool await_ready() { return false; }
  std::coroutine_handle<> await_suspend(Frame caller);
  static void await_resume() {}

 private:
  friend class RoutineScheduler;
  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

/// Resumes a routine once `seconds` of scaled time have passed, and no earlier than the next step.
class Wait {
 public:
  explicit Wait(float seconds) : _seconds(seconds) {}

  static bool await_ready() { return false; }
  void await_suspend(Routine::Frame frame) const;
  static void await_resume() {}

 private:
  float _seconds;
};

/// Resumes a routine in the next step, even while time stands still.
inline Wait NextStep() { return Wait(0); }

/// Names one started routine. It may outlive the routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

  [[nodiscard]] bool Running() const;
  void Stop() const;

 private:
  std::weak_ptr<RoutineRun> _run;
};

}  // namespace tt
