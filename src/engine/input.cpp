/*
 * Turns queued reports of touches, mouse, wheel and keys into the state of one step. `BeginStep`
 * first ages or clears what the last step left, then hands reports to `Take` in order. The first
 * one that `Take` refuses stays at the front of `_queue` and holds back all behind it until the
 * next step, so order is kept.
 */
#include "engine/input.h"

namespace tt {

bool Input::PointerReleased() const { return WithId(0) != nullptr && WithId(0)->phase == TouchPhase::Ended; }

void Input::BeginStep() {
  _anyKeyDown = false;
  _lettersDown.clear();
  _wheel = {};
  // Runs backwards because erasing shifts the later entries down. Both vectors lose the same
  // index, which keeps them paired.
  for (int i = TouchCount() - 1; i >= 0; --i) {
    if (_touches[i].phase == TouchPhase::Ended) {
      _touches.erase(_touches.begin() + i);
      _contacts.erase(_contacts.begin() + i);
    } else {
      // Leaving `Began` here is what lets a waiting move or release of this touch through in
      // `Take`.
      _touches[i].phase = TouchPhase::Stationary;
      _touches[i].delta = {};
    }
  }
  while (!_queue.empty() && Take(_queue.front())) _queue.pop_front();
}

// A touch is seen where it began and where it ended, so whatever follows either has to wait for the next step.
bool Input::Take(const Report& report) {
  const auto began = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
  switch (report.kind) {
    case Report::Press:
      return TakePress(report);
    case Report::Move:
    case Report::Release:
      if (Touch* touch = TouchOf(report.contact)) {
        // With a press and its release queued together, step 1 takes the press, step 2 takes the
        // release, and step 3 drops the touch.
        if (began(*touch) || touch->phase == TouchPhase::Ended) return false;
        MoveTouch(*touch, report.position);
        // Set after `MoveTouch`, which would otherwise overwrite it with `Moved`.
        if (report.kind == Report::Release) touch->phase = TouchPhase::Ended;
      } else if (report.contact == kMouse && WithId(0) == nullptr) {
        _pointer = report.position;
        _hovers = true;
      }
      return true;
    case Report::Scroll:
      _wheel += report.position;
      return true;
    case Report::Key:
      _anyKeyDown = true;
      _lettersDown += report.letter;
      return true;
    case Report::ReleaseAll:
      if (std::ranges::any_of(_touches, began)) return false;
      for (Touch& touch : _touches) touch.phase = TouchPhase::Ended;
      return true;
  }
  return true;
}

bool Input::TakePress(const Report& report) {
  // An ended touch still holds its id. Were touch 0 ended but listed, a new finger would become
  // touch 1 and miss being the pointer.
  if (std::ranges::find(_touches, TouchPhase::Ended, &Touch::phase) != _touches.end()) return false;
  if (TouchOf(report.contact) != nullptr) return true;
  int id = 0;
  while (WithId(id) != nullptr) ++id;
  _touches.push_back({id, TouchPhase::Began, report.position});
  _contacts.push_back(report.contact);
  _anyKeyDown = true;
  if (id == 0) {
    _pointer = report.position;
    _hovers = report.contact == kMouse;
  }
  return true;
}

void Input::MoveTouch(Touch& touch, Vec2 position) {
  if (position == touch.position) return;
  // Several moves in one step add up: from x 10 to 13 and on to 18 gives a delta of 8.
  touch.delta += position - touch.position;
  touch.position = position;
  touch.phase = TouchPhase::Moved;
  if (touch.id == 0) _pointer = position;
}

// The pointer leads into `_touches`, so it holds only until a touch is added or erased.
Touch* Input::TouchOf(std::int64_t contact) {
  const auto found = std::ranges::find(_contacts, contact);
  return found == _contacts.end() ? nullptr : &_touches[found - _contacts.begin()];
}

const Touch* Input::WithId(int id) const {
  const auto found = std::ranges::find(_touches, id, &Touch::id);
  return found == _touches.end() ? nullptr : &*found;
}

}  // namespace tt
