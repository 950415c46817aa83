/*
 * Checks the life of nodes and behaviours: creation, activation, pooling, destruction, scene
 * changes, poses and events. Most tests make nodes from text, act on them and compare the probes'
 * log with an exact list, so the order of hooks is the thing tested. Heard empties the log as it
 * reads it, so a call whose result is dropped clears away the setup. Destroying a node takes
 * effect late in the next step or the current one, which is why many tests step before they look.
 */
#include <gmock/gmock.h>

#include "engine/countdown.h"
#include "engine/describe.h"
#include "probe.h"

namespace tt {

// The first to be created claims the instance; a second in the same scene is removed.
class Lonely final : public Behaviour, public SceneSingleton<Lonely> {
  TT_BEHAVIOUR(Lonely, Behaviour);
  void OnCreate() override { ClaimInstance(); }
};
TT_DESCRIBE(Lonely) {}

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Scene = ProbeTest;

const Name kPing{"Ping"};

TEST_F(Scene, CreationFollowsTheFileAndWaitsForTheFirstActivation) {
  Node& a = Make("a", R"(
behaviours: {Probe: {_other: late}}
children:
  b: {behaviours: {Probe: }}
  late: {active: false, behaviours: {Probe: }})");
  // References are filled in before any create hook runs, even to a node further down the file.
  // All creates come before the first enable, and the inactive child gets neither yet.
  EXPECT_THAT(Heard(), ElementsAre("a.create with late", "b.create", "a.enable", "b.enable"));

  Node& late = *a.Find("late");
  late.SetActive(true);
  late.SetActive(false);
  late.SetActive(true);
  EXPECT_THAT(Heard(), ElementsAre("late.create", "late.enable", "late.disable", "late.enable"));
}

TEST_F(Scene, StartComesOnceAfterTheSpawnerAndWaitsWhileInactive) {
  Node& a = Make("a");
  a.SetActive(false);
  Heard();
  Steps(2);
  // A node switched off before its first step gets no start until it is active again.
  EXPECT_THAT(Heard(), IsEmpty());

  a.SetActive(true);
  a.Send(kPing, 1);
  Steps(1);
  a.SetActive(false);
  a.SetActive(true);
  Steps(1);
  // Messages arrive even before the start. The start comes once, right before the first update,
  // and switching off and on does not repeat it.
  EXPECT_THAT(Heard(), ElementsAre("a.enable", "a.ping 1", "a.start", "a.update", "a.disable", "a.enable", "a.update"));
}

TEST_F(Scene, AHiddenParentStopsAllButThePoolsMessages) {
  Node& panel = Make("panel", "{}");
  Node& bar = Make("bar");
  bar.SetParent(&panel);
  const NodeRef held = &bar;
  Heard();

  panel.SetActive(false);
  bar.Send(kPing, 1);
  bar.SendEvenIfHidden(kPing, 2);
  Steps(1);
  EXPECT_THAT(Heard(), ElementsAre("bar.disable", "bar.ping 2"));
  EXPECT_TRUE(bar.ActiveSelf());
  // Being hidden by a parent does not end the node's life, so the reference still holds, unlike
  // one to a node that was itself switched off.
  EXPECT_TRUE(held);

  bar.SetParent(nullptr);
  EXPECT_THAT(Heard(), ElementsAre("bar.enable"));
}

TEST_F(Scene, AMessageStopsWhenItsNodeIsPooledEvenIfItIsReusedAtOnce) {
  for (const bool reused : {false, true}) {
    // Both probes could take the message. The first pools the node as it receives it, so the
    // second must not hear it, even when the node is active again by then.
    Node& a = Make("a", "behaviours: {Probe: , Probe#second: }");
    a.Get<Probe>()->during = [&a, reused](const std::string& hook) {
      if (hook != "ping 7") return;
      a.SetActive(false);
      a.SetActive(reused);
    };
    Heard();
    a.Send(kPing, 7);
    EXPECT_EQ(std::ranges::count(Heard(), "a.ping 7"), 1);
  }
}

TEST_F(Scene, NodesMayComeAndGoDuringAWalk) {
  Node& a = Make("a");
  Node& b = Make("b");
  Make("c");
  Steps(1);
  a.Get<Probe>()->during = [&](const std::string& hook) {
    // True once only, since the next line switches b off; without it each update would make
    // another d.
    if (hook != "update" || !b.Active()) return;
    b.SetActive(false);
    // Enough new nodes to make a growing list move its storage while the walk is under way.
    for (int i = 0; i < 50; ++i) Make("filler", "{}");
    Make("d");
    a.Destroy();
  };
  Heard();
  Steps(2);
  // In the first step b is skipped, and d starts but is not updated until the second. The
  // destroyed node gets its last hooks at the end of the step.
  EXPECT_THAT(Heard(), ElementsAre("a.update", "b.disable", "d.create", "d.enable", "c.update", "d.start", "a.disable",
                                   "a.destroy", "c.update", "d.update"));
}

TEST_F(Scene, ARestingBehaviourKeepsItsPlaceInTheWalkUntilItIsNextLive) {
  Node& a = Make("a");
  Node& b = Make("b");
  Make("c");
  std::vector<Node*> fillers;
  for (int i = 0; i < 8; ++i) fillers.push_back(&Make("filler", "{}"));
  Probe& resting = *b.Get<Probe>();
  Steps(1);
  resting.Rest(Phase::Update);
  for (Node* filler : fillers) filler->Destroy();  // The walk closes its gaps, and moves the places.
  Heard();
  Steps(1);
  EXPECT_THAT(Heard(), ElementsAre("a.update", "c.update"));

  a.Get<Probe>()->during = [&resting](const std::string& hook) {
    if (hook == "update") resting.Wake(Phase::Update);
  };
  Steps(1);
  // Woken by a, which comes earlier in the walk, the probe is updated in the same step and between
  // its old neighbours.
  EXPECT_THAT(Heard(), ElementsAre("a.update", "b.update", "c.update"));

  a.Get<Probe>()->during = nullptr;
  resting.Rest(Phase::Update);
  b.SetActive(false);
  b.SetActive(true);
  Steps(1);
  // Switching the node off and on ends the rest, and the probe rejoins at the end of the walk,
  // behind c.
  EXPECT_THAT(Heard(), ElementsAre("b.disable", "b.enable", "a.update", "c.update", "b.update"));
}

TEST_F(Scene, AnAlarmRingsAsACountdownRunsOutAndTheOwnerRestsTillThen) {
  Probe& owner = *Make("a").Get<Probe>();
  Steps(1);
  Alarm alarm;
  Countdown countdown;
  alarm.Start(owner, 0.5f);
  countdown.Start(0.5f);
  Heard();
  bool ranOut = false;
  for (int step = 0; step < 200 && !ranOut; ++step) {
    // Uneven speeds make sure that the alarm follows scaled time: it must ring in the very step in
    // which the countdown runs out, here after about 26.
    world.SetTimeScale(step % 3 == 0 ? 0.37f : 1.6f);
    world.Step();
    ranOut = countdown.Tick();
    EXPECT_EQ(alarm.Rang(), ranOut) << step;
  }
  EXPECT_TRUE(ranOut);
  // One update in all those steps: the owner rests until the alarm rings.
  EXPECT_THAT(Heard(), ElementsAre("a.update"));

  alarm.Start(owner, 9);
  Steps(2);
  alarm.Stop();
  Steps(1);
  // Stopping the alarm wakes the owner, so the one update belongs to the last step and the two
  // before it had none.
  EXPECT_THAT(Heard(), ElementsAre("a.update"));
  EXPECT_FALSE(alarm.Rang());
}

TEST_F(Scene, AReferenceTellsOneLifeFromTheNext) {
  Node& unit = Make("unit", "children: {leg: }");
  const NodeRef body = &unit;
  const NodeRef leg = unit.Find("leg");
  unit.SetActive(false);
  // While the unit is pooled, even a fresh reference to its child is empty.
  EXPECT_FALSE(NodeRef(unit.Find("leg")));
  unit.SetActive(true);
  // References from before the pooling stay empty for good, though they point at the same node in
  // the same place.
  EXPECT_FALSE(body);
  EXPECT_FALSE(leg);

  const NodeRef again = &unit;
  EXPECT_EQ(again.Get(), &unit);
  unit.Destroy();
  Steps(1);
  EXPECT_FALSE(again);
}

TEST_F(Scene, AChangeOfSceneKeepsOnlyWhatOutlivesItAndFreesItsSingletons) {
  Assets().Provide("scenes/One.yaml",
                   "children: {keep: , go: {behaviours: {Lonely: }}, twin: {behaviours: {Lonely: }}}");
  Assets().Provide("scenes/Two.yaml", "children: {next: {behaviours: {Lonely: }}}");
  world.LoadScene("One");
  world.Root().Find("keep")->OutliveScene();
  Steps(1);
  // The twin came second, found the instance claimed and was gone after a step.
  EXPECT_EQ(world.Root().Find("twin"), nullptr);
  EXPECT_EQ(&Lonely::_Instance->node(), world.Root().Find("go"));

  world.LoadScene("Two");
  EXPECT_NE(world.Root().Find("keep"), nullptr);
  EXPECT_EQ(world.Root().Find("go"), nullptr);
  // The old scene must have given up the instance before the new one was created, or the newcomer
  // would be removed as a second.
  EXPECT_EQ(&Lonely::_Instance->node(), world.Root().Find("next"));
}

// Asks for another scene from inside its own creation, while the scene that holds it is still
// being built.
class Doorway final : public Behaviour {
  TT_BEHAVIOUR(Doorway, Behaviour);
  void OnCreate() override { TheWorld().LoadScene("Beyond"); }
};
TT_DESCRIBE(Doorway) {}

TEST_F(Scene, ASceneThatAsksForAnotherAsItIsMadeIsMadeWholeFirst) {
  Assets().Provide("scenes/Hall.yaml", "children: {door: {behaviours: {Doorway: }}, last: {behaviours: {Probe: }}}");
  Assets().Provide("scenes/Beyond.yaml", "{}");
  world.LoadScene("Hall");
  EXPECT_EQ(world.SceneName(), "Beyond");
  // The node after the door is still created and enabled, and then taken down in the usual order,
  // before LoadScene returns.
  EXPECT_THAT(Heard(), ElementsAre("last.create", "last.enable", "last.disable", "last.destroy"));
}

TEST_F(Scene, WorldPosesReadBackAndSurviveANewParent) {
  Node& parent = Make("parent", "{position: [3.3, 1, -7], rotation: [20, 37, 5], scale: 0.7}");
  Node& child = Make("child", "children: {tip: {position: [0, 0, 2]}}");
  child.SetPosition({16, -1, 14});
  child.Face(kRight);
  child.SetParent(&parent);
  // Compared exactly: the pose must not pick up rounding from the parent's turn and its scale of
  // 0.7.
  EXPECT_EQ(child.Position(), Vec3(16, -1, 14));
  EXPECT_EQ(child.Forward(), kRight);
  // The tip lies 2 ahead of a child that faces right, so at x 18; the new parent's scale must not
  // shrink it to 1.4.
  EXPECT_LT(Distance(child.Find("tip")->Position(), {18, -1, 14}), 1e-4f);

  child.SetPosition({0.1f, 0.2f, 0.3f});
  EXPECT_EQ(child.Position(), Vec3(0.1f, 0.2f, 0.3f));
  parent.Move(kUp);
  EXPECT_LT(Distance(child.Find("tip")->Position(), {2.1f, 1.2f, 0.3f}), 1e-4f);
}

// A move skips the children when none has been read since the last, so every way of reading one must be noticed.
TEST_F(Scene, AMoveReachesEveryDescendantHoweverItWasLastRead) {
  Node& root = Make("root", "children: {arm: {position: [1, 0, 0], children: {hand: {position: [0, 0, 1]}}}, leg: {}}");
  Node& arm = *root.Find("arm");
  Node& hand = *root.Find("hand");
  Node& leg = *root.Find("leg");
  root.Move(kUp);
  EXPECT_EQ(leg.Position(), kUp);  // Only a sibling is read.
  root.Move(kUp);
  // The arm was not read itself, but working out the hand's place passes through it, so the next
  // move must reach both.
  EXPECT_EQ(hand.Position(), Vec3(1, 2, 1));  // Only a grandchild is read.
  root.Move(kUp);
  EXPECT_EQ(arm.Position(), Vec3(1, 3, 0));
  EXPECT_EQ(hand.Position(), Vec3(1, 3, 1));

  Node& stray = Make("stray", "{position: [5, 0, 0]}");
  EXPECT_EQ(stray.Position(), Vec3(5, 0, 0));
  root.Move(kUp);  // Every child of the root is stale now; the newcomer is not.
  // The newcomer keeps its place in the world and was read before it joined, so the next move may
  // not skip the children.
  stray.SetParent(&root);
  root.Move(kUp);
  EXPECT_EQ(stray.Position(), Vec3(5, 1, 0));
  EXPECT_EQ(leg.Position(), 5.f * kUp);
}

TEST_F(Scene, AFrameIsCutIntoStepsAndTimeIsScaled) {
  world.Advance(1.f / 30);
  EXPECT_EQ(world.StepCount(), 2u);
  world.Advance(10);
  // A frame of 10 seconds is cut to 0.25, which is 15 steps of 1/60 on top of the first 2.
  EXPECT_EQ(world.StepCount(), 17u);
  EXPECT_NEAR(world.Time(), 1.0 / 30 + 0.25, 1e-5);

  world.SetTimeScale(0.1f);
  EXPECT_EQ(world.TimeScale(), 0.1f);
  world.SetTimeScale(0);
  Make("a");
  Heard();
  Steps(1);
  // Steps run on at a time scale of 0; it is the time they pass that is zero.
  EXPECT_THAT(Heard(), ElementsAre("a.start", "a.update"));
  EXPECT_EQ(DeltaTime(), 0);
}

TEST(Events, CallASnapshotInOrderAndEndWithEitherSide) {
  Event<int> event;
  std::vector<std::string> calls;
  Listener first;
  Listener late;
  auto doomed = std::make_unique<Listener>();
  event.Subscribe(&first, [&](int depth) {
    calls.push_back("first " + std::to_string(depth));
    // Ends the nested call here, or each raise would set off another.
    if (depth > 0) return;
    doomed.reset();
    event.Subscribe(&late, [&](int inner) { calls.push_back("late " + std::to_string(inner)); });
    event.Raise(1);
  });
  event.Subscribe(doomed.get(), [&](int) { calls.emplace_back("doomed"); });
  event.Raise(0);
  // The inner raise reaches the late listener, which had joined by then; the outer one does not,
  // as its list was taken before. The doomed listener was in that list but is destroyed before its
  // turn.
  EXPECT_THAT(calls, ElementsAre("first 0", "first 1", "late 1"));

  calls.clear();
  first.StopListening();
  // The event dies at once while the listener is subscribed to it, which must leave the listener's
  // other subscription intact.
  Event<>().Subscribe(&late, [] {});
  event.Raise(2);
  EXPECT_THAT(calls, ElementsAre("late 2"));
}

}  // namespace
}  // namespace tt
