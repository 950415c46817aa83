/*
 * Lays out small boards of walls, ramps and slabs and checks the routes found over them. The
 * fixture puts down a floor, and Add places a tagged body and has the path service scan the board
 * again. Most tests call Search directly for an immediate route; the last uses Request, whose
 * answers come during later steps.
 */
#include "engine/paths.h"

#include <gmock/gmock.h>

#include "engine/physics.h"
#include "probe.h"

namespace tt {
namespace {

using ::testing::ElementsAre;

Vec3 Low(float x, float z) { return {x, Board::kLowerY, z}; }
Vec3 High(float x, float z) { return {x, Board::kUpperY, z}; }

class Routes : public ProbeTest {
 protected:
  // The floor's top is at -1. It spans 34 by 30, so with cells 2 apart the outermost centres are
  // at x 16 and z 14.
  Routes() { Add(TerrainTag::Plane, Layer::Plane, Shape::Box, {0, -1.5f, 0}, {34, 1, 30}); }

  void Add(Name tag, Layer layer, Shape shape, Vec3 position, Vec3 size = Vec3(2), Vec3 forward = kForward) {
    Node& node = world.Root().AddChild(tag);
    node.SetTag(tag);
    node.SetLayer(layer);
    node.SetPosition(position);
    node.Face(forward);
    node.Add<Body>(shape, kZero, size);
    paths.Rescan();
  }
  void Wall(float x, float z) { Add(TerrainTag::Wall, Layer::Env, Shape::Box, {x, 0, z}); }
  // Centred at 0.9 and 0.2 thick, a slab has its top at 1, level with the top of a wall, and
  // leaves room beneath.
  void Slab(Name tag, float x, float z, Vec3 along = kForward) {
    Add(tag, Layer::Env, Shape::Box, {x, 0.9f, z}, {2, 0.2f, 2}, along);
  }
  void Ramp(Name tag, float x, float z, Vec3 uphill) { Add(tag, Layer::Env, Shape::Wedge, {x, 0, z}, Vec3(2), uphill); }
  // A search that cannot arrive still returns a route, to the nearest cell it can reach, so its
  // last point tells whether it arrived.
  bool Reaches(Vec3 from, Vec3 to, RouteLinks links = {}) { return paths.Search(from, to, links).back() == to; }

  // Bound before the constructor's body runs, which needs it in Add; the world belongs to the base
  // and exists by then.
  PathService& paths = world.paths();
};

TEST_F(Routes, ARampLinksItsFootToItsHeadAndASlideGoesUpOnlyForSome) {
  Wall(0, 0);
  Ramp(TerrainTag::Stair, -2, 0, kRight);
  Wall(10, 0);
  Ramp(TerrainTag::Slide, 12, 0, kLeft);
  // The ramp is entered along its axis only, so the route first steps to the foot at (-4, 0) and
  // then goes straight to the head.
  EXPECT_THAT(paths.Search(Low(-4, 2), High(0, 0), {}), ElementsAre(Low(-4, 2), Low(-4, 0), High(0, 0)));
  EXPECT_THAT(paths.Search(High(10, 0), Low(14, 0), {}), ElementsAre(High(10, 0), Low(14, 0)));
  EXPECT_FALSE(Reaches(Low(14, 0), High(10, 0)));
  EXPECT_TRUE(Reaches(Low(14, 0), High(10, 0), {.slideUp = true}));
}

TEST_F(Routes, ClimbsAndDropsFollowTheRequestersLinks) {
  Wall(0, 0);
  Add(TerrainTag::Forbid, Layer::Forbid, Shape::Wedge, {0, 0, 2}, Vec3(2), kBack);
  Slab(TerrainTag::AirPlane, 8, 0);
  EXPECT_THAT(paths.Search(Low(0, 4), High(0, 0), {.wallUp = true}), ElementsAre(Low(0, 4), High(0, 0)));
  EXPECT_THAT(paths.Search(High(0, 0), Low(0, 4), {.wallDown = true}), ElementsAre(High(0, 0), Low(0, 4)));
  // The links are one way each: leave to climb a wall gives no leave to drop from it.
  EXPECT_FALSE(Reaches(High(0, 0), Low(0, 4), {.wallUp = true}));
  EXPECT_FALSE(Reaches(Low(6, 0), High(8, 0), {.wallUp = true}));
  EXPECT_TRUE(Reaches(Low(6, 0), High(8, 0), {.slabUp = true}));
  EXPECT_FALSE(Reaches(High(8, 0), Low(6, 0), {.wallDown = true}));
  EXPECT_TRUE(Reaches(High(8, 0), Low(6, 0), {.edgeDown = true}));
  EXPECT_EQ(paths.Search(Low(6, 0), Low(10, 0), {}).size(), 3u);
  // Routes list each cell and have no diagonals. Passing under the slab takes 3 cells; going round
  // it takes 5, by way of (6, 2), (8, 2) and (10, 2) or their like on the other side.
  EXPECT_EQ(paths.Search(Low(6, 0), Low(10, 0), {.underSlabs = false}).size(), 5u);
}

TEST_F(Routes, ALadderIsLeftOnlyAlongItsAxis) {
  Slab(TerrainTag::AerialLadder, 0, 0, kRight);
  Slab(TerrainTag::AirPlane, 2, 0);
  Slab(TerrainTag::AirPlane, 0, 2);
  EXPECT_TRUE(Reaches(High(0, 0), High(2, 0)));
  EXPECT_FALSE(Reaches(High(0, 0), High(0, 2)));
}

TEST_F(Routes, TaggedCellsAreClosedAndACutOffTargetGivesTheNearestCell) {
  // The first two cells shut off the corner (16, 14). The other two would be as near to it as (12,
  // 14) or nearer, so closing them leaves one right answer, 4 away.
  for (const Vec3 cell : {Low(14, 14), Low(16, 12), Low(14, 12), Low(16, 10)}) paths.TagCells(cell, kOne, 1);
  EXPECT_EQ(paths.Search(Low(0, 0), Low(16, 14), {}).back(), Low(12, 14));
  paths.TagCells(Low(14, 14), kOne, 0);
  EXPECT_TRUE(Reaches(Low(0, 0), Low(16, 14)));
}

TEST_F(Routes, AnAnswerComesOnceAndLaterUnlessItIsOvertakenOrItsRequesterPooled) {
  Node& asksTwice = Make("a", "{}");
  Node& pooled = Make("b", "{}");
  std::vector<Vec3> ends;
  const auto ask = [&](Node& node, Vec3 to) {
    paths.Request(node, Low(0, 0), to, {}, [&](const Route& route) { ends.push_back(route.back()); });
  };
  ask(asksTwice, Low(2, 0));
  ask(pooled, Low(4, 0));
  // Overtakes the first request of the same node, whose callback must then never run.
  ask(asksTwice, Low(6, 0));
  pooled.SetActive(false);
  // Being active again does not revive the request: it belonged to the node's earlier life.
  pooled.SetActive(true);
  EXPECT_TRUE(ends.empty());
  Steps(3);
  EXPECT_THAT(ends, ElementsAre(Low(6, 0)));
}

}  // namespace
}  // namespace tt
