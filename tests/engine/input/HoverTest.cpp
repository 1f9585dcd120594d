// Hover from mouse moves without a press, the button looks it drives, the wheel, and hits
// clipped by a RectMask.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/scene/Button.h"
#include "engine/scene/RectMask.h"
#include "InputTestScene.h"

using namespace engine;

namespace {

// Writes enter, exit and scroll as "<tag>:<event>" to a journal it does not own, so the vector
// must stay alive while events can arrive.
class HoverLog : public Component, public IPointerEnterHandler, public IPointerExitHandler, public IScrollHandler {
 public:
  HoverLog(std::vector<std::string>* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
  void OnPointerEnter(PointerEventData&) override { journal_->push_back(tag_ + ":enter"); }
  void OnPointerExit(PointerEventData&) override { journal_->push_back(tag_ + ":exit"); }
  void OnScroll(PointerEventData& e) override {
    journal_->push_back(tag_ + ":scroll");
    lastScroll = e.scrollDelta;
  }
  Vec2 lastScroll;

 private:
  std::vector<std::string>* journal_;
  std::string tag_;
};

// Comparisons of order with NaN are false, so no rectangle contains this position.
constexpr float kAway = std::numeric_limits<float>::quiet_NaN();

// The initializers run in declaration order after the InputScene base is built: the node must come
// before the button and image taken from it.
struct Hover : ::testing::Test, input_test::InputScene {
  Node* buttonNode = Box("Button", 100, 100, 200, 100);
  Button* button = buttonNode->AddComponent<Button>();
  Image* image = buttonNode->GetComponent<Image>();
  std::vector<std::string> hovers;

  void Frame() { loop.scheduler.AdvanceFrames(1); }
  // Long enough for a tint to finish easing.
  void Settle() { loop.Advance(200); }
  HoverLog* LogHover(Node* node, const std::string& tag) { return node->AddComponent<HoverLog>(&hovers, tag); }
};

TEST_F(Hover, ButtonTintFollowsHoverPressAndInteractable) {
  int clicks = 0;
  button->AddListener([&clicks] { ++clicks; });
  Frame();
  EXPECT_EQ(image->tint, button->colors.normal);

  // The button covers x 100 to 300 and y 100 to 200, so this point is inside.
  pointer.Move({150, 150});  // no press: a hover
  EXPECT_TRUE(button->IsHovered());
  EXPECT_EQ(button->CurrentState(), Button::State::Hovered);
  // One frame leaves the tint strictly between the two colours, which tells easing from a jump.
  Frame();
  EXPECT_GT(image->tint.r, button->colors.normal.r) << "the tint eases towards the hover look";
  EXPECT_LT(image->tint.r, button->colors.hovered.r);
  Settle();
  EXPECT_EQ(image->tint, button->colors.hovered);

  pointer.Press({150, 150});
  EXPECT_FLOAT_EQ(buttonNode->Transform().localScale.x, button->pressedScale) << "the squash is at once";
  Settle();
  EXPECT_EQ(image->tint, button->colors.pressed);
  pointer.Move({500, 500});  // dragged off while held: still pressed, no longer hovered
  EXPECT_FALSE(button->IsHovered());
  EXPECT_EQ(button->CurrentState(), Button::State::Pressed);
  pointer.Release({500, 500});
  // The release fell outside the button, so the press ends without a click, though the scale still
  // returns to 1.
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(buttonNode->Transform().localScale.x, 1.0f);
  Settle();
  EXPECT_EQ(image->tint, button->colors.normal);

  pointer.Move({150, 150});
  // The mouse is over the button here, so this shows that Disabled takes precedence over Hovered.
  button->interactable = false;
  Settle();
  EXPECT_EQ(button->CurrentState(), Button::State::Disabled);
  EXPECT_EQ(image->tint, button->colors.disabled);
  // Feedback is written to tint, a field apart from color, so a look never overwrites the colour
  // set on the image.
  EXPECT_EQ(image->color, Color::White()) << "the designed colour stays";
}

TEST_F(Hover, AnotherTargetGraphicTakesTheTintAndLooksCanBeSwitchedOff) {
  Node* face = Box(buttonNode, "Face", 110, 110, 50, 50);
  Image* faceImage = face->GetComponent<Image>();
  button->SetTargetGraphic(faceImage);
  // The point (200, 180) is on the button but outside the face, which ends at 160: hovering the
  // button tints the face without the mouse touching it.
  pointer.Move({200, 180});
  Settle();
  EXPECT_EQ(faceImage->tint, button->colors.hovered);
  EXPECT_EQ(image->tint, Color::White());

  button->tintFeedback = false;
  button->pressedFeedback = false;
  // Set back by hand, so that any tint written after the switch-off would show in the check below.
  faceImage->tint = Color::White();
  pointer.Press({200, 180});
  Settle();
  EXPECT_EQ(faceImage->tint, Color::White());
  EXPECT_FLOAT_EQ(buttonNode->Transform().localScale.x, 1.0f);
  pointer.Release({200, 180});
}

TEST_F(Hover, EnterAndExitFollowTheNodesUnderTheMouse) {
  // The child covers the right half of the button, so x = 250 is over both nodes and x = 150 over
  // the button alone.
  Node* child = Box(buttonNode, "Child", 200, 100, 100, 100);
  LogHover(buttonNode, "button");
  LogHover(child, "child");
  pointer.Move({250, 150});
  pointer.Move({260, 160});  // no change: no events
  pointer.Move({150, 150});
  pointer.Move({600, 600});
  pointer.Move({250, 150});
  pointer.Move({kAway, kAway});  // left the window
  // Enter runs from parent to child and exit from child to parent. Moving from the child to the
  // bare button sends no second enter to the button, which was hovered all along.
  EXPECT_EQ(hovers, (std::vector<std::string>{"button:enter", "child:enter", "child:exit", "button:exit",
                                              "button:enter", "child:enter", "child:exit", "button:exit"}));
  EXPECT_EQ(router.HoveredNode(pointer.PointerId()), nullptr);
  EXPECT_FALSE(button->IsHovered());
}

TEST_F(Hover, AFingerThatOnlyMovesWhilePressedNeverHovers) {
  LogHover(buttonNode, "button");
  // This simulator uses pointer id 1 and moves only between press and release, as a finger does.
  // The default pointer hovers on a move without a press.
  InputSimulator finger(router, 1);
  finger.Press({150, 150});
  finger.Move({160, 150});
  finger.Release({160, 150});
  EXPECT_TRUE(hovers.empty());
  EXPECT_FALSE(button->IsHovered());
  EXPECT_EQ(router.HoveredNode(1), nullptr);
}

TEST_F(Hover, AStillMouseIsRetestedEachFrameAndCancelAllEndsIt) {
  pointer.Move({150, 150});
  ASSERT_TRUE(button->IsHovered());
  // Added last and as large as the canvas, the cover is the topmost hit at the mouse position.
  Node* cover = Box("Popup", 0, 0, 1000, 1000);
  Frame();
  EXPECT_FALSE(button->IsHovered()) << "a popup opened over a still mouse takes the hover";
  EXPECT_EQ(router.HoveredNode(pointer.PointerId()), cover);
  cover->Destroy();
  // A destroyed node leaves the tree at the end of a frame, so the second frame runs with the
  // cover gone.
  Frame();
  Frame();
  EXPECT_TRUE(button->IsHovered());
  router.CancelAll();
  EXPECT_FALSE(button->IsHovered());
  // After CancelAll a frame alone does not bring the hover back, although the last mouse position
  // was over the button.
  Frame();
  EXPECT_FALSE(button->IsHovered());
}

TEST_F(Hover, TheWheelGoesToTheNearestScrollHandlerUp) {
  Node* list = Box("List", 500, 500, 400, 400);
  HoverLog* listLog = LogHover(list, "list");
  // The item is what the wheel hits at (600, 600), but it has no scroll handler, so the event
  // climbs to the list.
  Box(list, "Item", 550, 550, 100, 100);
  router.Scroll({600, 600}, {0.0f, 2.0f});
  router.Scroll({150, 150}, {0.0f, 1.0f});  // over the button: no handler
  router.Scroll({50, 50}, {0.0f, 1.0f});    // over nothing
  EXPECT_EQ(hovers, (std::vector<std::string>{"list:scroll"}));
  EXPECT_EQ(listLog->lastScroll, Vec2(0.0f, 2.0f));
}

TEST_F(Hover, ARectMaskHidesTheClippedPartOfItsSubtreeFromHits) {
  Node* viewport = Box("Viewport", 500, 500, 200, 200);
  viewport->AddComponent<RectMask>();
  // The content covers y 300 to 900 and the viewport y 500 to 700. The point (600, 400) is
  // therefore inside the content but clipped, until the mask is disabled.
  Node* content = Box(viewport, "Content", 500, 300, 200, 600);  // reaches below the viewport
  EXPECT_EQ(router.HitTest({600, 600}), content);
  EXPECT_EQ(router.HitTest({600, 400}), nullptr) << "below the viewport";
  viewport->GetComponent<RectMask>()->SetEnabled(false);
  EXPECT_EQ(router.HitTest({600, 400}), content);
}

}  // namespace
