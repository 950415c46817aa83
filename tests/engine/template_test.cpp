/*
 * Loads YAML templates and checks both what they build and what they report. One test extends a
 * base template, instantiates the result twice and inspects the second copy. The other runs faulty
 * texts through ErrorOf, which provides the text as an asset under one fixed name, loads it inside
 * an ErrorList and returns the collected lines as one string to search.
 */
#include <gmock/gmock.h>

#include "probe.h"

namespace tt {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Templates = ProbeTest;

TEST_F(Templates, ExtendingKeepsWhatIsNotChangedAndEachCopyHasItsOwnReferences) {
  Load("base", R"(
tag: Enemy
behaviours:
  Probe: {_number: 3, _other: Muzzle}
  Probe#spare:
children:
  Head: {children: {Muzzle: {position: [0, 0, 1], behaviours: {Probe: {_number: 9}}}}})");
  const Template& gun = Load("gun", R"(
extends: test/base
behaviours:
  Probe: {_friends: [Head/Muzzle, "Left:Probe"], _call: Muzzle.Ping(4)}
  Probe#spare: remove
children:
  Head/Muzzle: {scale: 2}
  Left: {extends: test/base})");
  // This copy goes unused: a reference wrongly shared between copies would point into it and fail
  // the comparisons with `copy.Find` below.
  gun.Instantiate();
  Node& copy = gun.Instantiate();

  ASSERT_EQ(copy.GetAll<Probe>().size(), 1u);
  const Probe& probe = *copy.Get<Probe>();
  EXPECT_EQ(copy.Tag(), Name("Enemy"));
  EXPECT_EQ(probe._number, 3);
  EXPECT_EQ(probe._other, copy.Find("Head/Muzzle"));
  // The position comes from the base and the scale from the extending template, so both must have
  // merged into one Muzzle.
  EXPECT_EQ(probe._other->LocalPosition(), kForward);
  EXPECT_EQ(probe._other->LocalScale(), Vec3(2));
  EXPECT_EQ(probe._friends.at(0)->_number, 9);
  // Left is a nested copy of the base, so its `_other: Muzzle` must resolve inside Left.
  EXPECT_EQ(probe._friends.at(1)->_other, copy.Find("Left/Muzzle"));
  Heard();
  // The 4 written in the template wins over the 1 passed here.
  probe._call.Invoke(1);
  EXPECT_THAT(Heard(), ElementsAre("Muzzle.ping 4"));
}

std::string ErrorOf(const std::string& text) {
  Assets().Provide("test/bad.yaml", text);
  ErrorList errors;
  errors.Try([] { Assets().Get<Template>("test/bad"); });
  return ::testing::PrintToString(errors.Lines());
}

TEST_F(Templates, EveryFaultNamesItsFileAndLine) {
  // Makes the ring for the case "extends: test/back": bad extends back and back extends bad, so
  // the fault is found in back.yaml.
  Assets().Provide("test/back.yaml", "extends: test/bad");
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"tag: A\nposition: [1, 2\n", "assets/test/bad.yaml:3: "},
      {"tag: A\ncolour: red", "bad.yaml:2: unknown key 'colour'"},
      {"tag: A\ntag: B", "bad.yaml:2: 'tag' is given twice"},
      {"behaviours:\n  Nothing:\n    _x: 1", "bad.yaml:2: unknown class 'Nothing'"},
      {"behaviours:\n  Probe:\n    _size: 1", "bad.yaml:3: Probe has no field '_size'"},
      {"behaviours:\n  Probe:\n    _number: 1.5", "bad.yaml:3: '1.5' is not a whole number"},
      {"behaviours:\n  Probe: {_other: Head}", "bad.yaml:2: 'Head' names no node"},
      {"children: {Head: }\nbehaviours:\n  Probe: {_friends: [Head]}", "bad.yaml:3: 'Head' names no Probe"},
      {"behaviours:\n  Probe: {_call: Probe.Pong}", "bad.yaml:2: 'Probe' names no behaviour with the handler Pong"},
      {"extends: test/none", "bad.yaml:1: there is no template 'test/none'"},
      {"extends: test/back", "back.yaml:1: extending 'test/bad' makes a loop"},
      {"children:\n  inner: {extends: test/bad}", "bad.yaml:2: extending 'test/bad' makes a loop"},
      {"children: &all\n  inner: {children: *all}", "bad.yaml:2: a value cannot contain itself"},
      {"[1, 2]", "bad.yaml:1: expected keys"},
  };
  for (const auto& [text, error] : cases) EXPECT_THAT(ErrorOf(text), HasSubstr(error)) << text;

  // Reading goes on after a fault, so two mistakes in one text are reported together.
  EXPECT_THAT(ErrorOf("layer: Sky\nbehaviours:\n  Probe: {_size: 1}"), AllOf(HasSubstr("'Sky'"), HasSubstr("'_size'")));
}

}  // namespace
}  // namespace tt
