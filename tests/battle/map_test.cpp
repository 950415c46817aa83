/*
 * Checks maps on three levels: the written layout against the map rules, the colliders built from
 * a small board, and the finished environments as the game loads them. Layout text is parsed and
 * searched for faults without a world. The later tests spawn real nodes and question them by rays,
 * route searches and mesh data, so a mistake in building a map shows even when its text is
 * correct.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "battle/level_env_data.h"
#include "battle/map_checks.h"
#include "core/card_data.h"
#include "core/object_pool.h"
#include "engine/mesh.h"
#include "engine/mesh_view.h"
#include "engine/physics.h"
#include "engine/template.h"
#include "support/test_map.h"

namespace tt {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr LayerSet kTerrain{Layer::Env, Layer::Plane, Layer::Forbid};

/// `rows` are separated by slashes.
std::vector<std::string> FaultsOf(std::string rows, bool onlyDown) {
  // A slash becomes a backslash and an n, which the quoted string then reads as a line break. The
  // replacement contains no slash, so the search comes to an end.
  for (std::size_t slash; (slash = rows.find('/')) != std::string::npos;) rows.replace(slash, 1, "\\n");
  return FindMapFaults(Value::Parse('"' + rows + '"', "map.yaml").As<MapLayout>(), onlyDown);
}

TEST(MapChecks, EachBrokenRuleIsReportedAndItsMendIsSound) {
  // Each mend changes as little as possible, so the fault hangs on that change. The broken map may
  // report other faults too, but the mended one must report none. With onlyDown set, other rules
  // apply, as the last expectation shows: the same wall top is a fault in one case and fine in the
  // other.
  const struct {
    const char* fault;
    const char* broken;
    const char* mended;
    bool onlyDown = false;
  } cases[] = {
      {"the cell behind a wall", ".. / >#", ".~ / >#"},
      {"the cell behind a wall", "o< / #.", "~. / #<"},
      {"a strip must lean", "~", "."},
      {"open floor at its foot", "o>o<", ".>o<"},
      {"open floor at its foot", ">o...............", ".>o.............."},
      {"an upper cell at its head", ">.", ">o"},
      {"an upper cell at its head", ">|.", ">-."},
      {"a monster entering here", "~................ / #................", "~................ / #<...............",
       true},
      {"a monster entering here", "~~~ / ### / #.# / #~# / ###", "~~~ / ### / #.. / #~~ / ###", true},
      {"this start cell", "~ / #", "v / #"},
      {"a monster entering here", "eo", ">o"},
      {"a slab has no way down", "o", "eo", true},
      {"a slab has no way down", ">o|", ">o-", true},
      {"the camera cannot see", "./#/././././././././././.", "~/#/././././././././././.", true},
  };
  for (const auto& map : cases) {
    SCOPED_TRACE(map.broken);
    EXPECT_THAT(FaultsOf(map.broken, map.onlyDown), Contains(HasSubstr(map.fault)));
    EXPECT_THAT(FaultsOf(map.mended, map.onlyDown), testing::IsEmpty());
  }
  EXPECT_THAT(FaultsOf("~ / #", true), testing::IsEmpty()) << "nobody starts on a wall top that no stair serves";
}

TEST(MapText, WhatIsNoMapIsRefused) {
  // An unknown sign, rows of different length, and a row longer than the board is wide.
  for (const char* text : {"..x", "... / ..", ".................."})
    EXPECT_THROW(FaultsOf(text, true), ContentError) << text;
}

using MapTest = GameTest;

TEST_F(MapTest, CollidersStandWhereTheProbesExpectThem) {
  // The text is centred on the board and its top row lies at positive z, so the wall is at the
  // origin, the platform at x = 4 and the ladder at (4, -2).
  BuildBoard(
      ". . ~ . .\n"
      ". > # = o\n"
      ". . n . |");
  // Slopes climb 2 units across a 2 unit cell. The stair runs from x = -3 at y = -1 to x = -1 at y
  // = 1, so at x = -1.2 it is 0.8 high. The slide at z = -2.5 is a quarter of the way up, at -0.5.
  // The probe from 0.79 starts beneath the platform and must find the floor.
  const struct {
    Vec3 from;
    const char* name;
    const char* tag;
    float y;
    Vec3 forward;
  } probes[] = {
      {{0, 2, 0}, "Wall", "Wall", 1, kForward},
      {{2, 2, 0}, "Bridge", "AerialLadder", 1, kRight},
      {{4, 2, 0}, "Platform", "AirPlane", 1, kForward},
      {{4, 2, -2}, "Ladder", "AerialLadder", 1, kForward},
      {{-1.2f, 2, 0}, "Stair", "Stair", 0.8f, kRight},
      {{0, 2, -2.5f}, "Slide", "Slide", -0.5f, kForward},
      {{0, 2, 1.2f}, "Strip", "Forbid", 0.8f, kBack},
      {{4, 0.79f, 0}, "Floor", "Plane", -1, kForward},
      {{-16.9f, 2, 14.9f}, "Floor", "Plane", -1, kForward},
  };
  for (const auto& probe : probes) {
    SCOPED_TRACE(probe.name);
    // From y = 2 a length of 3 just reaches the lower floor at y = -1.
    const auto hit = CastRay(probe.from, kDown, 3, kTerrain);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node->GetName().Text(), probe.name);
    EXPECT_EQ(hit->node->Tag().Text(), probe.tag);
    EXPECT_NEAR(hit->point.y, probe.y, 1e-5);
    EXPECT_EQ(hit->node->Forward(), probe.forward);
  }
  EXPECT_FALSE(CastRay({17.1f, 2, 0}, kDown, 5, kTerrain)) << "the floor ends at the board's edge";
}

class EveryMap : public GameTest, public testing::WithParamInterface<int> {
 protected:
  // Initialised after the GameTest base, so the world is there when the map is spawned.
  Node& _environment = *ObjectPool::Spawn(fmt::format("Env{}", GetParam()), "Env/");
};

// The checks reason about the text; this asks the colliders and the route service, which the game goes by.
TEST_P(EveryMap, APlainWalkerHasARouteFromEveryEntranceAndStartCellToTheMiddleAndBack) {
  PathService& paths = TheWorld().paths();
  // The map has just been spawned, and the route service has to take in its colliders before it is
  // asked about cells.
  paths.Rescan();
  const bool onlyDown = _environment.Get<LevelEnvData>()->OnlyDown;
  std::vector<Vec3> places;
  for (const MapCell cell : kMapCells) {
    for (const float y : {Board::kLowerY, Board::kUpperY}) {
      // On a map where walkers only go down, upper cells inside the border are left out, as no
      // route up to them is demanded.
      if (paths.Walkable(cell.Centre(y)) && !(onlyDown && y > 0 && cell.Inner())) places.push_back(cell.Centre(y));
    }
  }
  // The walkable place nearest the origin. If both floors are open there the distances tie, and
  // the lower one wins because it was added first.
  const Vec3 middle = std::ranges::min(places, {}, Length);
  for (const Vec3 place : places) {
    // Comparing the last point with the goal also catches a route that stops short.
    ASSERT_EQ(paths.Search(place, middle, {}).back(), middle) << place.x << ' ' << place.y << ' ' << place.z;
    ASSERT_EQ(paths.Search(middle, place, {}).back(), place) << place.x << ' ' << place.y << ' ' << place.z;
  }
}

TEST_P(EveryMap, IsAFewDrawsWithinItsBudgetAndNoPropHidesACell) {
  TheWorld().Step();
  std::vector<MeshView*> views = _environment.GetAllInTree<MeshView>();
  // Views that are not live are left out, so they count neither as draws nor as triangles.
  std::erase_if(views, [](const MeshView* view) { return !view->Live(); });
  std::size_t triangles = 0;
  for (const MeshView* view : views) triangles += view->GetMesh()->TriangleCount();
  EXPECT_EQ(views.size(), 4u);
  EXPECT_LE(triangles, 45'000u);

  for (const char* part : {"Props", "Ground"}) {
    for (const Vertex& vertex : _environment.Find(part)->Get<MeshView>()->GetMesh()->vertices) {
      // The floor point that this vertex covers from the camera's side.
      const Vec3 hidden = FloorBehind(vertex.position);
      const bool inlaid =
          vertex.position.y < Board::kLowerY + 0.01f || std::abs(vertex.position.y - Board::kUpperY) < 0.04f;
      // Vertices almost level with either floor are part of its surface and hide nothing. The
      // limits lie just inside the board's edges at 17 and 15, so covering ground outside the
      // board is allowed.
      const bool hides = !inlaid && std::abs(hidden.x) < 16.9f && std::abs(hidden.z) < 14.9f;
      ASSERT_FALSE(hides) << part << " at " << vertex.position.x << ", " << vertex.position.z;
    }
  }
}

// The end of the range is exclusive, hence the + 1. Tests are named by their map number.
INSTANTIATE_TEST_SUITE_P(, EveryMap, testing::Range(1, kMapCount + 1), testing::PrintToStringParamName());

}  // namespace
}  // namespace tt
