/*
 * Checks how a camera maps world points to the screen and back, and which camera counts as the
 * main one. The tests build each camera from text at one fixed pose and change the window size
 * through the fixture's world, so the size set last governs a projection.
 */
#include "engine/camera.h"

#include "probe.h"

namespace tt {
namespace {

class CameraTest : public ProbeTest {
 protected:
  static Camera& MakeCamera(const std::string& fields) {
    return *Make("Camera", "position: [0, 40, -28]\nrotation: [56, 0, 0]\nbehaviours: {Camera: {" + fields + "}}")
                .Get<Camera>();
  }
};

TEST_F(CameraTest, ARayThroughAPointsPlaceOnTheScreenMeetsIt) {
  world.SetScreenSize({1024, 768});
  for (const char* fields : {"", "_orthographicSize: 17", "_viewport: [0.1, 0.2, 0.8, 0.7]", "_minAspect: 2"}) {
    const Camera& camera = MakeCamera(fields);
    const Vec3 point(9, -1, 7);
    const Vec3 seen = camera.WorldToScreenPoint(point);
    const Vec3 origin = camera.WorldToScreenPoint({0, -1, 0});
    EXPECT_GT(seen.x, origin.x) << fields;
    EXPECT_GT(seen.y, origin.y) << fields;
    const Ray ray = camera.ScreenPointToRay(seen);
    // Walking the ray as far as the point lies from its origin must land on the point, which also
    // needs a direction of unit length.
    EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 1e-3f) << fields;
  }
}

TEST_F(CameraTest, ANarrowWindowLosesNoWidth) {
  const Camera& camera = MakeCamera("_minAspect: 1.5");
  world.SetScreenSize({1500, 1000});
  // 1500 by 1000 is exactly the minimum aspect of 1.5; 800 by 1000 is 0.8, below it, yet the point
  // keeps its place across.
  const float across = camera.WorldToViewportPoint({16, -1, -14}).x;
  world.SetScreenSize({800, 1000});
  EXPECT_NEAR(camera.WorldToViewportPoint({16, -1, -14}).x, across, 1e-4f);
}

TEST_F(CameraTest, TheMainCameraIsTheLatestThatDrawsTheScreen) {
  Camera& first = MakeCamera("");
  Camera& second = MakeCamera("");
  // Made last, but it draws to a texture, so it must not become the main camera.
  MakeCamera("").SetTarget(std::make_shared<RenderTexture>());
  EXPECT_EQ(Camera::Main(), &second);
  second.node().SetActive(false);
  EXPECT_EQ(Camera::Main(), &first);
  first.node().Destroy();
  Steps(1);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace tt
