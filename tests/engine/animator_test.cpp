/*
 * Puts models on nodes, drives their animators through triggers, booleans and goals, and checks
 * the events that come out and where the bones stand. Events are noted by a behaviour on the same
 * node, so the order and number of blows can be read from a list. Bones are read as nodes or as
 * matrices of the view, and several tests compare a model that is read often with one that is left
 * alone, since reading a pose must not change it.
 */
#include "engine/animator.h"

#include <gmock/gmock.h>

#include "engine/clip_player.h"
#include "engine/describe.h"
#include "engine/model_view.h"
#include "probe.h"

namespace tt {
namespace {

using testing::ElementsAre;

const Name kAct{"Act"};
const Name kShot{"Shot"};
const Name kRun{"Run"};
const Name kAim{"Aim"};

/// Notes the animation events that reach it.
class EventLog final : public Behaviour {
  TT_BEHAVIOUR(EventLog, Behaviour);

 public:
  std::vector<std::string> heard;
  // Makes the shot's own handler switch the node off and on, as a pool would between two lives,
  // while the animator is still sending the event.
  bool pooledByShot = false;

 private:
  void AnimEvent_Act() { heard.emplace_back("act"); }
  void AnimEvent_NetDisappear(int shown) { heard.push_back("net " + std::to_string(shown)); }
  void AnimEvent_Shot() {
    heard.emplace_back("shot");
    if (!pooledByShot) return;
    node().SetActive(false);
    node().SetActive(true);
  }
};

// Binds the handlers to the names that a model's play lines send, such as AnimEvent_Act.
TT_DESCRIBE(EventLog) {
  TT_HANDLER(AnimEvent_Act);
  TT_HANDLER(AnimEvent_Shot);
  TT_HANDLER(AnimEvent_NetDisappear);
}

class AnimatorTest : public ProbeTest {
 protected:
  struct Unit {
    Node& node;
    Animator& animator;
    EventLog& log;
  };

  // The text asks for no Animator: it comes with the model. The references in the result are good
  // for as long as the node lives.
  static Unit Wearing(const std::string& model) {
    Node& node = Make("Unit", "{model: models/" + model + ", behaviours: {EventLog: {}}}");
    return {node, *node.Get<Animator>(), *node.Get<EventLog>()};
  }
  // Rounds to whole steps of the longest length, so times in the tests are exact only to about a
  // step.
  void RunFor(float seconds) { Steps(RoundToInt(seconds / World::kMaxStep)); }
};

// Four orders come within 0.1 s, before the first event is due. None may swallow the events of
// another: both acts are heard, the second after the shot, and the net event arrives with 0 and
// later with 1.
TEST_F(AnimatorTest, EveryStartedClipReachesItsEvents) {
  const Unit unit = Wearing("monsters/NetFighter");
  unit.animator.SetTrigger(kAct);
  RunFor(0.05f);
  unit.animator.SetTrigger(kShot);
  unit.animator.SetBool(kRun, true);
  RunFor(0.05f);
  unit.animator.SetTrigger(kAct);
  unit.animator.SetBool(Name("Down"), true);
  EXPECT_TRUE(unit.log.heard.empty());
  RunFor(3);
  EXPECT_THAT(unit.log.heard, ElementsAre("act", "shot", "net 0", "act", "net 1"));
}

TEST_F(AnimatorTest, ABooleanRepeatsItsClipAndFinishesTheBlowUnderWay) {
  const Unit unit = Wearing("monsters/NetFighter");  // Its thrust lasts 0.6 s and lands at 0.26.
  unit.animator.SetBool(kAct, true);
  // Blows land at 0.26 and 0.86 s. The third clip began at 1.2 s and would land at 1.46 s, so it
  // is under way when the boolean goes off.
  RunFor(1.3f);
  EXPECT_EQ(unit.log.heard.size(), 2u);
  unit.animator.SetBool(kAct, false);
  // A pace of 0 holds the clip where it is. Back at 1, the held blow still lands, and no fourth
  // follows.
  unit.animator.SetPace(kAct, 0);
  RunFor(1);
  EXPECT_EQ(unit.log.heard.size(), 2u);
  unit.animator.SetPace(kAct, 1);
  RunFor(3);
  EXPECT_EQ(unit.log.heard.size(), 3u);
}

TEST_F(AnimatorTest, AClipCanSkipItsWindUp) {
  const Unit unit = Wearing("monsters/Legionary");  // The same thrust, from 0.14.
  unit.animator.SetTrigger(kAct);
  // Starting at 0.14, the clip has only 0.12 s to go to its blow at 0.26, so 0.15 s is enough.
  RunFor(0.15f);
  EXPECT_THAT(unit.log.heard, ElementsAre("act"));
}

TEST_F(AnimatorTest, PoolingResetsItEvenFromAnEvent) {
  const Unit unit = Wearing("monsters/NetFighter");
  // Read before any clip has run, as the pose that a reset must bring back.
  const Vec3 standing = unit.node.Find("HandL")->Position();
  unit.log.pooledByShot = true;
  unit.animator.SetBool(kRun, true);
  unit.animator.SetTrigger(kShot);
  // Stops right after the step in which the shot was heard, so that the checks see the reset
  // itself and not a later return to rest.
  for (int step = 0; step < 60 && unit.log.heard.empty(); ++step) world.Step();
  EXPECT_FALSE(unit.animator.GetBool(kRun));
  EXPECT_EQ(unit.node.Find("HandL")->Position(), standing);
  RunFor(2);
  // Nothing left of the interrupted clip may send events into the new life: the list still holds
  // the one shot.
  EXPECT_THAT(unit.log.heard, ElementsAre("shot"));
}

TEST_F(AnimatorTest, ThePoseIsTheSameWhetherAndWheneverItIsRead) {
  const Unit drawn = Wearing("squad/Surveyor");
  const Unit unseen = Wearing("squad/Surveyor");
  std::vector<Mat4> matrices;
  for (int step = 0; step < 40; ++step) {
    // Only `drawn` is read at every step, and before the step's new orders. `unseen` is read at
    // steps 0, 13, 26 and 39, where both muzzles must agree exactly.
    drawn.node.Get<ModelView>()->BoneMatrices(matrices);
    for (const Unit& unit : {drawn, unseen}) {
      unit.node.Move(0.1f * kRight);
      // Changing the run, the weight of the look and the goal from step to step keeps the blends
      // unfinished, where a skipped or doubled update would show.
      unit.animator.SetBool(kRun, step % 9 < 5);
      unit.animator.LookAt({step, 1, 5}, step % 2 == 0 ? 1 : 0.3f);
      unit.animator.Aim(Hand::Right, {step, 1, 5});
      if (step % 13 == 0) unit.animator.SetTrigger(kShot);
    }
    if (step % 13 == 0) {
      EXPECT_EQ(drawn.node.Find("Muzzle")->Position(), unseen.node.Find("Muzzle")->Position()) << step;
    }
    world.Step();
  }
}

TEST_F(AnimatorTest, AKnockedOutArchaeologistShutsItsEyesOfEveryKind) {
  const std::vector<std::string> kinds = Assets().List("models/squad");
  // Guards the loop: with an empty list it would check nothing and pass.
  ASSERT_EQ(kinds.size(), 6u);
  for (const std::string& kind : kinds) {
    // The list gives names that begin with "models/", which Wearing adds itself.
    const Unit unit = Wearing(kind.substr(std::string("models/").size()));
    const Node* eyes = unit.node.Find("Eyes");
    const Node* lids = unit.node.Find("Lids");
    ASSERT_TRUE(eyes != nullptr && lids != nullptr) << kind;
    // How far the shut lids stand in front of the open eyes, which stand up to 0.06 in front of their node.
    const auto lidsAhead = [&] { return lids->LocalPosition().z - eyes->LocalPosition().z; };
    RunFor(0.5f);
    // The limit of 0.08 is more than the 0.06 by which the eyes stand out, so the lids are clearly
    // behind them here and clearly in front once shut.
    EXPECT_LT(lidsAhead(), -0.08f) << kind;
    unit.animator.SetBool(Name("Down"), true);
    RunFor(1);
    EXPECT_GT(lidsAhead(), 0.08f) << kind;
    unit.animator.SetBool(Name("Down"), false);
    RunFor(1);
    EXPECT_LT(lidsAhead(), -0.08f) << kind;
  }
}

TEST_F(AnimatorTest, AnIdleAnimatorWakesForWhatItIsGivenAndKeepsTimeWhileItRests) {
  // With no idle clip and nothing to follow, it soon rests, even though its flag sways for ever.
  Assets().Provide("models/test/Nodder.yaml", R"(
parts:
  - Body at 0 .5 0:
    - box 1 1 1 red
    - Head at 0 1 0: [box .5 .5 .5 red]
  - Flag at 0 2 0 sway 5 0 0 every 1: [box .1 .5 .3 red]
clips:
  nod: {time: .3, Body turn: .1 0 5 0 | .3 0 0 0, Head turn: .1 20 0 0 | .3 0 0 0}
play:
  Act: nod send AnimEvent_Act at .2
)");
  const Unit nodder = Wearing("test/Nodder");
  RunFor(1);
  // The animator has been at rest for a while. The trigger must wake it and the clip must run from
  // its start, or the event at 0.2 s would be missed.
  nodder.animator.SetTrigger(kAct);
  RunFor(1);
  EXPECT_THAT(nodder.log.heard, ElementsAre("act"));

  const Node& head = *nodder.node.Find("Head");
  const Vec3 goal{5, 1.5f, 0};
  // Makes sure that the head begins well off its goal, so that less than 30 degrees afterwards is
  // the work of LookAt.
  ASSERT_GT(Angle(head.Forward(), Level(goal - head.Position())), 60);
  RunFor(0.5f);  // A read wakes it, for its flag; unread, it rests again.
  for (int step = 0; step < 30; ++step) {
    nodder.animator.LookAt(goal);
    world.Step();
  }
  EXPECT_LT(Angle(head.Forward(), Level(goal - head.Position())), 30);

  // A coin spins for ever. Read at every step or only now and then, it stands the same; switched off and on again,
  // it starts again.
  std::vector<Unit> coins;
  // The first coin is read at every step, the second at every 37th, and the third is switched off
  // from step 90 to step 120.
  for (int i = 0; i < 3; ++i) coins.push_back(Wearing("pickups/RewardGold"));
  const auto turnOf = [&coins](int coin) { return coins[coin].node.Find("Coin")->Rotation(); };
  for (int step = 1; step <= 200; ++step) {
    if (step == 90) coins[2].node.SetActive(false);
    if (step == 120) coins[2].node.SetActive(true);
    world.Step();
    const Quat readEveryStep = turnOf(0);
    if (step % 37 == 0) {
      EXPECT_EQ(turnOf(1), readEveryStep) << step;
    }
  }
  const Quat turned = turnOf(0);
  // The third coin has turned for some 80 steps since it was switched on, the first for 200. Had
  // it gone on from where it stopped, or kept time while off, it would not have started again.
  EXPECT_GT(Angle(turnOf(2), turned), 20);  // It began again at 120.
}

TEST_F(AnimatorTest, AMuzzlePointsAtItsGoalAfterOneStep) {
  const std::tuple<std::string, std::string, Hand> guns[] = {{"Scout", "MuzzleL", Hand::Left},
                                                             {"Scout", "MuzzleR", Hand::Right},
                                                             {"Surveyor", "Muzzle", Hand::Right},
                                                             {"Demolisher", "Muzzle", Hand::Right}};
  for (const auto& [model, muzzleName, hand] : guns) {
    const Unit unit = Wearing("squad/" + model);
    // Away from the origin and turned, so that a mix-up of local and world space would show in the
    // angle.
    unit.node.SetLocalPose({{4, -1, 2}, FromYaw(90)});
    unit.animator.SetBool(kAim, true);
    const Node& muzzle = *unit.node.Find(muzzleName);
    // The goals lie high, low and to both sides, the last barely two units from the unit. The pose
    // is not reset in between, so one step has to bring the muzzle over from the goal before.
    for (const Vec3 goal : {Vec3{18, 0, 2}, Vec3{8, 2, 9}, Vec3{7, -2, -3}, Vec3{6.2f, 0, 2}}) {
      unit.animator.LookAt(goal);
      unit.animator.Reach(hand, goal);
      unit.animator.Aim(hand, goal);
      world.Step();
      EXPECT_LT(Angle(muzzle.Forward(), goal - muzzle.Position()), 0.2f) << model << " " << goal.x;
    }
  }
}

TEST_F(AnimatorTest, ClipsLeaveABoneAloneOnceCodeTurnsIt) {
  const Unit unit = Wearing("monsters/Legionary");
  Node& head = *unit.node.Find("Head");
  const Node& leg = *unit.node.Find("LegR");
  unit.animator.SetBool(kRun, true);
  RunFor(0.2f);
  // From here the head belongs to the code, although the run goes on: the leg must turn by more
  // than 10 degrees while the head keeps exactly its 70.
  head.SetLocalRotation(FromYaw(70));
  const Quat stride = leg.LocalRotation();
  RunFor(0.15f);
  EXPECT_EQ(head.LocalRotation(), FromYaw(70));
  EXPECT_GT(Angle(leg.LocalRotation(), stride), 10);
}

TEST_F(AnimatorTest, TheViewHidesInactiveBonesAndEnlargesOnlyTheLook) {
  const Unit unit = Wearing("monsters/NetFighter");
  auto& view = *unit.node.Get<ModelView>();
  unit.node.SetPosition({6, 1, 0});
  std::vector<Mat4> plain;
  std::vector<Mat4> boss;
  view.BoneMatrices(plain);
  view._lookScale = 2;
  unit.node.Find("HandL")->SetActive(false);
  view.BoneMatrices(boss);
  EXPECT_EQ(std::ranges::count(plain, Mat4{0}), 0);
  // An inactive bone gets a matrix of zeros, which shrinks its part to nothing, and so do the
  // bones below it.
  EXPECT_EQ(std::ranges::count(boss, Mat4{0}), 2);  // The hand, and the net in it.
  // The fourth column is the place of the bone. It stands 0.5 above the node at y = 1, so at
  // double size it is drawn at 1 + 2 * 0.5 = 2, while the node that the game sees stays at 1.5.
  EXPECT_EQ(Vec3(boss[1][3]), Vec3(6, 2, 0));
  EXPECT_EQ(unit.node.Find("Hips")->Position(), Vec3(6, 1.5f, 0));
}

TEST_F(AnimatorTest, TheClipPlayerShowsAndMovesItsNodesOnlyWhileItPlays) {
  Node& bar = Make("Bar", R"(
behaviours: {ClipPlayer: {clip: {time: 1, Spark scale: .5 3}, shown: Spark}}
children: {Spark: {scale: 2}}
)");
  const Node& spark = *bar.Find("Spark");
  // What is listed as shown is hidden from the start, not just after the first play.
  EXPECT_FALSE(spark.Active());
  bar.Send(Name("Play"));
  RunFor(0.5f);
  EXPECT_TRUE(spark.Active());
  // The clip's scale multiplies the node's own: 3 at 0.5 s times 2 gives 6. At 1.1 s the clip of
  // one second is over, and the node is hidden with its 2 restored.
  EXPECT_NEAR(spark.LocalScale().x, 6, 0.05f);
  RunFor(0.6f);
  EXPECT_FALSE(spark.Active());
  EXPECT_EQ(spark.LocalScale(), Vec3(2));
}

}  // namespace
}  // namespace tt
