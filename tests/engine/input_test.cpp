/*
 * Feeds presses, moves and releases to the input between steps and checks what each following step
 * reports. The input holds events back so that a press and its release fall in different steps.
 */
#include "probe.h"

namespace tt {
namespace {

using Pointers = ProbeTest;

TEST_F(Pointers, AQuickTapIsSeenAsAPressAndThenARelease) {
  Input& input = world.input();
  // Both taps are over before the first step, yet neither is lost: each takes two steps, so the
  // loop below needs four.
  for (const std::int64_t contact : {Input::kMouse, std::int64_t{42}}) {
    input.Press(contact, {10, 20});
    input.Release(contact, {30, 40});
  }
  for (int tap = 0; tap < 2; ++tap) {
    Steps(1);
    EXPECT_EQ(input.Touches().at(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input.AnyKeyDown() && !input.PointerReleased());
    EXPECT_EQ(input.Pointer(), Vec2(10, 20));
    Steps(1);
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_EQ(input.Pointer(), Vec2(30, 40));
    EXPECT_EQ(input.TouchCount(), 1);
  }
  Steps(1);
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(Pointers, OnlyTheFirstFingerMovesThePointerAndLosingTheFocusReleasesAll) {
  Input& input = world.input();
  input.Press(7, {1, 1});
  input.Press(3, {2, 2});
  input.Move(3, {5, 5});
  input.Move(Input::kMouse, {9, 9});
  // The first step shows the presses and the second the move, so the delta is (5, 5) less (2, 2).
  // The mouse was never pressed, and its move changes nothing.
  Steps(2);
  EXPECT_EQ(input.Touches().at(1).id, 1);
  EXPECT_EQ(input.Touches().at(1).delta, Vec2(3, 3));
  EXPECT_EQ(input.Pointer(), Vec2(1, 1));

  input.ReleaseAll();
  Steps(1);
  EXPECT_TRUE(input.PointerReleased());
  Steps(1);
  EXPECT_EQ(input.TouchCount(), 0);
}

}  // namespace
}  // namespace tt
