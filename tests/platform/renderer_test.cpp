/*
 * Draws small scenes in a hidden window and judges them by single pixels read back from the
 * captured frame. Particles, the choice of smoothing and the culling of triangles are tested
 * without drawing, on ParticleField, Pacer and Facets directly. Game time passes only when a test
 * steps the world, so two frames in a row show the same moment. Most thresholds are loose, since
 * they need only tell lit from shaded or one colour from another.
 */
#include "platform/renderer.h"

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/mesh.h"
#include "engine/mesh_view.h"
#include "engine/model.h"
#include "engine/model_view.h"
#include "engine/resources.h"
#include "engine/widgets/visuals.h"
#include "platform/studio.h"
#include "platform/window.h"
#include "support/game_test.h"

namespace tt {
namespace {

class ParticleTest : public GameTest {
 protected:
  // Brings the field up to the world's present moment, as drawing a frame would. Without a step in
  // between, a second call finds no time has passed.
  std::size_t Look() {
    _field.Advance(DrawList::Gather(_world->Root()));
    return _field.Count();
  }

  ParticleField _field;
};

TEST_F(ParticleTest, AnEffectLooksTheSameHoweverSeldomItIsDrawn) {
  // Each of these divides 63, so the last step is also a frame and the count below is up to date.
  // At 63 a single Advance has to account for the whole effect, including particles born and gone
  // since it began.
  for (const int stepsBetweenFrames : {1, 7, 63}) {
    Node& effect = Make("particles: [{count: 5, delay: 0.2, life: 1}, {rate: 10, duration: 0.75, life: 0.5}]");
    for (int step = 1; step <= 63; ++step) {
      _world->Step();
      if (step % stepsBetweenFrames == 0) Look();
    }
    EXPECT_EQ(_field.Count(), 5 + 2) << stepsBetweenFrames;  // Those of 0.6 s and 0.7 s are left of the stream.
    effect.SetActive(false);
    // A second outlasts every particle still alive, so the next round starts with an empty field.
    RunFor(1);
    EXPECT_EQ(Look(), 0);
  }
}

TEST_F(ParticleTest, OnlyFollowersEndWithTheirEffectAndAReusedOneBurstsAgain) {
  Node& effect = Make("particles: [{count: 3, life: 9}, {count: 10, life: 9, follow: true}]");
  EXPECT_EQ(Look(), 13);
  EXPECT_EQ(Look(), 13);  // Paused.
  effect.SetActive(false);
  effect.SetActive(true);
  // The effect went off and on between two looks, so the field never saw it inactive. The 10
  // followers of the first burst are gone, its 3 others stay, and a new burst adds 13.
  EXPECT_EQ(Look(), 16);
  effect.SetActive(false);
  // Both bursts of 3 live on without their effect: 3 + 3.
  EXPECT_EQ(Look(), 6);
}

TEST(PacerTest, GivesUpSamplesForASlowCrowdButNotForAHitch) {
  Pacer pacer;
  // Feeds the same frame time and triangle count repeatedly, then asks for the choice. The pacer
  // keeps what it has heard, so the checks below depend on their order.
  const auto after = [&pacer](int frames, float seconds, int triangles) {
    for (; frames > 0; --frames) pacer.Hear(seconds, triangles);
    return pacer.Choice();
  };
  // Three frames of 2 seconds are a hitch, too few to change the choice.
  EXPECT_EQ(after(3, 2, 50'000), Smoothing::Samples);
  EXPECT_EQ(after(99, 0.03f, 50'000), Smoothing::Samples);
  EXPECT_EQ(after(20, 0.06f, 150'000), Smoothing::Filter);
  EXPECT_EQ(after(99, 0.02f, 140'000), Smoothing::Filter);  // Quick only because of the filter.
  EXPECT_EQ(after(99, 0.06f, 50'000), Smoothing::Filter);
  // Frames are quick and the crowd is a third of the 150,000 triangles that brought the filter in,
  // so samples come back.
  EXPECT_EQ(after(20, 0.02f, 50'000), Smoothing::Samples);
  after(99, 1, 500);  // A hidden window.
  EXPECT_EQ(after(20, 1.f / 60, 90'000), Smoothing::Samples);
}

TEST(FacetsTest, KeepsJustTheTrianglesThatRunClockwiseOnTheScreen) {
  MeshBuilder builder;
  builder.Add(BallForm(Vec3(1, 2, 3), 9), {});
  const Mesh ball = builder.Take();
  const Facets facets(ball.vertices, ball.solid);
  const Mat4 view = ViewMatrix({{3, 9, -12}, FromEuler({35, -10, 0})});
  for (const Lens& lens : {Lens{}, Lens{.orthographicSize = 8}}) {
    // The negative scale mirrors the ball and so reverses its winding, the zero in y flattens it,
    // and kZero shrinks it to a point, where no triangle may be kept.
    for (const Vec3 scale : {kOne, Vec3(-1, 2, 0.5f), Vec3(1, 0, 1), kZero}) {
      const Mat4 placement = Pose{{2, -1, 1}, FromEuler({20, 70, 5}), scale}.Matrix();
      const auto onScreen = [&](std::size_t corner) {
        const Vec4 clip = lens.Projection() * view * placement * Vec4(ball.vertices[ball.solid[corner]].position, 1);
        return Vec3(clip) / clip.w;
      };
      std::vector<std::uint32_t> kept;
      facets.AddFacing({&placement, 1}, Viewpoint(lens.Projection() * view), kept);
      for (std::size_t i = 0; i < ball.solid.size(); i += 3) {
        // Twice the signed area on the screen, with y upwards: negative means clockwise.
        const float area = Cross(onScreen(i + 1) - onScreen(i), onScreen(i + 2) - onScreen(i)).z;
        if (scale != kZero && std::abs(area) < 1e-6f) continue;  // Seen edge on.
        EXPECT_EQ(!std::ranges::search(kept, std::span(&ball.solid[i], 3)).empty(), area < 0) << i;
      }
    }
  }
}

/// A white floor under a camera that looks straight down.
class RendererTest : public GameTest {
 protected:
  // The box is 1 high and centred at -0.5, so the floor's surface lies at y = 0.
  RendererTest() {
    _world->SetScreenSize({200, 200});
    AddBox({0, -0.5f, 0}, {20, 1, 20});
  }

  static MeshView& AddBox(Vec3 place, Vec3 size, Color color = {0.8f, 0.8f, 0.8f}) {
    MeshBuilder builder;
    builder.Add(BoxForm(size), {color});
    MeshView& view = Make("{}").Add<MeshView>();
    view.SetMesh(std::make_shared<const Mesh>(builder.Take()));
    view.node().SetPosition(place);
    return view;
  }

  static Camera& AddCamera() {
    return *Make("{position: [0, 40, 0], rotation: [90, 0, 0], behaviours: {Camera: }}").Get<Camera>();
  }

  /// Draws a frame, and gives its red, green and blue where `point` shows.
  Vec3 Seen(Vec3 point) {
    const Vec3 at = _camera.WorldToScreenPoint(point);
    const Bitmap frame = _renderer.Capture(*_world);
    // Screen points count y from the bottom and bitmap rows from the top, hence the flip. The
    // point must lie within the picture.
    const std::uint8_t* pixel = frame.At(static_cast<int>(at.x), frame.height - 1 - static_cast<int>(at.y));
    return {pixel[0], pixel[1], pixel[2]};
  }

  // Declared before _renderer, so it is built first and destroyed last.
  Window _window{{.hidden = true}};
  Renderer _renderer;
  Camera& _camera = AddCamera();
};

TEST_F(RendererTest, ShadowsFallAwayFromTheSunAndFollowWhatCastsThem) {
  // At a pitch of 45 degrees a shadow falls as far sideways as its caster is high: from (0, 4, 0)
  // to (4, 0, 0).
  Make("behaviours: {Lighting: {_daylight: {pitch: 45, yaw: 90, vignette: 0}}}");
  MeshBuilder builder;  // Enough triangles to count as scenery, whose shadows are kept between frames.
  builder.Add(BallForm(Vec3(2), 64), {});
  MeshView& ball = AddBox({0, 4, 0}, kOne);
  const float sunlit = Seen({-4, 0, 0}).r;
  for (const auto& mesh : {ball.GetMesh(), std::make_shared<const Mesh>(builder.Take())}) {
    ball.SetMesh(mesh);
    ball.node().SetPosition({0, 4, 0});
    EXPECT_LT(Seen({4, 0, 0}).r, sunlit * 0.8f);
    ball.node().SetPosition({0, 4, 5});
    // The old place must be lit again, which would fail if a kept shadow were not redrawn after
    // the move.
    EXPECT_NEAR(Seen({4, 0, 0}).r, sunlit, 2);
    EXPECT_LT(Seen({4, 0, 5}).r, sunlit * 0.8f);
  }
  // A ghost casts no shadow and shows bluish itself.
  ball.SetMaterial(Value::Parse("shading: ghost", "test").As<Material>());
  EXPECT_NEAR(Seen({4, 0, 5}).r, sunlit, 2);
  EXPECT_GT(Seen({0, 4, 5}).b, Seen({0, 4, 5}).r + 40);
}

TEST_F(RendererTest, AProjectorThrowsBackJustTheLayersThatItsCameraFilms) {
  const auto texture = std::make_shared<RenderTexture>();
  Node& projector = Make(R"(
position: [0, 9, 0]
rotation: [90, 0, 0]
behaviours:
  Camera: {_offscreen: true, _orthographicSize: 10, _viewport: [0, 0, 1, 0.9], _layers: [EnemyBody], _clearColor: "00000000"}
  Projector: {_reach: 9, _material: {shading: shadow}})");
  projector.Get<Camera>()->SetTarget(texture);
  projector.Get<Projector>()->GetMaterial().Set(MaterialKey::ShadowTex, texture);
  // The main camera leaves out both boxes, so whatever darkens the floor can only come from the
  // projector.
  _camera._layers = Layer::Default;
  AddBox({5, 3, 6}, kOne).node().SetLayer(Layer::EnemyBody);
  AddBox({-5, 3, 6}, kOne).node().SetLayer(Layer::Reward);

  EXPECT_EQ(Seen({5, 0, 6}), kZero);
  EXPECT_GT(Seen({-5, 0, 6}).r, 100);
}

TEST_F(RendererTest, AnImageShowsWhatItsCameraFilmsTheRightWayUp) {
  Camera& lens = AddCamera();
  lens.SetTarget(std::make_shared<RenderTexture>());
  AddBox({5, 0, 5}, {2, 1, 2}, {1, 0, 0}).node().SetLayer(Layer::UI);
  _camera._layers = Layer::Default;
  // The main camera does not film the red box, so the white floor shows here until the image
  // brings in the other camera's view.
  EXPECT_GT(Seen({5, 0.5f, 5}).g, 100);
  Make("{screen: 0, image: {}}").Get<Image>()->SetFeed(lens.Target());
  EXPECT_LT(Seen({5, 0.5f, 5}).g, 30);
  // An upside-down feed would put the red box here.
  EXPECT_GT(Seen({5, 0.5f, -5}).g, 100);
}

class Curtain final : public ScreenOverlay {
 public:
  // Opaque green over the quarter of the 200 by 200 picture towards +x and +z. The corners run
  // from right to left, and the quad must show all the same.
  [[nodiscard]] std::vector<ScreenQuad> Quads() const override { return {{{200, 100}, {100, 200}, {0, 1, 0, 1}}}; }
};

TEST_F(RendererTest, AnOverlayCoversItsPartOfThePicture) {
  _camera.node().Add<Curtain>();
  EXPECT_EQ(Seen({5, 0, 5}), Vec3(0, 255, 0));
  EXPECT_GT(Seen({5, 0, -5}).r, 100);
}

TEST_F(RendererTest, TreadsRunOnlyWhileTheirMaterialHasASpeed) {
  const ProvidedAsset belt("models/Belt.yaml", "parts: [box 4 1 4 ffffff tread bevel 0]");
  ModelView& view = ModelView::AddTo(Make("{}"), Assets().Get<Model>("models/Belt"));
  const auto changeInHalfASecond = [this] {
    const float before = Seen({0, 0.5f, 0}).r;
    RunFor(0.5f);
    return std::abs(Seen({0, 0.5f, 0}).r - before);
  };
  // Without a speed the two frames must match exactly, though half a second has passed.
  EXPECT_EQ(changeInHalfASecond(), 0);
  view.GetMaterial().Set(MaterialKey::TreadSpeed, 1.f);
  EXPECT_GT(changeInHalfASecond(), 50);
}

TEST_F(RendererTest, FramesAreCappedWhereSwappingDoesNotWait) {
  _window.Present();
  // The first call starts the interval that the second returns. 1/65 s leaves a little room below
  // a cap of 60 frames a second.
  EXPECT_GT(_window.Present(), 1.f / 65);
}

class Mist final : public ImageEffect {
 public:
  [[nodiscard]] const Material* EffectMaterial() const override { return &material; }
  Material material =
      Value::Parse("{shading: fog, _FogColor: 00ff00, _FogTop: 2, _FogBottom: 0.5}", "test").As<Material>();
};

TEST_F(RendererTest, FogHidesWhatLiesLowAndSparesWhatStandsAboveIt) {
  AddBox({5, 2, 0}, Vec3(2), {1, 0, 0});
  Mat4 corners(0);
  // With the camera at height 40, the floor 40 ahead comes out at 0, below _FogBottom, and the
  // box's top 37 ahead at 3, above _FogTop.
  corners[1] = Vec4(-1);  // Every corner's ray falls one unit for each unit ahead.
  _camera.node().Add<Mist>().material.Set(MaterialKey::FrustumDir, corners);
  EXPECT_EQ(Seen({-5, 0, 0}), Vec3(0, 255, 0));
  EXPECT_EQ(Seen({5, 3, 0}).g, 0);
}

TEST_F(RendererTest, WhatAUnitWearsAtItsFeetLeavesItsSideRingItsColour) {
  // From 10 instead of 40 units up, the ring's thin line covers more pixels.
  _camera.node().SetPosition({0, 10, 0});
  Make("behaviours: {Sprite: {_shape: badge, _size: 2, _offset: [0, 0.04, 0], _color: ff4030, _side: true}}");
  // The ring's line is where the picture is reddest.
  const Bitmap alone = _renderer.Capture(*_world);
  const auto redness = [&](int x) {
    const std::uint8_t* pixel = alone.At(x, alone.height / 2);
    return pixel[0] - pixel[1];
  };
  int line = alone.width / 2;
  // Searches the middle row from the centre to the right edge. Red less green is near 0 on the
  // white floor and high on the ring.
  for (int x = line; x < alone.width; ++x) line = redness(x) > redness(line) ? x : line;
  ASSERT_GT(redness(line), 120);

  // A healing glow's ring that lies on it, and a burning glow that lies just above it.
  for (const char* worn : {"particles: [{shape: badge, size: 2, life: 9, color: 28e060}]",
                           "behaviours: {Sprite: {_shape: soft, _size: 2.6, _offset: [0, 0.05, 0], _color: 40e070}}"}) {
    Node& effect = Make(worn);
    const Bitmap frame = _renderer.Capture(*_world);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(frame.At(line, frame.height / 2)[i], alone.At(line, alone.height / 2)[i], 24) << worn << " " << i;
    }
    effect.Destroy();
  }
}

TEST_F(RendererTest, AUnitCostsOneDrawAndItsShadowAndEffectsNone) {
  const std::string unit = "{model: models/weapons/SentryGun, particles: [{count: 9}], behaviours: {Sprite: }}";
  Make(unit);
  _renderer.Draw(*_world);
  // Only the last frame's calls count, so anything done just for a first frame stays out of the
  // figure.
  _renderer.Draw(*_world);
  const int calls = _renderer.Counts().calls;
  const RandomStream rules = Random();
  for (int i = 0; i < 10; ++i) Make(unit);
  _renderer.Draw(*_world);
  EXPECT_EQ(_renderer.Counts().calls, calls + 10);
  // The copy was taken before the units were made. Equal next numbers show that neither making nor
  // drawing them used up the game's own random stream.
  EXPECT_EQ(Random().Bits(), RandomStream(rules).Bits());
}

TEST_F(RendererTest, AMissingPictureIsLoggedOnceAndTheFrameGoesOn) {
  const LogCapture log(LogLevel::Warning);
  const Vec3 floor = Seen(kZero);
  Make("{position: [0, 1, 0], behaviours: {Sprite: {_material: {texture: Textures/UIWeaponCard/Nothing}}}}");
  _renderer.Draw(*_world);
  // This is the second frame with the missing picture, so a line for each frame would fail the
  // check below.
  EXPECT_EQ(Seen(kZero), floor);
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"missing picture: Textures/UIWeaponCard/Nothing"});
}

TEST_F(RendererTest, ACardsPictureFillsItsFrameWithoutTouchingTheEdge) {
  ScenePainter painter;
  const std::optional<Bitmap> picture = DrawPicture(painter, "Textures/UIWeaponCard/FieldCannon", 100);
  ASSERT_TRUE(picture);
  // No pixel of 100 by 100 is more than 49 from an edge, so an empty picture leaves 50 and fails
  // the upper limit.
  int nearestToEdge = 50;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      if (picture->At(x, y)[3] > 0) nearestToEdge = std::min({nearestToEdge, x, y, 99 - x, 99 - y});
    }
  }
  EXPECT_GE(nearestToEdge, 1);
  EXPECT_LE(nearestToEdge, 5);
}

}  // namespace
}  // namespace tt
