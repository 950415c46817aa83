/*
 * Runs small scripts of taps, drags and waits against a screen in a hidden window, and checks
 * where a drag ends and how a failing line is reported.
 */
#include "dev/drive.h"

#include <gmock/gmock.h>

#include "engine/widgets/controls.h"
#include "platform/renderer.h"
#include "platform/window.h"
#include "support/game_test.h"

namespace tt {
namespace {

class DriveTest : public GameTest {
 protected:
  Window _window{{.hidden = true}};
  Renderer _renderer;
  // Two sliders share a name, and the hidden one comes first, so a plain search by name would find
  // the wrong one.
  Node& _screen = Make(R"(
screen: 0
children:
  Hidden: {active: false, children: {Volume: {extends: bases/ui/Slider, box: [bottom, 0, 0, 452, 60]}}}
  Shown: {children: {Volume: {extends: bases/ui/Slider, box: [top, 0, 0, 452, 60]}}})");
};

TEST_F(DriveTest, DragsFromANamedWidgetToAPointOfTheScreenshot) {
  Drive("# the one that shows\n\ndrag Volume/Handle 740,30  # three quarters along", _renderer);
  EXPECT_NEAR(_screen.Find("Shown/Volume")->Get<Slider>()->GetValue(), 0.75f, 0.01f);
}

TEST_F(DriveTest, AFailureNamesItsLine) {
  // A hidden target, a wait that runs out, and four lines that cannot be understood.
  for (const std::string line : {"tap Hidden/Volume", "until Nothing 0.1", "wait soon", "tap 1,2,3", "tap", "dance"}) {
    EXPECT_THAT([&] { Drive("wait 0\n" + line, _renderer); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("line 2, '" + line + "'")));
  }
}

}  // namespace
}  // namespace tt
