/*
 * Tests controls and drawing through a window: two tests feed finger events or a real mouse to a
 * button and a slider, and three paint the world once and read the pixels back. Show has to come
 * first, because it creates the controls that RunFrames steps and Paint draws. Each test gets its
 * own window, world and click count.
 */
#include <SDL.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/resources.h"
#include "engine/template.h"
#include "engine/widgets/controls.h"
#include "engine/world.h"
#include "platform/bitmaps.h"
#include "platform/pictures.h"
#include "platform/widget_painter.h"
#include "platform/window.h"

namespace tt {
namespace {

constexpr const char* kControls = R"(
  Button: {extends: bases/ui/Button, box: [top-left, 0, 0, 200, 80]}
  Slider: {extends: bases/ui/Slider, box: [bottom, 0, 0, 452, 60]})";

/// Widgets in a window of 1280 × 720.
class WindowWidgetTest : public ::testing::Test, public Listener {
 protected:
  // The text is appended straight after "children:", so it has to begin with a line break and
  // indent its entries, as kControls does.
  Node& Show(const std::string& children) {
    Assets().Provide("test/Screen.yaml", "screen: 0\nchildren:" + children);
    Node& screen = Assets().Get<Template>("test/Screen").Instantiate();
    if (auto* button = screen.GetInTree<Button>()) button->Clicked.Subscribe(this, [this] { ++clicks; });
    return screen;
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      window.Poll(world);
      world.Step();
      window.Present();
    }
  }

  // Paints without stepping the world, on opaque black, so a white image at alpha 0.5 reads back
  // as 128. Nothing is presented before the read, since a swap leaves the back buffer undefined.
  Bitmap Paint() {
    Pictures pictures;
    WidgetPainter painter(pictures);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    painter.Paint(world);
    return ReadPixels(1280, 720);
  }

  // Declared before the world, so the world is destroyed first, while the window still exists.
  Window window{{.title = "Widgets", .hidden = true}};
  World world;
  int clicks = 0;
};

TEST_F(WindowWidgetTest, FingerEventsPressAButtonAndDragASlider) {
  const Slider& slider = *Show(kControls).GetInTree<Slider>();
  const auto push = [](Uint32 type, float x, float y) {
    // SDL gives touch positions as fractions of the window, so pixel 540 goes in as 540 / 1280.
    SDL_Event event{.tfinger = {.type = type, .fingerId = 7, .x = x / 1280, .y = y / 720}};
    SDL_PushEvent(&event);
  };
  push(SDL_FINGERDOWN, 100, 40);
  push(SDL_FINGERUP, 100, 40);
  push(SDL_FINGERDOWN, 840, 690);
  // The slider's box is 60 high and starts at y = 660, so the finger leaves it here and the drag
  // must go on.
  push(SDL_FINGERMOTION, 540, 650);
  push(SDL_FINGERUP, 540, 650);
  RunFrames(6);
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(slider.GetValue(), 0.25f, 0.01f);
}

TEST_F(WindowWidgetTest, ARealMousePressesAButtonAndDragsASlider) {
  if (std::getenv("TROWEL_MAY_MOVE_MOUSE") == nullptr) GTEST_SKIP() << "run by the real_window test, under Xvfb";
  const Slider& slider = *Show(kControls).GetInTree<Slider>();
  RunFrames(10);
  // The last move comes after the button is released and must leave the slider at 0.25.
  for (const char* action : {"mousemove 100 40", "click 1", "mousemove 840 690 mousedown 1", "mousemove 540 650",
                             "mouseup 1", "mousemove 700 690"}) {
    ASSERT_EQ(std::system(fmt::format("xdotool {}", action).c_str()), 0);
    RunFrames(10);
  }
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(slider.GetValue(), 0.25f, 0.01f);
}

TEST_F(WindowWidgetTest, ImagesAreFilledMaskedClippedAndFaded) {
  Show(R"(
  Half: {box: [top-left, 0, 0, 100, 100], image: {color: ff0000, fill: 0.5, from: bottom}}
  Quarter: {box: [top-left, 100, 0, 100, 100], image: {color: ff0000, fill: 0.25, from: clock}}
  Round: {box: [top-left, 200, 0, 100, 100], image: {color: ff0000, corner: 999}}
  Clip: {box: [top-left, 300, 0, 100, 50], widget: {clips: true, alpha: 0.5}, children: {Big: {box: [300, 300], image: {}}}}
  Grey: {box: [top-left, 400, 0, 100, 100], image: {color: ff0000, grey: true}}
  Sliced: {box: [top-left, 0, -100, 1200, 600], image: Textures/Skin/panel})");
  const Bitmap picture = Paint();
  // Half is black at y = 40 and red at 60. The oversized child of Clip shows 128 inside the box
  // and nothing at y = 75, as the box ends at 50. Grey turns a red of 255 into about 0.3 × 255 =
  // 77.
  const struct {
    int x, y, red;
  } samples[] = {{50, 40, 0},   {50, 60, 255},  {170, 30, 255}, {170, 70, 0},  {130, 30, 0}, {205, 5, 0},
                 {250, 5, 255}, {350, 25, 128}, {350, 75, 0},   {450, 50, 77}, {10, 400, 84}};
  for (const auto& [x, y, red] : samples) EXPECT_NEAR(picture.At(x, y)[0], red, 2) << "at " << x << ", " << y;
}

TEST_F(WindowWidgetTest, WidgetsShareDrawsButKeepTheirOrderWhereTheyOverlap) {
  Show(R"(
  A:
    box: [top-left, 0, 0, 100, 100]
    image: Textures/Skin/panel_dark
    children: &over {Skin: {box: fill, image: Textures/Skin/panel}, Top: {box: [20, 20], image: {color: ff0000}}}
  B: {box: [top-left, 110, 0, 100, 100], image: Textures/Skin/panel_dark, children: *over}
  C: {box: [top-left, 220, 0, 100, 100], image: Textures/Skin/panel_dark, children: *over})");
  CountedDraws() = {};
  const Bitmap picture = Paint();
  // Nine images in three layers take three calls, so the matching layers of A, B and C are drawn
  // together.
  EXPECT_EQ(CountedDraws().calls, 3);
  // These are the centres of the three boxes. At y = 50 the red square hides the panel; at 30 the
  // panel shows, as the square starts at 40.
  for (const int x : {50, 160, 270}) {
    EXPECT_EQ(picture.At(x, 50)[1], 0) << x;
    EXPECT_GT(picture.At(x, 30)[1], 100) << x;
  }
}

TEST_F(WindowWidgetTest, TextOfBothScriptsIsDrawnInsideItsBoxAndInItsColours) {
  const Label& label =
      *Show("\n  Text: {box: [200, 60], label: {size: 80, color: 00ff00, text: 'Win<color=#ff0000>进攻</color>'}}")
           .GetInTree<Label>();
  const Bitmap picture = Paint();
  const Rect box = PlacementOf(label.node()).ScreenRect();
  int green = 0;
  int red = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* pixel = picture.At(x, y);
      if (pixel[0] < 128 && pixel[1] < 128) continue;
      ASSERT_TRUE(box.Contains(Vec2(x, y))) << x << ", " << y;
      ++(pixel[0] > pixel[1] ? red : green);
    }
  }
  EXPECT_GT(green, 500);
  EXPECT_GT(red, 500);

  Fonts fonts;
  EXPECT_FALSE(fonts.Overflows(label));
  label.node().Get<Widget>()->SetSize({40, 60});
  EXPECT_TRUE(fonts.Overflows(label));
  // The line break must not be reported as a missing glyph.
  EXPECT_EQ(fonts.Missing("Win\n进攻，×\U00013000"), U"\U00013000");
}

}  // namespace
}  // namespace tt
