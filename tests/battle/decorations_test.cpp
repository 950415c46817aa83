/*
 * Tests scenery that reacts to the world around it: fog that a map puts on the camera, shadow
 * projectors that need a light camera, and props that turn or pulse. The nodes are built from
 * inline templates, the world runs for a short time, and the resulting components, materials and
 * directions are read back.
 */
#include "battle/scenery/fog.h"
#include "core/object_pool.h"
#include "engine/view.h"
#include "support/game_test.h"

namespace tt {
namespace {

using Decorations = GameTest;

TEST_F(Decorations, AMapsFogIsOnTheCameraJustWhileTheMapIsOut) {
  const ProvidedAsset misty("Env/Misty.yaml", "behaviours: {Env13_Fog: {mat: {shading: fog}}}");
  Node& camera = Make("behaviours: {Camera: {_fieldOfView: 90}, VerticalFogCtrl: {}}");
  TheWorld().SetScreenSize({200, 100});

  // A restart returns the map and takes it again within one step.
  ObjectPool::Unspawn(ObjectPool::Spawn("Misty", "Env/"));
  Node* map = ObjectPool::Spawn("Misty", "Env/");
  RunFor(0.1f);
  // Two spawns with one return between them must leave exactly one fog component, neither a
  // leftover from the first map nor none at all.
  ASSERT_EQ(camera.GetAll<CamerFogCtrl_Env13>().size(), 1u);
  const Mat4 corners = camera.Get<CamerFogCtrl_Env13>()->EffectMaterial()->Get<Mat4>(MaterialKey::FrustumDir);
  // At distance 1 a 90 degree view has a half height of tan 45 = 1, and the 200 by 100 screen
  // doubles that sideways, hence (2, -1, 1).
  const Vec3 bottomRight{corners[0][1], corners[1][1], corners[2][1]};
  EXPECT_LT(Distance(bottomRight, {2, -1, 1}), 1e-3f);

  ObjectPool::Unspawn(map);
  RunFor(0.1f);
  EXPECT_EQ(camera.Get<CamerFogCtrl_Env13>(), nullptr);
  EXPECT_EQ(camera.Get<VerticalFogCtrl>()->EffectMaterial(), nullptr) << "the camera's own stays, and is still idle";
}

TEST_F(Decorations, AShadowProjectorMakesALightCameraUnlessItWasGivenOne) {
  Node& bare = Make("behaviours: {Projector: {}, ShadowProjector: {}}");
  Node& given =
      Make("behaviours: {Projector: {}, Camera: {_offscreen: true}, ShadowProjector: {_lightCamera: Camera}}");
  RunFor(0.1f);
  const auto thrown = [](const Node& node) {
    return node.Get<Projector>()->GetMaterial().Get<std::shared_ptr<RenderTexture>>(MaterialKey::ShadowTex);
  };
  ASSERT_NE(thrown(bare), nullptr);
  EXPECT_EQ(thrown(bare), bare.Get<Camera>()->Target());
  EXPECT_EQ(thrown(given), nullptr);
  EXPECT_EQ(Camera::Main(), nullptr) << "a light camera must not take over the screen";
}

TEST_F(Decorations, MoveByGameTime) {
  Node& beacon = Make("behaviours: {MeshView: {}, PingPangLoop: {}, Rotateing1: {_rotateSpeed: 90}}");
  Node& wheel = Make("{rotation: [0, 90, 0], behaviours: {Rotateing2: {_rotate: [0, 0, 1], _speed: 300}}}");
  // RunFor() is not slowed by the time scale, so 3 s here are 0.3 s of game time. The beacon turns
  // 90 * 0.3 = 27 degrees and the wheel 300 * 0.3 = 90 degrees about its own forward axis, which
  // therefore stays put while its up vector tips over.
  TheWorld().SetTimeScale(0.1f);
  RunFor(3);
  EXPECT_NEAR(beacon.Get<View>()->GetMaterial().Get<float>(MaterialKey::Brightness), 3, 0.05f)
      << "up from 2 to 4, and back";
  EXPECT_NEAR(YawOf(beacon.Forward()), 27, 0.5f);
  EXPECT_LT(Angle(wheel.Forward(), kRight), 0.1f);
  EXPECT_NEAR(Angle(wheel.Up(), kUp), 90, 1);
}

}  // namespace
}  // namespace tt
