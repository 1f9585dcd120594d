/*
 * Plays gestures on the canvas through the simulator and the router and checks what reaches the
 * nodes. A test places boxes, attaches an EventLog or a Button, sends presses, moves and releases,
 * and compares the journal, whose order is the order of delivery across all listeners. Among
 * siblings the later box lies on top, so the order of the Box calls decides what is hit. A
 * destroyed node stays in the tree until the scheduler advances a frame, and the tests on
 * destruction check the time before or after that step.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "InputTestScene.h"

using namespace engine;
using Journal = std::vector<std::string>;
using input_test::EventLog;

namespace {
// Each test gets a new scene, router and journal, so no held pointer carries over. The scene
// helpers are a public base, which lets the test bodies call Box and Listen directly.
struct Routing : ::testing::Test, input_test::InputScene {};
}  // namespace

TEST_F(Routing, ClickOnAHandlerInsideItsRectangle) {
  Listen(Box("a", 100, 100, 200, 200), "a");
  pointer.Click({150, 150});
  EXPECT_EQ(journal, (Journal{"a:down", "a:up", "a:click"}));
  EXPECT_FALSE(router.IsPointerDown(0));
}

TEST_F(Routing, EventsGoToTheNearestHandlerUpTheHierarchy) {
  Node* card = Box("card", 0, 0, 400, 400);
  Listen(card, "card");
  // Its Image is what the click at (60, 60) hits; without it the card would be hit directly and
  // the walk up to the parent would go untested.
  Box(card, "icon", 50, 50, 100, 100);  // no handler of its own
  pointer.Click({60, 60});
  EXPECT_EQ(journal, (Journal{"card:down", "card:up", "card:click"}));
}

TEST_F(Routing, ReleaseOutsideThePressedNodeIsNoClick) {
  Node* a = Box("a", 0, 0, 200, 200);
  Listen(a, "a");
  Listen(Box("b", 500, 500, 200, 200), "b");
  pointer.Press({100, 100});
  pointer.Move({105, 104});  // small move, below the drag threshold
  // The jump to (600, 600) arrives with the release and not as a move, so no drag begins, and b
  // hears nothing although the pointer is over it.
  pointer.Release({600, 600});
  EXPECT_EQ(journal, (Journal{"a:down", "a:up"})) << "up goes to the pressed node; no click";

  journal.clear();
  // The child has no handler, so the handler found from the release point is again a, the pressed
  // one, and the click counts.
  Box(a, "aChild", 150, 150, 30, 30);
  pointer.Press({100, 100});
  pointer.Release({160, 160});  // over a child of the pressed node
  EXPECT_EQ(journal, (Journal{"a:down", "a:up", "a:click"}));
}

TEST_F(Routing, DragStaysWithThePressedNodeAndIsNeverAClick) {
  EventLog* item = Listen(Box("item", 0, 0, 100, 100), "item");
  Listen(Box("cell", 300, 0, 100, 100), "cell");
  pointer.Press({50, 50});
  pointer.Move({55, 50});
  EXPECT_FALSE(router.IsDragging(0)) << "within the threshold the press is still a press";
  // This one move crosses the threshold and gives both "begin" and "drag"; the next gives the
  // second "drag".
  pointer.Move({340, 50});
  pointer.Move({350, 60});
  EXPECT_TRUE(router.IsDragging(0));
  EXPECT_EQ(item->last.hitNode, scene.Find("cell")) << "the node under the pointer is reported";
  EXPECT_EQ(item->last.pressedNode, scene.Find("item"));
  // The delta is counted from the previous move, (340, 50) to (350, 60). Counted from the press it
  // would be (300, 10).
  EXPECT_EQ(item->last.delta, (Vec2{10, 10}));
  EXPECT_EQ(item->last.pressPosition, (Vec2{50, 50}));
  pointer.Release({350, 60});
  EXPECT_EQ(journal, (Journal{"item:down", "item:begin", "item:drag", "item:drag", "item:up",
                              "item:end"}));
  EXPECT_FALSE(item->last.hitNode == nullptr);
}

TEST_F(Routing, DragThresholdIsAdjustable) {
  Listen(Box("item", 0, 0, 100, 100), "item");
  router.SetDragThreshold(40);
  pointer.Press({50, 50});
  pointer.Move({80, 50});
  EXPECT_FALSE(router.IsDragging(0));
  // The distance is measured from the press: 80 - 50 = 30 stays under the threshold of 40, and 91
  // - 50 = 41 passes it, though this move alone covers only 11.
  pointer.Move({91, 50});
  EXPECT_TRUE(router.IsDragging(0));
  pointer.Release({91, 50});

  ScopedLogCapture log;
  // A negative threshold is stored as 0 and logged once. The capture has to exist before the call
  // to see the warning.
  router.SetDragThreshold(-1);
  EXPECT_EQ(router.DragThreshold(), 0.0f);
  EXPECT_EQ(log->Count(LogLevel::Warning, "[InputRouter] Drag threshold"), 1);
}

TEST_F(Routing, ButtonsAreClickedThroughTheRouter) {
  Node* node = Box("button", 100, 100, 200, 100);
  auto* button = node->AddComponent<Button>();
  int clicks = 0;
  button->SetListener([&clicks] { ++clicks; });

  pointer.Press({150, 150});
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(node->Transform().localScale, (Vec2{Button::kPressedScale, Button::kPressedScale}));
  pointer.Release({150, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(node->Transform().localScale, (Vec2{1, 1}));

  pointer.Press({150, 150});
  pointer.Release({900, 900});
  EXPECT_EQ(clicks, 1) << "released outside";
  EXPECT_FALSE(button->IsPressed());

  button->interactable = false;
  pointer.Click({150, 150});
  EXPECT_EQ(clicks, 1) << "not interactable";
  EXPECT_EQ(node->Transform().localScale, (Vec2{1, 1})) << "no pressed look either";
}

TEST_F(Routing, NonInteractableButtonStillSwallowsTheTap) {
  int behind = 0;
  int front = 0;
  auto* back = Box("back", 0, 0, 500, 500)->AddComponent<Button>();
  back->SetListener([&behind] { ++behind; });
  // Added second, so it covers the back button exactly. Being disabled does not take it out of the
  // hit test, so the tap ends here and neither counter moves.
  auto* disabled = Box("front", 0, 0, 500, 500)->AddComponent<Button>();
  disabled->SetListener([&front] { ++front; });
  disabled->interactable = false;
  pointer.Click({10, 10});
  EXPECT_EQ(behind, 0);
  EXPECT_EQ(front, 0);
}

TEST_F(Routing, ASwitchedOffButtonHearsTheRefusedPressUnlessAGroupHoldsItOff) {
  int clicks = 0;
  int refused = 0;
  Node* node = Box("button", 0, 0, 500, 500);
  auto* button = node->AddComponent<Button>();
  button->SetListener([&clicks] { ++clicks; });
  button->SetRefusedListener([&refused] { ++refused; });
  pointer.Click({10, 10});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(refused, 0) << "an accepted press is no refusal";
  button->interactable = false;
  pointer.Click({10, 10});
  pointer.Press({10, 10});
  pointer.Release({900, 900});  // released elsewhere: no click, so nothing to refuse
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(refused, 1);
  // The button's own flag is still off, so without the group this click would raise the refusal
  // count to 2.
  auto* group = node->AddComponent<CanvasGroup>();
  group->interactable = false;
  pointer.Click({10, 10});
  EXPECT_EQ(refused, 1) << "a button held off by its group hears nothing";
}

TEST_F(Routing, BlocksRaycastsOffLetsClicksThrough) {
  int clicks = 0;
  Box("back", 0, 0, 500, 500)->AddComponent<Button>()->SetListener([&clicks] { ++clicks; });
  Node* overlay = Box("overlay", 0, 0, 1000, 1000);
  Listen(overlay, "overlay");
  pointer.Click({10, 10});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(journal, (Journal{"overlay:down", "overlay:up", "overlay:click"}));

  // The overlay keeps its listener and its place on top; only the hit test now passes it by, so
  // the same click reaches the button behind.
  overlay->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  journal.clear();
  pointer.Click({10, 10});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(journal.empty());
}

TEST_F(Routing, HandlersUnderANonInteractableGroupGetNothing) {
  Node* panel = Box("panel", 0, 0, 500, 500);
  auto* group = panel->AddComponent<CanvasGroup>();
  Listen(Box(panel, "item", 0, 0, 100, 100), "item");
  group->interactable = false;
  // Starts inside the item, so a delivered gesture would leave at least a "down" in the journal.
  pointer.Drag({50, 50}, {300, 300});
  pointer.Click({50, 50});
  EXPECT_TRUE(journal.empty());
  group->interactable = true;
  pointer.Click({50, 50});
  EXPECT_EQ(journal, (Journal{"item:down", "item:up", "item:click"}));
}

TEST_F(Routing, DestroyedPressedNodeCancelsTheGestureQuietly) {
  Node* item = Box("item", 0, 0, 100, 100);
  Listen(item, "item");
  // Moved to the back because a later sibling would cover the item. It lies under the whole
  // gesture, so it would show in the journal if the router handed the orphaned drag to another
  // node.
  Listen(Box("under", 0, 0, 1000, 1000), "under")->GetNode()->SetAsFirstSibling();
  pointer.Press({50, 50});
  pointer.Move({200, 200});
  item->Destroy();  // still in the tree until the end of the frame
  pointer.Move({250, 250});
  // No "up" or "end" is sent to the destroyed item, yet the release still clears the pointer's
  // state.
  pointer.Release({250, 250});
  EXPECT_EQ(journal, (Journal{"item:down", "item:begin", "item:drag"}));
  EXPECT_FALSE(router.IsPointerDown(0));

  loop.scheduler.AdvanceFrames(1);  // and once it is gone for good
  journal.clear();
  pointer.Click({50, 50});
  EXPECT_EQ(journal, (Journal{"under:down", "under:up", "under:click"}));
}

TEST_F(Routing, PressedNodeFreedMidGestureIsHandled) {
  Node* item = Box("item", 0, 0, 100, 100);
  Listen(item, "item");
  pointer.Press({50, 50});
  item->Destroy();
  // The node is freed here, while pointer 0 is still down on it. The move and release that follow
  // must not reach the old node.
  loop.scheduler.AdvanceFrames(1);
  pointer.Move({300, 300});
  pointer.Release({300, 300});
  EXPECT_EQ(journal, (Journal{"item:down"}));
  EXPECT_FALSE(router.IsPointerDown(0));
}

TEST_F(Routing, PointersAreTrackedSeparately) {
  Listen(Box("left", 0, 0, 400, 1000), "left");
  Listen(Box("right", 600, 0, 400, 1000), "right");
  InputSimulator second(router, 1);
  pointer.Press({100, 100});
  second.Press({700, 100});
  EXPECT_TRUE(router.IsPointerDown(0));
  EXPECT_TRUE(router.IsPointerDown(1));
  second.Move({300, 100});  // pointer 1 drags the right box over the left one
  pointer.Release({100, 100});
  second.Release({300, 100});
  // Left still gets its click while the other pointer hovers over it, because each pointer keeps
  // its own pressed node. Right was dragged, so it ends with "up" and "end" and no click.
  EXPECT_EQ(journal, (Journal{"left:down", "right:down", "right:begin", "right:drag", "left:up",
                              "left:click", "right:up", "right:end"}));
}

TEST_F(Routing, ListenerThatDestroysItsButtonIsSafe) {
  Node* node = Box("popupClose", 0, 0, 100, 100);
  auto* button = node->AddComponent<Button>();
  int clicks = 0;
  button->SetListener([node, &clicks] {
    ++clicks;
    node->Destroy();
  });
  pointer.Click({50, 50});
  // Comes in the same frame, when the node is marked destroyed but still in the tree; the count
  // stays at 1.
  pointer.Click({50, 50});
  EXPECT_EQ(clicks, 1);
  loop.scheduler.AdvanceFrames(1);
  pointer.Click({50, 50});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(router.HitTest({50, 50}), nullptr);
}

TEST_F(Routing, SecondPressWithoutReleaseCancelsTheFirst) {
  Listen(Box("a", 0, 0, 100, 100), "a");
  ScopedLogCapture log;
  pointer.Press({50, 50});
  pointer.Press({60, 60});
  pointer.Release({60, 60});
  // The second press first closes the open gesture with a cancelled "up" and no click, then starts
  // a new one that clicks as usual.
  EXPECT_EQ(journal, (Journal{"a:down", "a:up!", "a:down", "a:up", "a:click"}));
  EXPECT_EQ(log->Count(LogLevel::Warning, "pressed again without a release"), 1);
}

TEST_F(Routing, CancelAllEndsEveryGestureAsCancelledAndNeverClicks) {
  Listen(Box("button", 0, 0, 100, 100), "button");
  Listen(Box("item", 300, 0, 100, 100), "item");
  InputSimulator second(router, 1);
  pointer.Press({50, 50});                  // a press still short of a click
  second.Press({350, 50});
  second.Move({600, 50});                   // a drag under way
  router.CancelAll();
  // Pointer 0 is ended before pointer 1. The plain press gets a cancelled "up", the drag a
  // cancelled "up" and then "end".
  EXPECT_EQ(journal, (Journal{"button:down", "item:down", "item:begin", "item:drag", "button:up!", "item:up!",
                              "item:end!"}));
  EXPECT_FALSE(router.IsPointerDown(0));
  EXPECT_FALSE(router.IsPointerDown(1));
  journal.clear();
  pointer.Release({50, 50});                // the finger lifted afterwards: nothing more happens
  pointer.Click({50, 50});
  EXPECT_EQ(journal, (Journal{"button:down", "button:up", "button:click"})) << "the next gesture is not cancelled";
}

TEST_F(Routing, ClickNodeTargetsTheWorldCentre) {
  Node* parent = Box("parent", 200, 200, 400, 400);
  parent->Transform().localScale = {0.5f, 0.5f};
  // Box subtracts the parent's corner, giving a local offset of (300, 300). At half scale that
  // puts the target's corner at 200 + 150 = 350 and its size at 25, so the click must land at
  // (362.5, 362.5).
  Node* target = Box(parent, "target", 500, 500, 50, 50);
  Listen(target, "target");
  EXPECT_TRUE(pointer.ClickNode(target));
  EXPECT_EQ(journal, (Journal{"target:down", "target:up", "target:click"}));
  ScopedLogCapture log;
  EXPECT_FALSE(pointer.ClickNode(nullptr));
  EXPECT_EQ(log->Count(LogLevel::Warning, "[InputSimulator]"), 1);
}
