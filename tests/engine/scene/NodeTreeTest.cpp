/*
 * Exercises the node tree on small hand-built scenes: finding nodes by path, ordering siblings,
 * reparenting, delayed destruction and component searches. Each test gets a fresh fixture, adds
 * children under the scene's root and compares node pointers or lists of child names. The scene
 * runs on the loop's scheduler, so time moves when a test advances it. The destruction test
 * depends on that, as it looks at a node both before and after a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "support/ManualLoop.h"

using namespace engine;

namespace {

std::vector<std::string> ChildNames(const Node* node) {
  std::vector<std::string> names;
  for (const Node* child : node->Children()) names.push_back(child->Name());
  return names;
}

// Member order matters: the scene is built from the loop's scheduler and root comes from the
// scene. Destruction runs in reverse, so the scene goes before its scheduler.
struct NodeTree : ::testing::Test {
  testing_support::ManualLoop loop;
  Scene scene{loop.scheduler};
  Node* root = scene.Root();
};

}  // namespace

TEST_F(NodeTree, FindTakesNamesAndPaths) {
  Node* panel = root->AddChild("Panel");
  Node* button = panel->AddChild("Button");
  Node* label = button->AddChild("Label");
  EXPECT_EQ(root->Find("Panel"), panel);
  EXPECT_EQ(root->Find("Panel/Button/Label"), label);
  EXPECT_EQ(panel->Find("Button"), button);
  EXPECT_EQ(root->Find("Button"), nullptr) << "a name alone looks at direct children only";
  EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
  EXPECT_EQ(root->Find(""), nullptr);
  EXPECT_EQ(label->Path(), "Canvas/Panel/Button/Label");
}

TEST_F(NodeTree, SiblingOrderIsDrawOrderAndCanBeChanged) {
  for (const char* name : {"a", "b", "c", "d"}) root->AddChild(name);
  Node* c = root->Find("c");
  c->SetAsFirstSibling();
  EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"c", "a", "b", "d"}));
  c->SetAsLastSibling();
  EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"a", "b", "d", "c"}));
  // The index is the place the node ends up in, counted among all siblings: c goes from 3 to 1 and
  // pushes b and d back.
  c->SetSiblingIndex(1);
  EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"a", "c", "b", "d"}));
  c->SetSiblingIndex(99);  // clamped
  EXPECT_EQ(c->SiblingIndex(), 3);
  c->SetSiblingIndex(-5);
  EXPECT_EQ(c->SiblingIndex(), 0);
}

TEST_F(NodeTree, SetParentRefusesCyclesAndDefaultsToTheRoot) {
  ScopedLogCapture log;
  Node* a = root->AddChild("a");
  Node* b = a->AddChild("b");
  // A null parent means the root, and b joins at the end, after a.
  b->SetParent(nullptr);
  EXPECT_EQ(b->Parent(), root);
  EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"a", "b"}));

  b->SetParent(a);
  a->SetParent(b);  // into its own subtree
  a->SetParent(a);
  EXPECT_EQ(a->Parent(), root);
  EXPECT_EQ(b->Parent(), a);
  // Each refused move logs one error and leaves the tree as it was, hence two.
  EXPECT_EQ(log->Count(LogLevel::Error, "under its own subtree"), 2);
}

TEST_F(NodeTree, WeakPointersExpireWithTheNode) {
  Node* a = root->AddChild("a");
  std::weak_ptr<Node> weak = a->Weak();
  EXPECT_EQ(weak.lock().get(), a);
  a->Destroy();
  // Destroy does not free the node at once; it stays owned until the next frame runs.
  EXPECT_FALSE(weak.expired());
  loop.scheduler.AdvanceFrames(1);
  EXPECT_TRUE(weak.expired());
}

TEST_F(NodeTree, ComponentLookupsWalkTheTreeAndSkipInactiveNodes) {
  Node* panel = root->AddChild("panel");
  Node* hidden = panel->AddChild("hidden");
  Node* shown = panel->AddChild("shown");
  auto* hiddenImage = hidden->AddComponent<Image>();
  auto* shownImage = shown->AddComponent<Image>();
  auto* label = shown->AddChild("label")->AddComponent<Text>();
  hidden->SetActive(false);

  EXPECT_EQ(panel->GetComponent<Image>(), nullptr);
  EXPECT_EQ(panel->GetComponentInChildren<Image>(), shownImage);
  // Children are searched in sibling order, so once inactive nodes count, hidden comes before
  // shown.
  EXPECT_EQ(panel->GetComponentInChildren<Image>(true), hiddenImage);
  EXPECT_EQ(panel->GetComponentsInChildren<Image>(), (std::vector<Image*>{shownImage}));
  EXPECT_EQ(panel->GetComponentsInChildren<Image>(true),
            (std::vector<Image*>{hiddenImage, shownImage}));
  EXPECT_EQ(label->GetNode()->GetComponentInParent<Image>(), shownImage);
  EXPECT_EQ(shown->GetComponentInParent<Image>(), shownImage) << "includes the node itself";
  EXPECT_EQ(panel->GetComponentInParent<Text>(), nullptr);
  // Base-class lookups find derived components.
  EXPECT_EQ(shown->GetComponent<Component>(), shownImage);
}
