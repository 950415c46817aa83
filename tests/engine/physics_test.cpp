/*
 * Checks ray casts and sphere queries, first on hand-worked cases and then against slower ways to
 * the same answer. Place puts bodies straight into the fixture's world, and the queries find them
 * there without a step in between. The random tests draw from one stream with a fixed seed, so a
 * failure comes back with the same numbers on the next run.
 */
#include "engine/physics.h"

#include <gmock/gmock.h>

#include "probe.h"

namespace tt {
namespace {

using ::testing::UnorderedElementsAreArray;

class Queries : public ProbeTest {
 protected:
  Body& Place(Shape shape, Vec3 position, Vec3 size = Vec3(2)) {
    Node& node = world.Root().AddChild(Name("body"));
    node.SetPosition(position);
    return node.Add<Body>(shape, kZero, size);
  }
  // Folds a miss into -1, which no distance can be, so that hits and misses fit one table.
  static float Reach(Vec3 origin, Vec3 direction, float length) {
    const auto hit = CastRay(origin, direction, length, LayerSet::All());
    return hit ? hit->distance : kMiss;
  }
  // Stays within 3 in height however far it reaches sideways, so bodies and rays crowd together
  // and meet often.
  Vec3 Anywhere(float reach) { return random.InUnitSphere() * Vec3(reach, 3, reach); }

  static constexpr float kMiss = -1;
  RandomStream random{5};
};

TEST_F(Queries, ACastIncludesItsEndAndIgnoresWhatItStartsInOrOn) {
  // Each body is 2 wide and centred on the origin, so its faces lie at 1. From a height of 4 the
  // box is 3 away: a cast of length 3 hits and one of 2.99 misses. The wedge rises along z with
  // its slope at y = z, so at z 0.5 it is met after 3.5, and a ray at height -0.2 meets it at z
  // -0.2.
  const struct {
    Shape shape;
    Vec3 origin, direction;
    float length, expected;
  } cases[] = {
      {Shape::Box, {0, 4, 0}, kDown, 3, 3},          {Shape::Box, {0, 4, 0}, kDown, 2.99f, kMiss},
      {Shape::Box, {0, 1, 0}, kDown, 5, kMiss},      {Shape::Box, kZero, kRight, 5, kMiss},
      {Shape::Box, {0, 1.001f, 0}, kDown, 0, kMiss}, {Shape::Box, {0, 4, 0}, kZero, 5, kMiss},
      {Shape::Wedge, {0, 4, 0.5f}, kDown, 9, 3.5f},  {Shape::Wedge, {0, -0.2f, -2}, kForward, 2.1f, 1.8f},
      {Shape::Wedge, {0, 0.5f, 3}, kBack, 9, 2},     {Shape::Wedge, {-3, 0.5f, -0.5f}, kRight, 9, kMiss},
      {Shape::Sphere, {3, 0, 0}, kLeft, 9, 2},       {Shape::Sphere, {1, 0, 0}, kLeft, 9, kMiss},
  };
  for (const auto& c : cases) {
    Body& body = Place(c.shape, kZero);
    EXPECT_NEAR(Reach(c.origin, c.direction, c.length), c.expected, 1e-5) << &c - cases;
    // Takes the body out of the queries, or it would stand in the way of the next case.
    body.SetEnabled(false);
  }
  // The capsule is 1.7 tall around 0.95, so its lower end is at 0.1, and its side is 0.55 from the
  // axis. The last cast starts at 0.5, just inside, and so misses.
  Place(Shape::Capsule, {0, 0.95f, 0}, {1.1f, 1.7f, 1.1f});
  EXPECT_NEAR(Reach(kZero, kUp, 1), 0.1f, 1e-5);
  EXPECT_NEAR(Reach({0, 1, -2}, kForward, 2), 1.45f, 1e-5);
  EXPECT_EQ(Reach({0, 1, 0.5f}, kForward, 2), kMiss);
}

TEST_F(Queries, SeeMovesLayersAndTriggersAtOnce) {
  Node& holder = Make("holder", "children: {part: {layer: Reward, behaviours: {Body: {_trigger: true}}}}");
  const auto found = [](Vec3 at, LayerSet layers, Triggers triggers) {
    return BodiesInSphere(at, 0.1f, layers, triggers).size();
  };
  EXPECT_EQ(found(kZero, Layer::Reward, Triggers::Include), 1u);
  EXPECT_EQ(found(kZero, Layer::Reward, Triggers::Ignore), 0u);
  // No step runs between a change and the query after it, so an index brought up to date once per
  // step would fail here.
  holder.SetPosition({20, 0, 0});
  holder.Find("part")->SetLayer(Layer::Env);
  EXPECT_EQ(found(kZero, LayerSet::All(), Triggers::Include), 0u);
  EXPECT_EQ(found({20, 0, 0}, Layer::Env, Triggers::Include), 1u);
  holder.SetActive(false);
  EXPECT_EQ(found({20, 0, 0}, Layer::Env, Triggers::Include), 0u);

  // One too wide to be filed under its squares is met all the same, by those who ask for triggers.
  Node& wide = Make("wide", "{layer: Reward, behaviours: {Body: {_trigger: true, _size: [30, 1, 30]}}}");
  // It now covers z from 25 to 55 and x from -15 to 15, so the ray meets it after 5 and the sphere
  // at x 10 is well inside.
  wide.SetPosition({0, 0, 40});
  for (const Triggers triggers : {Triggers::Ignore, Triggers::Include}) {
    const std::size_t wanted = triggers == Triggers::Include ? 1 : 0;
    EXPECT_EQ(CastRay({0, 0, 20}, kForward, 50, LayerSet::All(), triggers).has_value(), wanted == 1);
    EXPECT_EQ(found({10, 0, 40}, Layer::Reward, triggers), wanted);
  }
}

// The two ways of measuring a shape share no code, so each checks the other.
TEST_F(Queries, ARayEntersEachShapeWhereItsDistanceFallsToZero) {
  for (int i = 0; i < 2000; ++i) {
    // The added 0.3 keeps the sizes clear of zero, and i % 4 takes the shapes in turn.
    Body& body = Place(static_cast<Shape>(i % 4), kZero, glm::abs(Anywhere(3)) + 0.3f);
    body.node().SetEuler(Anywhere(180));
    const Solid solid = body.InWorld();
    // At 5 from the centre the ray starts outside even the largest body. The small push to the
    // right keeps a zero vector out of Normalized.
    const Vec3 origin = Normalized(Anywhere(3) + kRight * 0.01f) * 5.f;
    const Ray ray{origin, Normalized(Anywhere(2) - origin)};
    float marched = 0;
    // Nothing of the solid is nearer than its distance, so the ray can advance by that much
    // without passing through. The march ends on the surface or once it is 10 along, which counts
    // as a miss.
    for (int step = 0; step < 2000 && marched < 10 && solid.DistanceTo(ray.At(marched)) > 1e-5f; ++step) {
      marched += solid.DistanceTo(ray.At(marched));
    }
    const auto entry = solid.Enter(ray, 10);
    ASSERT_EQ(entry.has_value(), marched < 10) << i;
    if (entry) {
      ASSERT_NEAR(entry->distance, marched, 0.01) << i;
    }
  }
}

TEST_F(Queries, TheIndexAgreesWithABruteForceSearch) {
  std::vector<Body*> bodies;
  for (int i = 0; i < 300; ++i) {
    // Every fiftieth body may be up to 60 wide, so that the index also holds some too large for
    // its squares.
    bodies.push_back(&Place(static_cast<Shape>(i % 4), Anywhere(30), glm::abs(Anywhere(i % 50 == 0 ? 60 : 4)) + 0.2f));
  }
  for (int round = 0; round < 600; ++round) {
    Node& moved = random.Pick(bodies)->node();
    // Now and then a body lands far outside the crowd, which tests the index at its edges.
    moved.SetPosition(Anywhere(round % 9 == 0 ? 400 : 30));
    if (round % 3 != 1) moved.SetEuler(Anywhere(180));  // Else it keeps its turn, and the index its axes.
    moved.SetLayer(round % 3 == 0 ? Layer::Env : Layer::Default);
    // Another body is switched on, or off every fourth round, so the index must cope with bodies
    // leaving and returning between queries.
    random.Pick(bodies)->SetEnabled(round % 4 != 0);

    const Ray ray{Anywhere(30), Normalized(Anywhere(10))};
    const float reach = random.Float(0, round % 5 == 0 ? 500 : 12);
    std::vector<Body*> crossed;
    std::vector<Node*> touched;
    for (Body* body : bodies) {
      // The plain loop must apply the same conditions as the queries: live bodies, on the default
      // layer.
      if (!body->Live() || body->node().GetLayer() != Layer::Default) continue;
      if (body->InWorld().Enter(ray, reach)) crossed.push_back(body);
      if (body->InWorld().DistanceTo(ray.origin) <= reach) touched.push_back(&body->node());
    }

    const std::vector<Hit> hits = CastRayAll(ray.origin, ray.direction, reach, Layer::Default);
    std::vector<Body*> hitBodies;
    for (const Hit& hit : hits) hitBodies.push_back(hit.body);
    // The loop finds bodies in the order they were placed and the cast by distance, so order is
    // left out here and checked on its own below.
    ASSERT_THAT(hitBodies, UnorderedElementsAreArray(crossed));
    ASSERT_TRUE(std::ranges::is_sorted(hits, {}, &Hit::distance));
    const auto first = CastRay(ray.origin, ray.direction, reach, Layer::Default);
    // The single cast may stop early, yet must name the body that comes first in the full list.
    ASSERT_EQ(first ? first->body : nullptr, hits.empty() ? nullptr : hits.front().body);
    ASSERT_TRUE(std::ranges::is_permutation(BodiesInSphere(ray.origin, reach, Layer::Default), touched));
  }
}

}  // namespace
}  // namespace tt
