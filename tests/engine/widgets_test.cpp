/*
 * Drives widgets through a simulated finger or mouse and checks where they lie and what they hear.
 * Show builds a screen from YAML, At finds a node on it, and PointerProbe writes events into the
 * shared `Probe::log`, which Heard returns and empties. Expected positions are in window pixels
 * with y pointing up, and the layouts are written for 1280 x 720.
 */
#include <gmock/gmock.h>

#include "../../tools/bot/finger.h"
#include "engine/camera.h"
#include "engine/describe.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/layer.h"
#include "probe.h"

namespace tt {

/// Writes down the pointer's events as "node.event".
class PointerProbe final : public Behaviour, public PressListener, public DragListener, public HoverListener {
  TT_BEHAVIOUR(PointerProbe, Behaviour);

 public:
  PointerEvent last;

 private:
  void Note(const std::string& what, const PointerEvent& event) {
    last = event;
    Probe::log.push_back(node().GetName().Text() + "." + what);
  }
  void PointerDown(const PointerEvent& event) override { Note("down", event); }
  void PointerUp(const PointerEvent& event) override { Note("up", event); }
  void PointerClick(const PointerEvent& event) override { Note("click", event); }
  void PointerEnter(const PointerEvent& event) override { Note("enter", event); }
  void PointerExit(const PointerEvent& event) override { Note("exit", event); }
  void DragBegan(const PointerEvent& event) override { Note("drag", event); }
  void DragEnded(const PointerEvent& event) override {
    Note("drop on " + (event.over != nullptr ? event.over->GetName().Text() : "nothing"), event);
  }
  // Logs the value in hundredths, so a slider at 0.75 gives "call 75".
  void Call(float value) { Note("call " + std::to_string(RoundToInt(value * 100)), {}); }
};
TT_DESCRIBE(PointerProbe) { TT_HANDLER(Call); }

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 0.01f; }

class WidgetTest : public ProbeTest {
 protected:
  void Show(const std::string& children) {
    // Sink is inactive so that no pointer event reaches it, yet handlers named in the templates
    // can still call it and leave a line in the log.
    _screen = &Make("Screen", "screen: 0\nchildren:\n  Sink: {active: false, behaviours: {PointerProbe: }}" + children);
  }
  Node& At(std::string_view path) const { return *_screen->Find(path); }

  Finger finger;

 private:
  Node* _screen = nullptr;
};

TEST_F(WidgetTest, BoxesKeepToTheirAnchorsInEveryWindow) {
  Show(R"(
  Corner: {box: [top-right, -10, -20, 100, 60]}
  Foot: {box: [fill-bottom, 0, 0, -80, 100]})");
  const struct {
    Vec2 window, corner, footSize;
  } cases[] = {{{1280, 720}, {1220, 670}, {1200, 100}},
               {{1024, 768}, {976, 728}, {960, 80}},
               {{2400, 1080}, {2310, 1005}, {2280, 150}}};
  for (const auto& [window, corner, footSize] : cases) {
    // The scale is the smaller of width / 1280 and height / 720. For 1024 x 768 it is 0.8, so
    // Corner's centre lies at 1024 - (10 + 50) * 0.8 = 976 and 768 - (20 + 30) * 0.8 = 728.
    world.SetScreenSize(window);
    EXPECT_THAT(ScreenPositionOf(At("Corner")), IsAt(corner.x, corner.y));
    EXPECT_THAT(PlacementOf(At("Foot")).ScreenRect().Size(), IsAt(footSize.x, footSize.y));
  }
}

TEST_F(WidgetTest, AGridClosesUpOverAHiddenChild) {
  Show(R"(
  Grid:
    arrange: {columns: 2, gap: 10, align: top-left}
    children: {A: {box: [100, 20]}, B: {box: [40, 60]}, C: {box: [100, 20]}})");
  // B is 60 high and sets the height of the first row, so A's centre lies 30 below the top edge at
  // 720.
  EXPECT_THAT(ScreenPositionOf(At("A")), IsAt(50, 690));
  EXPECT_THAT(ScreenPositionOf(At("C")), IsAt(50, 640));
  At("B").SetActive(false);
  // C takes B's place: x is 100 + 10 + 50, and the row is now only 20 high.
  EXPECT_THAT(ScreenPositionOf(At("C")), IsAt(160, 710));
}

TEST_F(WidgetTest, PlacingAtAScreenPointUndoesTheParentsTurnAndScale) {
  Show(R"(
  Arm:
    box: [200, 20]
    widget: {pivot: left}
    rotation: [0, 0, 90]
    scale: 2
    children: {Tip: {box: [right, 0, 0, 20, 20], widget: {solid: true}}})");
  // The arm's left end is its pivot, at 640 - 100 = 540. Tip's centre is 190 along the arm, which
  // the scale doubles and the turn points upwards: 360 + 380 = 740.
  EXPECT_THAT(ScreenPositionOf(At("Tip")), IsAt(540, 740));
  At("Tip").Get<Widget>()->SetScreenPosition({30, 40});
  // At twice its size Tip reaches 20 to either side of (30, 40), so x = 49 is still inside and 51
  // is not.
  EXPECT_EQ(WidgetAt({49, 59}), &At("Tip"));
  EXPECT_EQ(WidgetAt({51, 59}), nullptr);
}

TEST_F(WidgetTest, PinsFollowTheirTargetsWhenTheWindowChanges) {
  Make("Eye", "position: [0, 0, -10]\nbehaviours: {Camera: }");
  Show("\n  Bar: {box: [bottom-left, 0, 10, 48, 8]}\n  Frame: {box: [60, 60]}");
  At("Bar").Get<Widget>()->PinToWorld(kZero);
  At("Frame").Get<Widget>()->PinTo(At("Bar"));
  world.SetScreenSize({2560, 1440});
  // The world's origin is in the middle of the window, at (1280, 720). The window's scale of 2
  // turns Bar's offset of 10 into 20, and Frame follows Bar.
  EXPECT_THAT(ScreenPositionOf(At("Frame")), IsAt(1280, 740));
}

constexpr const char* kTwoCells = R"(
  A: {box: [left, 0, 0, 100, 100], behaviours: {PointerProbe: }, children: {Picture: {image: {}}}}
  B: {box: [100, 100], behaviours: {PointerProbe: }})";

TEST_F(WidgetTest, TapsAndDragsReachTheirWidgetsInOrder) {
  Show(kTwoCells);
  finger.Tap(At("A"));
  // A finger stops hovering once it is lifted, hence the exit at the end; the mouse below stays
  // over its widget.
  EXPECT_THAT(Heard(), ElementsAre("A.enter", "A.down", "A.up", "A.click", "A.exit"));
  finger.Drag(At("A"), At("B"));
  // The press belongs to A until the end, so A hears the release over B, and there is no click.
  EXPECT_THAT(Heard(),
              ElementsAre("A.enter", "A.down", "A.drag", "A.exit", "B.enter", "A.up", "A.drop on B", "B.exit"));
  Finger(Input::kMouse).Tap(At("B"));
  EXPECT_THAT(Heard(), ElementsAre("B.enter", "B.down", "B.up", "B.click"));
  // A new Finger for the same pointer carries on where the last one stopped, so the mouse first
  // leaves B.
  Finger(Input::kMouse).MoveTo(At("A"), 1);
  EXPECT_THAT(Heard(), ElementsAre("B.exit", "A.enter"));
}

TEST_F(WidgetTest, EventsCarryTheClickCountAndTheFingersId) {
  Show(kTwoCells);
  // A reference, so it shows the newest event after each tap.
  const PointerEvent& last = At("A").Get<PointerProbe>()->last;
  finger.Tap(At("A"));
  finger.Tap(At("A"));
  EXPECT_EQ(last.clickCount, 2);
  // Long enough for the next tap to start a new count instead of making it three.
  Steps(20);
  finger.Tap(At("A"));
  EXPECT_EQ(last.clickCount, 1);
  // Stays down, so that the tap on A comes from a second finger at the same time.
  finger.Press(At("B"));
  Finger(2).Tap(At("A"));
  EXPECT_EQ(last.pointerId, 1);
}

TEST_F(WidgetTest, AButtonAnswersOnlyAWholeClickThatNothingCovers) {
  Show(R"(
  Button: {box: [100, 100], button: Sink.Call(1)}
  Decoration: {image: {}}
  Popup: {active: false, screen: 1, widget: {solid: true}})");
  Button& button = *At("Button").Get<Button>();
  // What follows, up to the check for an empty log, are ways to spoil a click: releasing
  // elsewhere, pressing elsewhere, a button that is not clickable, a popup on top, and a button
  // switched off and on during the press.
  finger.Drag(button, Vec2(0));
  finger.Drag(Vec2(0), button);
  button.SetClickable(false);
  EXPECT_TRUE(PlacementOf(button.node()).grey);
  finger.Tap(button);
  button.SetClickable(true);
  At("Popup").SetActive(true);
  finger.Tap(button);
  At("Popup").SetActive(false);
  finger.Press(button);
  button.node().SetActive(false);
  button.node().SetActive(true);
  finger.Release();
  EXPECT_THAT(Heard(), IsEmpty());

  // The button spans x from 590 to 690, so a finger that slides to 689 is still on it and the
  // click counts.
  finger.Drag(button, Vec2(689, 360));
  EXPECT_THAT(Heard(), ElementsAre("Sink.call 100"));
  EXPECT_EQ(WidgetAt(TheWorld().input().Pointer()), &button.node());
}

TEST_F(WidgetTest, ASliderFollowsTheFingerToItsEnds) {
  Show("\n  Slider: {extends: bases/ui/Slider, box: [452, 56], slider: Sink.Call}");
  // Setting the value from code must not call the handler: only the press shows up in the log
  // below.
  At("Slider").Get<Slider>()->SetValue(0.1f);
  // The middle of the slider is 0.5 at x = 640, and 100 pixels further is 0.75, so the handle's
  // way is 400 long.
  finger.Press(Vec2(740, 360));
  EXPECT_THAT(Heard(), ElementsAre("Sink.call 75"));
  EXPECT_THAT(ScreenPositionOf(At("Handle")), IsAt(740, 360));
  finger.MoveTo(Vec2(5, 5), 1);
  // The slider is already at its end, so this second move must not call the handler again.
  finger.MoveTo(Vec2(0, 0), 1);
  EXPECT_THAT(Heard(), ElementsAre("Sink.call 0"));
}

TEST_F(WidgetTest, OneExclusiveToggleIsAlwaysOn) {
  Show(R"(
  Dots:
    arrange: {}
    children:
      A: {extends: bases/ui/PageDot, toggle: {on: true}}
      B: {extends: bases/ui/PageDot, toggle: Sink.Call})");
  finger.Tap(At("B"));
  // A second tap must not switch off the toggle that is on, so it leaves no line in the log.
  finger.Tap(At("B"));
  EXPECT_FALSE(At("A/Mark").Active());
  EXPECT_TRUE(At("B/Mark").Active());
  finger.Tap(At("A"));
  EXPECT_THAT(Heard(), ElementsAre("Sink.call 100", "Sink.call 0"));
}

TEST_F(WidgetTest, AScrollViewClipsItsContentAndTakesOverADrag) {
  Show(R"(
  View:
    box: [200, 100]
    scroll: Pages
    children:
      Pages:
        box: [fill-left, 0, 0, 400, 0]
        arrange: {}
        children: {A: {box: [200, 100], button: Sink.Call(0)}, B: {box: [200, 100], button: Sink.Call(1)}})");
  ScrollView& view = *At("View").Get<ScrollView>();
  // B starts right of the view's edge at x = 740 and is clipped there, so this tap must reach
  // nothing.
  finger.Tap(At("B"));
  finger.Drag(Vec2(700, 360), Vec2(550, 380));
  EXPECT_THAT(Heard(), IsEmpty());
  // The content is 400 wide in a view of 200, so the drag by 150 covers 150 / 200 of the way. The
  // 20 upwards count for nothing.
  EXPECT_THAT(view.Position(), IsAt(0.75f, 0));
  finger.Tap(At("B"));
  EXPECT_THAT(Heard(), Contains("Sink.call 100"));
}

TEST_F(WidgetTest, TheWheelMovesTheViewUnderTheMouseEvenIfItCameThereByItself) {
  Show(R"(
  View: {box: [200, 100], scroll: List, children: {List: {box: [fill-top, 0, 0, 0, 420]}}})");
  const auto turnWheelAt = [](Vec2 point) {
    TheWorld().input().Move(Input::kMouse, point);
    TheWorld().input().Scroll({0, -1});
    TheWorld().Step();
  };
  const ScrollView& view = *At("View").Get<ScrollView>();
  turnWheelAt({900, 360});
  EXPECT_THAT(view.Position(), IsAt(0, 0));
  // Brings the view under the mouse, which stays where it is, so what lies under it has to be
  // looked up anew.
  At("View").Get<Widget>()->SetScreenPosition({900, 360});
  turnWheelAt({900, 360});
  // The list is 420 high in a view of 100, so a quarter of the way is 80.
  EXPECT_THAT(view.Position(), IsAt(0, 0.25f));
}

}  // namespace
}  // namespace tt
