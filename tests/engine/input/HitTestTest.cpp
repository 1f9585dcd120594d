/*
 * Asks the router which node lies under a point, without sending any events. The boxes overlap on
 * purpose, so each answer shows which node wins and what takes a node out of the search: draw
 * order, active and enabled flags, raycast settings, groups and pending destruction. The last test
 * checks that rotation and scale move the area that can be hit.
 */
#include <gtest/gtest.h>

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Text.h"
#include "InputTestScene.h"

using namespace engine;

namespace {
struct HitTest : ::testing::Test, input_test::InputScene {};
}  // namespace

TEST_F(HitTest, TopmostInDrawOrderWins) {
  Node* back = Box("back", 0, 0, 500, 500);
  Node* front = Box("front", 100, 100, 200, 200);
  Node* child = Box(back, "backChild", 250, 250, 100, 100);  // above back, below front
  EXPECT_EQ(router.HitTest({150, 150}), front);
  EXPECT_EQ(router.HitTest({320, 320}), child);
  EXPECT_EQ(router.HitTest({400, 50}), back);
  EXPECT_EQ(router.HitTest({600, 600}), nullptr);
  front->SetAsFirstSibling();  // now drawn before back and its child
  EXPECT_EQ(router.HitTest({150, 150}), back);
  // The point (280, 280) lies in all three boxes; the child wins because it is drawn with its
  // parent, now after front.
  EXPECT_EQ(router.HitTest({280, 280}), child);
}

TEST_F(HitTest, SkipsWhatCannotBeHit) {
  Node* back = Box("back", 0, 0, 500, 500);
  Node* front = Box("front", 0, 0, 500, 500);
  // Each case hides front and then restores it, and the loop asserts that front is hit again
  // before the next case starts.
  struct Case {
    const char* name;
    std::function<void()> hide;
    std::function<void()> restore;
  };
  const std::vector<Case> cases = {
      {"inactive", [&] { front->SetActive(false); }, [&] { front->SetActive(true); }},
      {"image not a raycast target",
       [&] { front->GetComponent<Image>()->raycastTarget = false; },
       [&] { front->GetComponent<Image>()->raycastTarget = true; }},
      {"image disabled", [&] { front->GetComponent<Image>()->SetEnabled(false); },
       [&] { front->GetComponent<Image>()->SetEnabled(true); }},
      {"group lets raycasts through",
       [&] { front->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
       [&] { front->GetComponent<CanvasGroup>()->SetEnabled(false); }},
  };
  // The group case comes last because its CanvasGroup stays on front; disabling the component is
  // what ends its effect.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(router.HitTest({10, 10}), front);
    c.hide();
    EXPECT_EQ(router.HitTest({10, 10}), back);
    c.restore();
  }
  front->Destroy();
  EXPECT_EQ(router.HitTest({10, 10}), back) << "a node being destroyed takes no hits";
}

TEST_F(HitTest, NonInteractableGroupStillBlocksButTextDoesNotByDefault) {
  Node* back = Box("back", 0, 0, 500, 500);
  Node* front = Box("front", 0, 0, 500, 500);
  // A group that is not interactable still takes the hit, so clicks do not fall through to back.
  front->AddComponent<CanvasGroup>()->interactable = false;
  EXPECT_EQ(router.HitTest({10, 10}), front);

  Node* label = scene.Root()->AddChild("label");
  // Stretched over the canvas, the label contains the point, which leaves raycastTarget to decide
  // the result.
  label->Transform().Stretch();
  auto* text = label->AddComponent<Text>();
  EXPECT_EQ(router.HitTest({10, 10}), front);
  text->raycastTarget = true;
  EXPECT_EQ(router.HitTest({10, 10}), label);
  (void)back;
}

TEST_F(HitTest, FollowsRotatedAndScaledRectangles) {
  Node* bar = scene.Root()->AddChild("bar");
  bar->Transform().sizeDelta = {400, 20};  // centred at (500, 500)
  bar->AddComponent<Image>();
  // The bar now covers x 490 to 510 and y 300 to 700.
  bar->Transform().localRotation = 90;
  EXPECT_EQ(router.HitTest({690, 500}), nullptr);
  EXPECT_EQ(router.HitTest({500, 690}), bar);
  // Scale applies along the bar's own x axis, which points up after the turn: the length halves to
  // 200, covering y 400 to 600.
  bar->Transform().localScale = {0.5f, 1};
  EXPECT_EQ(router.HitTest({500, 690}), nullptr);
  EXPECT_EQ(router.HitTest({500, 590}), bar);
}
