#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/math.h"

namespace tt {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, or the left mouse button. It is still listed, as `Ended`, in the step of its release.
struct Touch {
  /// The lowest number that was free when it began: 0 for the first finger.
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  /// Since the last step.
  Vec2 delta{0};
};

/// The pointers and keys as the current step sees them. Positions are window pixels, with y up.
///
/// The mouse and the first finger are one pointer. A press and its release never share a step.
class Input {
 public:
  /// The contact that stands for the left mouse button.
  static constexpr std::int64_t kMouse = -1;

  // What the platform, or a test, reports. `contact` is any number that tells one finger from another; a cancelled
  // touch is reported as a release.
  void Press(std::int64_t contact, Vec2 position) { _queue.push_back({Report::Press, contact, position}); }
  void Move(std::int64_t contact, Vec2 position) { _queue.push_back({Report::Move, contact, position}); }
  void Release(std::int64_t contact, Vec2 position) { _queue.push_back({Report::Release, contact, position}); }
  void Scroll(Vec2 notches) { _queue.push_back({Report::Scroll, kMouse, notches}); }
  /// `letter` is the key's own, in lower case, if it has one.
  void PressKey(char letter = 0) { _queue.push_back({Report::Key, kMouse, {}, letter}); }
  /// Lets go of everything, as when the window loses the focus.
  void ReleaseAll() { _queue.push_back({Report::ReleaseAll, kMouse, {}}); }

  [[nodiscard]] const std::vector<Touch>& Touches() const { return _touches; }
  [[nodiscard]] int TouchCount() const { return static_cast<int>(_touches.size()); }
  /// Where the mouse or the first finger is, or last was.
  [[nodiscard]] Vec2 Pointer() const { return _pointer; }
  /// Whether touch 0 ended in this step.
  [[nodiscard]] bool PointerReleased() const;
  /// Whether the pointer is a mouse, which hovers, and not a finger.
  [[nodiscard]] bool PointerHovers() const { return _hovers; }
  /// Whether a key went down, or a touch began, in this step.
  [[nodiscard]] bool AnyKeyDown() const { return _anyKeyDown; }
  [[nodiscard]] bool KeyDown(char letter) const { return _lettersDown.find(letter) != std::string::npos; }
  [[nodiscard]] Vec2 Wheel() const { return _wheel; }

 private:
  friend class World;
  struct Report {
    enum Kind { Press, Move, Release, Scroll, Key, ReleaseAll } kind;
    std::int64_t contact;
    Vec2 position;
    char letter = 0;
  };

  void BeginStep();
  /// False when the report has to wait for the next step.
  bool Take(const Report& report);
  bool TakePress(const Report& report);
  void MoveTouch(Touch& touch, Vec2 position);
  [[nodiscard]] Touch* TouchOf(std::int64_t contact);
  [[nodiscard]] const Touch* WithId(int id) const;

  std::deque<Report> _queue;
  std::vector<Touch> _touches;
  std::vector<std::int64_t> _contacts;  // Of `_touches`, index for index.
  Vec2 _pointer{0};
  Vec2 _wheel{0};
  bool _hovers = true;
  bool _anyKeyDown = false;
  std::string _lettersDown;
};

}  // namespace tt
