/*
 * Takes instances from the object pool, gives them back and takes them again, and checks who gets
 * which instance and what it is told. Witness records its callbacks as text, so one string shows
 * the whole history of an instance over several lives. The later tests run pooled effects, which
 * end by themselves, and check that nothing of one life, such as a timer or a target, leaks into
 * the next.
 */
#include "core/object_pool.h"

#include "core/pooled_effects.h"
#include "engine/describe.h"
#include "engine/log.h"
#include "engine/view.h"
#include "support/game_test.h"

namespace tt {
namespace {

/// Writes down what it hears, and asks for its own return once more, as units do.
class Witness final : public ReusableObject {
  TT_BEHAVIOUR(Witness, ReusableObject);

 public:
  std::string heard;
  Vec3 spawnedAt{0};
  // Lets an asset name a pool in a field, so that a wrong name can be tested at load.
  Pooled _spark;

  void OnCreate() override { heard += "create "; }
  void OnSpawn() override {
    heard += "spawn ";
    spawnedAt = node().Position();
  }
  void OnUnspawn() override {
    heard += "unspawn ";
    // The pool must already count the node as returned when it calls this, or the two would call
    // each other without end.
    ObjectPool::Unspawn(node());
  }
};
TT_DESCRIBE(Witness) { TT_FIELD(_spark); }

class Pool : public GameTest {
 protected:
  // Provides the asset under the same name at each call and spawns from it. The instance outlives
  // the provided asset, which ends with this function.
  static Node& Effect(const std::string& behaviours, const std::string& children = "") {
    const ProvidedAsset effect("Prefabs/Pool/TestEffect.yaml",
                               "{behaviours: {" + behaviours + "}, children: {" + children + "}}");
    return *Pooled("TestEffect").Spawn();
  }

  // Stands before _witness because members are set up in the order of declaration, and the name
  // should have its asset first.
  const ProvidedAsset _file{"Prefabs/Pool/Witness.yaml", "behaviours: {Witness: {}}"};
  const Pooled _witness{"Witness"};
};

TEST_F(Pool, ReusesTheFirstIdleInstanceAndPlacesItBeforeItHears) {
  Node* first = _witness.Spawn();
  Node* second = _witness.Spawn();
  ASSERT_NE(first, second);
  ObjectPool::Unspawn(second);
  ObjectPool::Unspawn(first);
  // The second return of the same node must go unheard: the history below holds a single "unspawn"
  // between the two spawns.
  ObjectPool::Unspawn(first);

  Node& parent = Make("position: [5, 0, 0]");
  Witness* again = _witness.Spawn<Witness>(&parent, {1, 2, 3}, FromYaw(90));
  EXPECT_EQ(&again->node(), first);
  EXPECT_EQ(again->heard, "create spawn unspawn spawn ");
  // The place is in world space, unmoved by the parent at x = 5, and it is set before OnSpawn
  // reads it.
  EXPECT_EQ(again->spawnedAt, Vec3(1, 2, 3));
  EXPECT_EQ(first->Forward(), kRight);

  parent.SetActive(false);
  EXPECT_EQ(_witness.Spawn(), second) << "the first is hidden, but in use";
  ObjectPool::UnspawnAll();
  ObjectPool::UnspawnAll();
  EXPECT_EQ(again->heard, "create spawn unspawn spawn unspawn ");
  // ActiveSelf looks at the node's own switch; under the switched-off parent, Active could be
  // false without any return.
  EXPECT_FALSE(first->ActiveSelf() || second->ActiveSelf());
}

TEST_F(Pool, AnInstanceSwitchedOffByHandIsIdleWhereverItIs) {
  std::vector<Node*> made;
  for (int i = 0; i < 150; ++i) made.push_back(_witness.Spawn());
  Node& hidden = Make("active: false");
  // Idle means switched off itself, even under a hidden parent and far down a pool of 150.
  made[140]->SetParent(&hidden);
  made[140]->SetActive(false);
  EXPECT_EQ(_witness.Spawn(), made[140]);

  made[100]->SetActive(false);
  made[70]->SetActive(false);
  // On again, so it is in use and must be passed over: only 3 and 100 are left to hand out.
  made[70]->SetActive(true);
  made[3]->SetActive(false);
  ObjectPool::Unspawn(made[3]);  // Already off: it hears nothing.
  for (const int expected : {3, 100}) EXPECT_EQ(_witness.Spawn(), made[expected]);
  EXPECT_EQ(made[3]->Get<Witness>()->heard, "create spawn spawn ");
  EXPECT_EQ(std::ranges::count(made, _witness.Spawn()), 0) << "none is idle, so it makes another";
}

// Null nodes, an empty name and an unknown one are passed over without a word in the log. A node
// that the pool did not make stays active and costs one line. An unknown name in a field already
// stops the load.
TEST_F(Pool, LeavesAloneWhatIsNotItsOwn) {
  const LogCapture log;
  ObjectPool::Unspawn(nullptr);
  ObjectPool::DelayUnspawn(nullptr, 0);
  RunFor(0.1f);
  EXPECT_EQ(Pooled().Spawn(nullptr, kZero), nullptr);
  EXPECT_EQ(ObjectPool::Spawn("Nothing", "Env/"), nullptr);
  EXPECT_TRUE(log.Lines().empty());

  Node& stranger = Make("behaviours: {Witness: {_spark: Witness}}");
  ObjectPool::Unspawn(stranger);
  EXPECT_TRUE(stranger.Active());
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_THROW(Make("behaviours: {Witness: {_spark: Nothing}}"), ContentError);
}

TEST_F(Pool, ADelayedReturnNeverTakesTheNextLife) {
  Node* kept = _witness.Spawn();
  Node* reused = _witness.Spawn();
  ObjectPool::DelayUnspawn(kept, 1);
  ObjectPool::DelayUnspawn(reused, 1);
  // This ends the life for which the delay was asked. At 1.1 s only `kept` may be gone, though
  // both delays were due at 1 s.
  ObjectPool::Unspawn(reused);
  ASSERT_EQ(_witness.Spawn(), reused);
  RunFor(0.9f);
  EXPECT_TRUE(kept->Active());
  RunFor(0.2f);
  EXPECT_FALSE(kept->Active());
  EXPECT_TRUE(reused->Active());
}

// The stopped second must not count. The volume ends between 0.35 and 0.75 s and the blast between
// 0.75 and 0.85 s, in the second life just as in the first.
TEST_F(Pool, ABlastCountsGameTimeInEachLife) {
  for (int life = 0; life < 2; ++life) {
    Node& blast = Effect("DelayedUnspawnShotGun: {BulletCollision: Volume}", "Volume: {}");
    TheWorld().SetTimeScale(0);
    RunFor(1);
    TheWorld().SetTimeScale(1);
    RunFor(0.35f);
    EXPECT_TRUE(blast.Find("Volume")->Active());
    RunFor(0.4f);
    EXPECT_FALSE(blast.Find("Volume")->Active());
    EXPECT_TRUE(blast.Active());
    RunFor(0.1f);
    EXPECT_FALSE(blast.Active());
  }
}

TEST_F(Pool, AFollowerEndsWithItsTargetsLifeAndWaitsToBeStarted) {
  Node* target = _witness.Spawn(nullptr, {4, 1, 2});
  Node& glow = Effect("FollowEffect: {}");
  glow.Get<FollowEffect>()->EffectStart(target);
  RunFor(0.1f);
  EXPECT_EQ(glow.Position(), target->Position());
  ObjectPool::Unspawn(target);
  // The target's node is in use again before the follower's next step, so finding it active is not
  // enough to go on following.
  _witness.Spawn();
  TheWorld().Step();
  EXPECT_FALSE(glow.Active());

  // The same instance comes back, and without EffectStart it must neither follow the old target
  // nor end.
  ASSERT_EQ(&Effect("FollowEffect: {}"), &glow);
  RunFor(3);
  EXPECT_TRUE(glow.Active());
}

// The second shot starts at 0.15 s and is still live at 0.3 s, although a shot is gone 0.25 s
// after its start: the time began anew.
TEST_F(Pool, ATracerStartsOverWithEachShot) {
  Node& tracer = Effect("Line: {}, ShotLine: {_laserShotLine: Line}");
  for (const Vec3 end : {kRight, kUp}) {
    tracer.Get<ShotLine>()->ShotStart(kZero, end);
    RunFor(0.15f);
    EXPECT_TRUE(tracer.Get<Line>()->Live());
    EXPECT_EQ(tracer.Get<Line>()->Points().back(), end);
  }
  RunFor(0.1f);
  EXPECT_FALSE(tracer.Active() || tracer.Get<Line>()->Enabled());
}

}  // namespace
}  // namespace tt
