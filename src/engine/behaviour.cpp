/*
 * Keeps a behaviour's hooks in step with its switches. `Refresh` creates it if it can, works out
 * whether it should be live, and enlists or dismisses it only when that differs from `_live`, so
 * enable and disable calls alternate. `Finish` is final: afterwards it takes no messages, starts
 * no routines and cannot become live.
 */
#include "engine/behaviour.h"

#include "engine/routine_scheduler.h"
#include "engine/world.h"

namespace tt {

const BehaviourClass& Behaviour::StaticClass() {
  static const BehaviourClass& described = BehaviourClass::Declare("Behaviour", nullptr);
  return described;
}

void Behaviour::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (_created) Refresh();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!_node->Active() || _finished) return {};
  return TheWorld().routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutines() {
  while (_routines != nullptr) _routines->Stop();
}

void Behaviour::Rest(Phase phase) { TheWorld().SetResting(*this, phase, true); }

void Behaviour::Wake(Phase phase) {
  if (_resting != 0) TheWorld().SetResting(*this, phase, false);
}

bool Behaviour::Receive(Name handler, MessageArg arg) {
  const BehaviourClass::Handler* found = Class().FindHandler(handler);
  if (found == nullptr || _finished) return false;
  found->call(*this, arg);
  return true;
}

void Behaviour::Create() {
  if (_created || _finished || !_node->Active()) return;
  _created = true;
  OnCreate();
}

void Behaviour::Refresh() {
  Create();
  const bool live = _enabled && _created && !_finished && _node->Active();
  if (live == _live) return;
  // Set before the hooks run, so that a hook which comes back here finds the new state and does
  // not repeat the change.
  _live = live;
  if (live) {
    TheWorld().Enlist(*this);
    OnEnable();
  } else {
    TheWorld().Dismiss(*this);
    OnDisable();
  }
}

void Behaviour::Finish() {
  // Marking it finished first makes `Refresh` see it as no longer live, so `OnDisable` comes
  // before `OnDestroy`; a second call returns at once.
  if (std::exchange(_finished, true)) return;
  Refresh();
  if (_created) OnDestroy();
  StopRoutines();
  StopListening();
}

}  // namespace tt
