/*
 * Pins down when the scene calls a component and when a destroyed node really goes. Recorder
 * components write their callbacks into a journal, the tests advance a manual loop frame by frame,
 * and the journal is compared entry by entry, so an extra call fails as surely as a missing one.
 * Awake, OnEnable and OnDisable come at once from the call that causes them, Start and the updates
 * come with frames, and destruction is collected until the end of a frame or an explicit flush.
 * Cancellation tokens tied to nodes show the same moment to waiting coroutines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Awaitables.h"
#include "support/ManualLoop.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Writes each callback into a shared journal as "<tag>:<Callback>".
class Recorder : public Component {
 public:
  // The journal is borrowed and written to as late as OnDestroy, so it has to outlive the node
  // that holds this component.
  Recorder(Journal* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update(const FrameInfo&) override {
    // Updates are counted every time but journalled on request, so the tests about the other
    // callbacks can compare short journals however many frames they run.
    ++updates;
    if (logUpdates) Note("Update");
  }
  void LateUpdate(const FrameInfo&) override {
    if (logUpdates) Note("LateUpdate");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  int updates = 0;
  bool logUpdates = false;

 private:
  void Note(const char* what) { journal_->push_back(tag_ + ":" + what); }
  Journal* journal_;
  std::string tag_;
};

// Adds a Recorder to another node from inside its own Update.
class Spawner : public Component {
 public:
  // Both pointers are borrowed. The target has to stay alive until the first Update has run.
  Spawner(Node* target, Journal* journal) : target_(target), journal_(journal) {}
  void Update(const FrameInfo&) override {
    // The guard makes this happen once; otherwise every frame would add another Recorder.
    if (!spawned) spawned = target_->AddComponent<Recorder>(journal_, "late");
  }
  Recorder* spawned = nullptr;

 private:
  Node* target_;
  Journal* journal_;
};

// Members are destroyed in reverse order: first the scene, then the loop whose scheduler it uses,
// then the journal.
struct SceneFixture : ::testing::Test {
  Journal journal;  // outlives the scene, whose teardown still writes to it
  testing_support::ManualLoop loop;
  Scene scene{loop.scheduler};
};

}  // namespace

using Lifecycle = SceneFixture;

TEST_F(Lifecycle, CallbacksRunInOrderAcrossAFullLife) {
  Node* node = scene.Root()->AddChild("n");
  auto* recorder = node->AddComponent<Recorder>(&journal, "a");
  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable"})) << "Awake and OnEnable run inside AddComponent";

  recorder->logUpdates = true;
  loop.scheduler.AdvanceFrames(2);
  // Start runs once, just before the first Update, and the second frame has no trace of it.
  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate",
                              "a:Update", "a:LateUpdate"}));

  journal.clear();
  node->Destroy();
  EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
  loop.scheduler.AdvanceFrames(1);
  // Destroying a node doesn't cut its frame short: Update and LateUpdate still come before the
  // teardown.
  EXPECT_EQ(journal, (Journal{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

// Awake depends on the component being added, not on the node being active. OnEnable needs the
// node and all its ancestors active, which is why the child's own flag is true here and it still
// gets nothing.
TEST_F(Lifecycle, InactiveNodeGetsAwakeButNoEnableOrUpdateUntilActivated) {
  Node* parent = scene.Root()->AddChild("parent");
  parent->SetActive(false);
  Node* child = parent->AddChild("child");
  auto* recorder = child->AddComponent<Recorder>(&journal, "c");
  loop.scheduler.AdvanceFrames(3);
  EXPECT_EQ(journal, (Journal{"c:Awake"}));
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_FALSE(recorder->IsActiveAndEnabled());
  EXPECT_EQ(recorder->updates, 0);

  parent->SetActive(true);
  // Enabling happens inside SetActive; Start waits for the next frame and is followed by the first
  // Update there.
  EXPECT_EQ(journal.back(), "c:OnEnable");
  loop.scheduler.AdvanceFrames(1);
  EXPECT_EQ(journal, (Journal{"c:Awake", "c:OnEnable", "c:Start"}));
  EXPECT_EQ(recorder->updates, 1);
}

// What counts is the state combined over the ancestors. b goes inactive with its own flag, and the
// next two calls leave that result unchanged, so a single OnDisable is written. It returns once
// both flags are true.
TEST_F(Lifecycle, ActiveFlagsTogglesReachComponentsOnlyOnRealChanges) {
  Node* a = scene.Root()->AddChild("a");
  Node* b = a->AddChild("b");
  b->AddComponent<Recorder>(&journal, "b");
  journal.clear();

  b->SetActive(false);
  a->SetActive(false);  // b is already inactive in hierarchy: nothing new
  b->SetActive(true);   // still under an inactive parent
  EXPECT_EQ(journal, (Journal{"b:OnDisable"}));
  a->SetActive(true);
  EXPECT_EQ(journal, (Journal{"b:OnDisable", "b:OnEnable"}));
  a->SetActive(true);
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(Lifecycle, DisabledComponentSkipsUpdatesAndStartWaitsForEnable) {
  Node* node = scene.Root()->AddChild("n");
  auto* recorder = node->AddComponent<Recorder>(&journal, "r");
  // Disabled before its first frame, the component has not had its Start yet. That call is kept
  // back until a frame finds it enabled, while OnEnable runs a second time.
  recorder->SetEnabled(false);
  loop.scheduler.AdvanceFrames(2);
  EXPECT_EQ(journal, (Journal{"r:Awake", "r:OnEnable", "r:OnDisable"}));
  EXPECT_EQ(recorder->updates, 0);
  recorder->SetEnabled(true);
  loop.scheduler.AdvanceFrames(1);
  EXPECT_EQ(journal, (Journal{"r:Awake", "r:OnEnable", "r:OnDisable", "r:OnEnable", "r:Start"}));
  EXPECT_EQ(recorder->updates, 1);
}

// The new component is awake and enabled within the same Update that adds it, but the frame in
// progress leaves it out. Code that adds components can't count on their Start having run before
// the next frame.
TEST_F(Lifecycle, ComponentAddedDuringAnUpdateStartsNextFrame) {
  Node* target = scene.Root()->AddChild("target");
  auto* spawner = scene.Root()->AddChild("spawner")->AddComponent<Spawner>(target, &journal);
  loop.scheduler.AdvanceFrames(1);
  ASSERT_NE(spawner->spawned, nullptr);
  EXPECT_EQ(journal, (Journal{"late:Awake", "late:OnEnable"}));
  EXPECT_EQ(spawner->spawned->updates, 0);
  loop.scheduler.AdvanceFrames(1);
  EXPECT_EQ(journal.back(), "late:Start");
  EXPECT_EQ(spawner->spawned->updates, 1);
}

// Moving a node has the same effect as switching it off or on when the new parent's state differs,
// and it takes effect inside SetParent.
TEST_F(Lifecycle, ReparentingUnderAnInactiveNodeDisables) {
  Node* hidden = scene.Root()->AddChild("hidden");
  hidden->SetActive(false);
  Node* node = scene.Root()->AddChild("n");
  node->AddComponent<Recorder>(&journal, "n");
  journal.clear();
  node->SetParent(hidden);
  EXPECT_EQ(journal, (Journal{"n:OnDisable"}));
  node->SetParent(scene.Root());
  EXPECT_EQ(journal, (Journal{"n:OnDisable", "n:OnEnable"}));
}

TEST_F(Lifecycle, AThrowingCallbackIsLoggedAndOthersStillRun) {
  struct Faulty : Component {
    void Update(const FrameInfo&) override { throw std::runtime_error("broken"); }
  };
  ScopedLogCapture log;
  scene.Root()->AddChild("bad")->AddComponent<Faulty>();
  auto* good = scene.Root()->AddChild("good")->AddComponent<Recorder>(&journal, "g");
  loop.scheduler.AdvanceFrames(2);
  // Two frames, two updates and two errors: the exception is caught around the single callback,
  // and the faulty component isn't switched off after it. The logged path starts at the root,
  // whose name is Canvas.
  EXPECT_EQ(good->updates, 2);
  EXPECT_EQ(log->Count(LogLevel::Error, "[Scene] Update failed on 'Canvas/bad': broken"), 2);
}

using Destruction = SceneFixture;

TEST_F(Destruction, NodeStaysInTheTreeUntilTheEndOfTheFrame) {
  Node* parent = scene.Root()->AddChild("parent");
  Node* child = parent->AddChild("child");
  child->AddComponent<Recorder>(&journal, "child");
  parent->AddComponent<Recorder>(&journal, "parent");
  // Taken while the node is alive. After the flush the raw pointer dangles, so the weak pointer
  // and the token are what can still be asked.
  std::weak_ptr<Node> weakChild = child->Weak();
  const auto token = child->DestroyToken();
  journal.clear();

  parent->Destroy();
  EXPECT_TRUE(parent->IsDestroyed());
  EXPECT_TRUE(child->IsDestroyed()) << "destroyed with its parent";
  // Marked as destroyed but still in the tree: a lookup can return a doomed node, so code that
  // cares has to check IsDestroyed.
  EXPECT_EQ(scene.Find("parent/child"), child);
  EXPECT_FALSE(token.IsCancellationRequested());
  EXPECT_TRUE(journal.empty());

  loop.scheduler.AdvanceFrames(1);
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_TRUE(weakChild.expired());
  EXPECT_EQ(scene.Find("parent"), nullptr);
  EXPECT_EQ(scene.Root()->ChildCount(), 0u);
  // The doomed nodes still run their last frame; then every component of the subtree is
  // disabled before any is destroyed, parents first.
  EXPECT_EQ(journal, (Journal{"parent:Start", "child:Start", "parent:OnDisable", "child:OnDisable",
                              "parent:OnDestroy", "child:OnDestroy"}));
}

TEST_F(Destruction, InactiveNodeGetsOnDestroyWithoutOnDisable) {
  Node* node = scene.Root()->AddChild("n");
  node->AddComponent<Recorder>(&journal, "n");
  // This is where OnDisable is delivered, and clearing the journal drops it. The destruction must
  // not repeat it for a component that is already disabled.
  node->SetActive(false);
  journal.clear();
  node->Destroy();
  node->Destroy();  // twice is harmless
  // Flushes directly, with no frame in between, so no Start or Update can get into the journal.
  scene.FlushDestroyed();
  EXPECT_EQ(journal, (Journal{"n:OnDestroy"}));
}

// A child counts as destroyed because of where it hangs, so moving it under a living parent before
// the flush undoes that. Its token has not been cancelled by then, and waits bound to it go on.
TEST_F(Destruction, ChildMovedOutBeforeTheFlushSurvives) {
  Node* doomed = scene.Root()->AddChild("doomed");
  Node* rescued = doomed->AddChild("rescued");
  doomed->Destroy();
  EXPECT_TRUE(rescued->IsDestroyed());
  rescued->SetParent(scene.Root());
  EXPECT_FALSE(rescued->IsDestroyed());
  loop.scheduler.AdvanceFrames(1);
  EXPECT_EQ(scene.Find("rescued"), rescued);
  EXPECT_FALSE(rescued->DestroyToken().IsCancellationRequested());
}

// The flush has to keep going until no requests are left. If it worked through a list fixed at the
// start, the second node would survive this frame.
TEST_F(Destruction, DestroyCalledFromOnDestroyRunsInTheSameFlush) {
  struct Chain : Component {
    Node* next = nullptr;
    void OnDestroy() override {
      if (next) next->Destroy();
    }
  };
  Node* first = scene.Root()->AddChild("first");
  Node* second = scene.Root()->AddChild("second");
  first->AddComponent<Chain>()->next = second;
  auto secondToken = second->DestroyToken();
  first->Destroy();
  loop.scheduler.AdvanceFrames(1);
  EXPECT_TRUE(secondToken.IsCancellationRequested());
  EXPECT_EQ(scene.Root()->ChildCount(), 0u);
}

TEST_F(Destruction, RootCannotBeDestroyed) {
  ScopedLogCapture log;
  // The request is refused with a warning instead of being queued, so the root stays usable after
  // the frame.
  scene.Root()->Destroy();
  loop.scheduler.AdvanceFrames(1);
  EXPECT_FALSE(scene.Root()->IsDestroyed());
  EXPECT_EQ(log->Count(LogLevel::Warning, "[Scene] The root node cannot be destroyed"), 1);
}

namespace {
// Waits for a fixed time unless the token ends it sooner, and notes which of the two happened. The
// string is written on resuming, so it must outlive the task.
Task<> WaitOnNode(CancellationToken token, std::string* outcome) {
  try {
    co_await Delay(1000, token);
    *outcome = "finished";
  } catch (const OperationCanceled&) {
    *outcome = "canceled";
  }
}
}  // namespace

TEST_F(Destruction, WaitBoundToTheNodeEndsCanceledWhenTheNodeGoes) {
  Node* node = scene.Root()->AddChild("n");
  std::string outcome;
  auto task = WaitOnNode(node->DestroyToken(), &outcome);
  loop.Advance(400);
  node->Destroy();
  // By now 400 + 100 = 500 of the 1000 have passed, so the wait can't have finished by itself; the
  // flush in these frames cancelled the token.
  loop.Advance(100);
  EXPECT_EQ(outcome, "canceled");
  EXPECT_TRUE(task.IsCompleted());

  // A node that lives on lets the same wait finish.
  Node* survivor = scene.Root()->AddChild("s");
  std::string survived;
  auto other = WaitOnNode(survivor->DestroyToken(), &survived);
  loop.Advance(1000);
  EXPECT_EQ(survived, "finished");
}

TEST(SceneTeardown, DestroyingTheSceneDestroysEveryNode) {
  // The loop, the journal and the tokens stand outside the inner block, so they can still be
  // examined once the scene is gone.
  testing_support::ManualLoop loop;
  Journal journal;
  CancellationToken rootToken;
  CancellationToken leafToken;
  {
    Scene scene(loop.scheduler);
    Node* leaf = scene.Root()->AddChild("a")->AddChild("leaf");
    leaf->AddComponent<Recorder>(&journal, "leaf");
    rootToken = scene.Root()->DestroyToken();
    leafToken = leaf->DestroyToken();
    // Clears Awake and OnEnable, which leaves just what the scene's destructor causes. No frame
    // has run, so there is no Start either.
    journal.clear();
  }
  EXPECT_TRUE(rootToken.IsCancellationRequested());
  EXPECT_TRUE(leafToken.IsCancellationRequested());
  // The destructor takes the same route as a flush, OnDisable before OnDestroy, without waiting
  // for a frame.
  EXPECT_EQ(journal, (Journal{"leaf:OnDisable", "leaf:OnDestroy"}));
  loop.scheduler.AdvanceFrames(1);  // tickers are gone: nothing runs on a dead scene
}
