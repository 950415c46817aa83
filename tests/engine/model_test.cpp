/*
 * Builds models from short YAML texts and checks their meshes, bones, colours and error messages,
 * then loads the models among the assets. Most tests go through Build, which stores its text under
 * one fixed path, so a later text takes the place of an earlier one. Volume turns a mesh into one
 * number that is wrong if a face is absent or turned inward.
 */
#include "engine/model.h"

#include <gmock/gmock.h>

#include "engine/resources.h"

namespace tt {
namespace {

Model Build(const std::string& yaml) {
  Assets().Provide("test/Model.yaml", yaml);
  return Model::Load(Assets(), "test/Model");
}

/// Comes out right only if the mesh is closed and every triangle faces out; also checks the normals against them.
float Volume(const Mesh& mesh) {
  // Sums the signed volumes of tetrahedra that join each triangle to one fixed point. What lies
  // outside the mesh cancels out when the mesh is closed.
  float volume = 0;
  for (std::size_t i = 0; i < mesh.solid.size(); i += 3) {
    const Vertex& first = mesh.vertices[mesh.solid[i]];
    // The cross product of two edges points out of the face and is twice the triangle's area long;
    // hence the division by 6 below, not 3.
    const Vec3 area = Cross(mesh.vertices[mesh.solid[i + 1]].position - first.position,
                            mesh.vertices[mesh.solid[i + 2]].position - first.position);
    EXPECT_GE(Dot(area, first.normal), 0);
    // The point is off the origin on purpose: a hole in a plane through the origin would add
    // nothing to a sum taken from there, and so would go unseen.
    volume += Dot(first.position - Vec3{3, 5, 7}, area) / 6;
  }
  return volume;
}

TEST(ModelTest, ShapesAreClosedAndFaceOutward) {
  // The volumes follow from plain geometry. A cylinder 2 across and 3 long with 4 sides has a
  // square of area 2 as its section, so 6. In the last case a unit box scaled by -1 2 1 holds 2,
  // doubled by the mirror, tripled by the row and doubled again around z, so 24; its negative
  // scale would turn the faces inward if the winding were not corrected.
  const std::pair<std::string, float> cases[] = {
      {"box 1 2 3 red bevel 0", 6},
      {"box 2 red bevel 1", 4.f / 3},
      {"box 2 3 2 red bevel 0 taper 0", 4},
      {"ball 2 red sides 32 smooth", 4 * kPi / 3},
      {"dome 2 3 2 red sides 32", 2 * kPi},
      {"cylinder 2 3 red sides 4 along x", 6},
      {"cone 2 3 red sides 4", 2},
      {"ring 4 1 red sides 32", 2 * kPi},
      {"lathe 1 0 1 1 0 4 red sides 4", 4},
      {"lathe 1 0 2 0 2 1 1 1 1 0 red sides 4", 6},
      {"plate 1 0 0 3 0 3 3 2 3 2 1 1 1 1 3 0 3 red", 7},
      {"plate 1 0 3 1 3 1 1 2 1 2 3 3 3 3 0 0 0 red", 7},
      {"rod 2 0 0 0 0 -1 0 0 -3 0 red sides 4", 6},
      {"box 1 red bevel 0 scale -1 2 1 at 2 0 0 mirror row 3 0 0 2 around z 2", 24},
  };
  for (const auto& [line, volume] : cases) {
    // The 2 percent covers round shapes made of flat sides: a circle of 32 sides loses about 0.6
    // percent of its area.
    EXPECT_NEAR(Volume(Build("parts: [" + line + "]").Still()), volume, volume * 0.02f) << line;
  }
}

TEST(ModelTest, AMirroredLimbIsTheExactImageOfTheOther) {
  // The claw is used inside the mirrored arm, so its own TipR must turn into TipL on the other
  // side.
  Assets().Provide("test/Claw.yaml", "parts: [{TipR at .1 .2 .3: [cone .2 .5 red at .3 0 .1]}]");
  const Model model = Build(R"(
scale: 2
parts:
  - ArmR at 1 2 3 turn 10 20 30 mirror:
    - box .2 .4 .6 red at .5 .1 .2 turn 40 50 60
    - use test/Claw at .2 -1 0 turn 0 70 10 scale .5
)");
  EXPECT_EQ(model.bones[model.FindBone(Name("TipL"))].parent, model.FindBone(Name("ArmL")));
  // The arm stands at 1 2 3; the mirror negates x and the scale of 2 applies to the place too.
  EXPECT_EQ(model.bones[model.FindBone(Name("ArmL"))].rest.position, Vec3(-2, 4, 6));
  const Mesh mesh = model.Still();
  for (const Vertex& vertex : mesh.vertices) {
    // Each vertex needs a partner with x negated in both position and normal, so a mirrored shape
    // with unmirrored shading fails.
    EXPECT_TRUE(std::ranges::any_of(mesh.vertices, [&](const Vertex& other) {
      constexpr Vec3 kFlip{-1, 1, 1};
      return Distance(other.position, vertex.position * kFlip) + Distance(other.normal, vertex.normal * kFlip) < 1e-3f;
    }));
  }
}

TEST(ModelTest, TheOutermostPaletteWins) {
  Assets().Provide("test/Bead.yaml", "{palette: {a: 010000, b: a}, parts: [box 1 b]}");
  // Each number is the red byte of the colour that must win. In the second case b still names a,
  // so replacing a recolours the box. In the fourth, a refers to the inner a and is no circle,
  // which leaves 1. A hidden part adds no vertices, and a bare one drops what it inherited.
  const std::pair<std::string, int> cases[] = {
      {"parts: [use test/Bead]", 1},
      {"{extends: test/Bead, palette: {a: 020000}}", 2},
      {"{palette: {a: 020000}, parts: [use test/Bead a=030000]}", 3},
      {"{extends: test/Bead, palette: {a: a glow}}", 1},
      {"{extends: test/Bead, parts: [{Lid hidden: [box 1 040000]}]}", 1},
      {"parts: [{Lid: [use test/Bead]}, {Lid bare: [box 1 050000]}]", 5},
  };
  for (const auto& [yaml, red] : cases) {
    const Mesh mesh = Build(yaml).Still();
    EXPECT_EQ(mesh.vertices.front().color[0], red) << yaml;
    // The first and the last vertex are both checked, so a box left over on either end shows up.
    EXPECT_EQ(mesh.vertices.back().color[0], red) << yaml;
  }
}

TEST(ModelTest, FaultsNameTheirLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"parts: [bocks 1 red]", "not 'bocks'"},
      {"parts: [box 1 2 red]", "expected a number"},
      {"parts: [box 1 red mirorr]", "'mirorr' is neither"},
      {"parts: [box 1 at 0 0 0]", "'at' is neither"},
      {"parts: [box 1 red, cone 0 1 red, ball 1 rde]", "'rde' is neither"},
      {"parts: [rod 1 0 0 0 red]", "expected a number"},
      {"parts: [ball 1 red sides 2]", "from 3 to"},
      {"parts: [Arm mirror]", "must end in R"},
      {"parts: [{A: [C]}, {B: [C]}]", "'C' elsewhere"},
      {"parts: [use test/Model]", "builds on itself"},
      {"extends: test/Model", "builds on itself"},
      {"{palette: {a: b, b: a}, parts: [box 1 a]}", "'a' is neither"},
      {"rig: tripod", "no rig"},
      {"play: {Act: dance}", "no clip"},
      {"{rig: biped, play: {Act: slash send Blow at 9}}", "within its clip"},
      {"clips: {nod: {Head turn: 1 0 0}}", "no node 'Head'"},
      {"{parts: [Head], clips: {nod: {Head turn: .5 1 | .2 0}}}", "must rise"},
  };
  for (const auto& [yaml, message] : cases) {
    EXPECT_THAT([&] { Build("# Line 1.\n" + yaml); },
                testing::ThrowsMessage<ContentError>(
                    testing::AllOf(testing::HasSubstr("test/Model.yaml:2:"), testing::HasSubstr(message))))
        << yaml;
  }
}

TEST(ModelTest, EveryModelLoadsAndIsLightEnoughForACrowd) {
  constexpr std::size_t kMostTriangles = 2000;
  const std::vector<std::string> paths = Assets().List("models");
  // With an empty list the loop would check nothing and the test would still pass.
  ASSERT_FALSE(paths.empty());
  ErrorList errors;
  for (const std::string& path : paths) {
    // Errors are gathered per model, so one that fails to load does not keep the rest from being
    // checked.
    errors.Try([&] { EXPECT_LE(Assets().Get<Model>(path).mesh.TriangleCount(), kMostTriangles) << path; });
  }
  EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

}  // namespace
}  // namespace tt
