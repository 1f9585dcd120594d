/*
 * Exercises button clicks and the canvas group state that can block them. A click first passes the
 * interactable checks, then goes to a snapshot of the listeners and to whoever awaits NextClick,
 * all before Click returns. Destroying the node stops clicks at once, but the button's memory and
 * its pending waits last until the end of the frame, which the tests reach by advancing the manual
 * loop. The last test reads the combined group state directly, without a button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Awaitables.h"
#include "support/ManualLoop.h"

using namespace engine;

namespace {

// Member order matters: the scene is built on the loop's scheduler and the node inside the scene,
// and destruction runs the other way round, so the scene goes before the loop and the call list.
struct ButtonFixture : ::testing::Test {
  std::vector<std::string> calls;
  testing_support::ManualLoop loop;
  Scene scene{loop.scheduler};
  Node* node = scene.Root()->AddChild("button");
  Button* button = node->AddComponent<Button>();
};

// Turns the end of a wait into a word the test can compare. The coroutine keeps the pointer and
// writes through it when it resumes, so the string must outlive the task.
Task<> AwaitClick(Button* button, CancellationToken ct, std::string* outcome) {
  try {
    co_await button->NextClick(ct);
    *outcome = "clicked";
  } catch (const OperationCanceled&) {
    *outcome = "canceled";
  }
}

}  // namespace

TEST_F(ButtonFixture, ListenersRunInOrderAndSetListenerReplacesThem) {
  button->AddListener([this] { calls.push_back("a"); });
  const int b = button->AddListener([this] { calls.push_back("b"); });
  EXPECT_TRUE(button->Click());
  // Removal goes by the id AddListener returned, since two std::function objects can't be
  // compared.
  button->RemoveListener(b);
  button->Click();
  button->SetListener([this] { calls.push_back("only"); });
  button->Click();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a", "only"}));
}

TEST_F(ButtonFixture, ListenersMayChangeTheListOrDestroyTheNodeWhileCalled) {
  // This listener empties the list it is being called from. Iterating over the live list would
  // skip "second" or run into freed entries.
  button->AddListener([this] {
    calls.push_back("first");
    button->RemoveListeners();
    button->AddListener([this] { calls.push_back("added"); });
  });
  button->AddListener([this] { calls.push_back("second"); });
  button->Click();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"})) << "the running click is a snapshot";
  button->Click();
  EXPECT_EQ(calls.back(), "added");

  // The listener goes on using its captures after Destroy, which works because the node is freed
  // at the end of the frame and not inside the call.
  button->SetListener([this] {
    node->Destroy();
    calls.push_back("after destroy");
  });
  button->Click();
  EXPECT_EQ(calls.back(), "after destroy");
  EXPECT_FALSE(button->Click()) << "a button being destroyed takes no more clicks";
  loop.scheduler.AdvanceFrames(1);
  EXPECT_EQ(scene.Root()->ChildCount(), 0u);
}

TEST_F(ButtonFixture, ClickIsIgnoredWhenNotInteractable) {
  button->AddListener([this] { calls.push_back("click"); });
  struct Case {
    const char* name;
    std::function<void()> forbid;
    std::function<void()> allow;
  };
  Node* group = scene.Root()->AddChild("group");
  // The button has to sit below the group, or the group's flag would have no say over it.
  node->SetParent(group);
  auto* canvasGroup = group->AddComponent<CanvasGroup>();
  const std::vector<Case> cases = {
      {"button flag", [&] { button->interactable = false; }, [&] { button->interactable = true; }},
      {"parent group", [&] { canvasGroup->interactable = false; },
       [&] { canvasGroup->interactable = true; }},
      {"inactive node", [&] { node->SetActive(false); }, [&] { node->SetActive(true); }},
      {"disabled component", [&] { button->SetEnabled(false); }, [&] { button->SetEnabled(true); }},
  };
  // Each case takes one permission away and gives it back, so the next starts from a working
  // button. The click after allow shows that this condition alone was the obstacle.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    c.forbid();
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_FALSE(button->Click());
    EXPECT_TRUE(calls.empty());
    c.allow();
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(calls.size(), 1u);
  }
}

TEST_F(ButtonFixture, NextClickCompletesOnTheNextClickOnly) {
  std::string outcome;
  auto task = AwaitClick(button, {}, &outcome);
  // Time passing must not complete the wait.
  loop.Advance(100);
  EXPECT_FALSE(task.IsCompleted());
  button->interactable = false;
  button->Click();
  EXPECT_FALSE(task.IsCompleted()) << "an ignored click does not count";
  button->interactable = true;
  button->Click();
  EXPECT_EQ(outcome, "clicked");
}

TEST_F(ButtonFixture, NextClickEndsCanceledByTokenOrDestruction) {
  CancellationSource source;
  std::string byToken;
  auto first = AwaitClick(button, source.Token(), &byToken);
  source.Cancel();
  EXPECT_EQ(byToken, "canceled");
  // The wait is over, so a later click must not resume it and overwrite the outcome with
  // "clicked".
  button->Click();
  EXPECT_EQ(byToken, "canceled");

  std::string byDestroy;
  auto second = AwaitClick(button, {}, &byDestroy);
  node->Destroy();
  EXPECT_TRUE(byDestroy.empty());
  loop.scheduler.AdvanceFrames(1);
  EXPECT_EQ(byDestroy, "canceled") << "an awaited click on a destroyed button still returns";

  std::string already;
  CancellationSource cancelled;
  // With a token cancelled beforehand the wait ends inside the call itself, with no frame or click
  // needed.
  cancelled.Cancel();
  Node* other = scene.Root()->AddChild("other");
  auto third = AwaitClick(other->AddComponent<Button>(), cancelled.Token(), &already);
  EXPECT_EQ(already, "canceled");
}

TEST(CanvasGroupState, CombinesDownTheHierarchyUntilAGroupIgnoresItsParents) {
  testing_support::ManualLoop loop;
  Scene scene(loop.scheduler);
  Node* outer = scene.Root()->AddChild("outer");
  Node* inner = outer->AddChild("inner");
  Node* leaf = inner->AddChild("leaf");
  auto* outerGroup = outer->AddComponent<CanvasGroup>();
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  outerGroup->alpha = 0.5f;
  outerGroup->blocksRaycasts = false;
  innerGroup->alpha = 0.5f;

  // Alphas multiply, 0.5 * 0.5 = 0.25, while for the flags a single false on the way up is enough.
  CanvasGroupState state = EffectiveCanvasGroupState(leaf);
  EXPECT_FLOAT_EQ(state.alpha, 0.25f);
  EXPECT_FALSE(state.blocksRaycasts);
  EXPECT_TRUE(state.interactable);

  innerGroup->ignoreParentGroups = true;
  state = EffectiveCanvasGroupState(leaf);
  EXPECT_FLOAT_EQ(state.alpha, 0.5f);
  EXPECT_TRUE(state.blocksRaycasts);

  // Its ignoreParentGroups stops counting as well, so the outer group is back: 0.5 is now the
  // outer alpha, and blocksRaycasts is what tells this apart from the previous case.
  innerGroup->SetEnabled(false);  // a disabled group counts for nothing
  state = EffectiveCanvasGroupState(leaf);
  EXPECT_FLOAT_EQ(state.alpha, 0.5f);
  EXPECT_FALSE(state.blocksRaycasts);
  EXPECT_FLOAT_EQ(EffectiveAlpha(nullptr), 1.0f);
}
