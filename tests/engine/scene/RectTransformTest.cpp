/*
 * Checks how anchors, pivot, position, size, scale and rotation combine into a rectangle on the
 * canvas. A table of parent and child layouts covers the forward calculation, and the later tests
 * cover canvas resizing, setters that work backwards through the parents, point tests and
 * reparenting. World coordinates start at the bottom left with y going up. Results are compared
 * within small tolerances because they pass through float transforms.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "support/ManualLoop.h"

using namespace engine;

namespace {

// The defaults give a 100 x 100 box centred on its parent. The table below fills these fields by
// position, so changing their order changes the meaning of its rows.
struct Layout {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  Vec2 scale{1, 1};
};

void Apply(RectTransform& t, const Layout& l) {
  t.anchorMin = l.anchorMin;
  t.anchorMax = l.anchorMax;
  t.pivot = l.pivot;
  t.anchoredPosition = l.anchoredPosition;
  t.sizeDelta = l.sizeDelta;
  t.localScale = l.scale;
}

// The expected rectangle is given by its bottom-left corner and size, while the expected position
// is that of the child's pivot, so the two differ unless the pivot is at the bottom left.
struct RectCase {
  std::string name;
  Layout parent;  // under the 1000 x 2000 canvas
  Layout child;
  Rect expectedWorldRect;
  Vec2 expectedWorldPosition;
};

void ExpectRectNear(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

}  // namespace

TEST(RectTransform, AnchorsPivotPositionAndSizeGiveTheExpectedWorldRect) {
  // Covers the whole canvas, which lets the rows that use it give child results directly in canvas
  // units.
  const Layout fill{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {1, 1}};
  // Size is the anchor span times the parent's size plus sizeDelta, and the pivot sits at its own
  // fraction of the anchor box plus anchoredPosition. For the off-centre parent, 400 x 300 at
  // (100, 200), the anchors span x 200 to 400. The child is then 200 wide and 300 - 100 = 200
  // high, with its pivot at (200 + 5, 200).
  const std::vector<RectCase> cases = {
      {"centred in a stretched parent", fill, Layout{}, {450, 950, 100, 100}, {500, 1000}},
      {"bottom-left corner anchor, bottom-left pivot", fill,
       Layout{{0, 0}, {0, 0}, {0, 0}, {20, 30}, {200, 100}, {1, 1}}, {20, 30, 200, 100}, {20, 30}},
      {"top-right corner anchor, top-right pivot, inset", fill,
       Layout{{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {300, 50}, {1, 1}}, {690, 1930, 300, 50},
       {990, 1980}},
      {"stretched with margins (negative size delta)", fill,
       Layout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}, {1, 1}}, {20, 50, 960, 1900},
       {500, 1000}},
      {"horizontal stretch at the top, a bar", fill,
       Layout{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}, {1, 1}}, {0, 1880, 1000, 120},
       {500, 2000}},
      {"stretch inside an off-centre parent with a corner pivot",
       Layout{{0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 300}, {1, 1}},
       Layout{{0.25f, 0}, {0.75f, 1}, {0, 0}, {5, 0}, {0, -100}, {1, 1}}, {205, 200, 200, 200},
       {205, 200}},
      {"nested scale around the parent pivot",
       Layout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}, {2, 2}},
       Layout{{1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {50, 50}, {1, 1}}, {850, 1350, 100, 100},
       {900, 1400}},
      {"scaled child with an off-centre pivot",
       Layout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}, {1, 1}},
       Layout{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 100}, {0.5f, 2}},
       {500, 800, 50, 200}, {500, 1000}},
  };
  for (const RectCase& c : cases) {
    // Names the failing row, since the failures inside ExpectRectNear would otherwise show only
    // the helper's own lines.
    SCOPED_TRACE(c.name);
    testing_support::ManualLoop loop;
    Scene scene(loop.scheduler, {1000, 2000});
    Node* parent = scene.Root()->AddChild("parent");
    Node* child = parent->AddChild("child");
    Apply(parent->Transform(), c.parent);
    Apply(child->Transform(), c.child);
    // Scale works around the pivot and carries down to children. In the nested row the parent
    // grows to 800 x 800 around (500, 1000), which puts its top-right corner at (900, 1400), and
    // the 50 x 50 child there measures 100 x 100.
    ExpectRectNear(child->Transform().WorldRect(), c.expectedWorldRect);
    const Vec2 position = child->Transform().WorldPosition();
    EXPECT_NEAR(position.x, c.expectedWorldPosition.x, 1e-3f);
    EXPECT_NEAR(position.y, c.expectedWorldPosition.y, 1e-3f);
  }
}

TEST(RectTransform, CanvasIsTheRootRectangleWithItsOriginBottomLeft) {
  testing_support::ManualLoop loop;
  Scene scene(loop.scheduler);
  EXPECT_EQ(scene.Canvas(), (Vec2{1080, 1920}));
  ExpectRectNear(scene.Root()->Transform().WorldRect(), {0, 0, 1080, 1920});
  Node* full = scene.Root()->AddChild("full");
  full->Transform().Stretch();
  ExpectRectNear(full->Transform().WorldRect(), {0, 0, 1080, 1920});
  // The stretched node is not touched again; its rectangle follows the new canvas size through its
  // anchors.
  scene.SetCanvasSize({720, 1280});
  ExpectRectNear(full->Transform().WorldRect(), {0, 0, 720, 1280});
}

TEST(RectTransform, SettersRoundTripThroughTheParentChain) {
  testing_support::ManualLoop loop;
  Scene scene(loop.scheduler, {1000, 2000});
  Node* parent = scene.Root()->AddChild("parent");
  parent->Transform().anchoredPosition = {-100, 300};
  // Uneven scale together with rotation makes the setters undo a full transform, which an offset
  // alone would not reveal.
  parent->Transform().localScale = {2, 0.5f};
  parent->Transform().localRotation = 30;
  Node* child = parent->AddChild("child");
  child->Transform().anchorMin = {0, 0};
  // The child stretches along x, so its width is the parent's width plus sizeDelta. SetSize has to
  // take the anchor span off to arrive at 250.
  child->Transform().anchorMax = {1, 0};

  child->Transform().SetWorldPosition({321, 654});
  const Vec2 world = child->Transform().WorldPosition();
  EXPECT_NEAR(world.x, 321, 1e-2f);
  EXPECT_NEAR(world.y, 654, 1e-2f);

  const Vec2 local = child->Transform().CanvasToLocal({400, 700});
  const Vec2 back = child->Transform().LocalToCanvas(local);
  EXPECT_NEAR(back.x, 400, 1e-2f);
  EXPECT_NEAR(back.y, 700, 1e-2f);

  child->Transform().SetSize({250, 40});
  EXPECT_NEAR(child->Transform().Size().x, 250, 1e-3f);
  EXPECT_NEAR(child->Transform().Size().y, 40, 1e-3f);

  child->Transform().SetLocalPosition({10, 20});
  EXPECT_NEAR(child->Transform().LocalPosition().x, 10, 1e-3f);
  EXPECT_NEAR(child->Transform().LocalPosition().y, 20, 1e-3f);
}

TEST(RectTransform, ContainsWorldPointFollowsRotationAndRejectsZeroScale) {
  testing_support::ManualLoop loop;
  Scene scene(loop.scheduler, {1000, 2000});
  Node* bar = scene.Root()->AddChild("bar");
  bar->Transform().sizeDelta = {400, 20};  // centred at (500, 1000)
  // Unrotated, the bar covers x 300..700 and y 990..1010. After a quarter turn it covers x
  // 490..510 and y 800..1200, so the two probe points swap answers.
  EXPECT_TRUE(bar->Transform().ContainsWorldPoint({690, 1000}));
  EXPECT_FALSE(bar->Transform().ContainsWorldPoint({500, 1150}));
  bar->Transform().localRotation = 90;  // now a vertical bar
  EXPECT_FALSE(bar->Transform().ContainsWorldPoint({690, 1000}));
  EXPECT_TRUE(bar->Transform().ContainsWorldPoint({500, 1150}));
  ExpectRectNear(bar->Transform().WorldRect(), {490, 800, 20, 400});

  bar->Transform().localScale = {0, 0};
  // A zero scale cannot be inverted to bring the point into local space, so even the point on the
  // pivot is refused.
  EXPECT_FALSE(bar->Transform().ContainsWorldPoint({500, 1000}));
}

TEST(RectTransform, ReparentingKeepsTheWorldPlacementWhenAsked) {
  testing_support::ManualLoop loop;
  Scene scene(loop.scheduler, {1000, 2000});
  Node* from = scene.Root()->AddChild("from");
  from->Transform().anchoredPosition = {-200, 100};
  Node* to = scene.Root()->AddChild("to");
  to->Transform().anchoredPosition = {300, -400};
  to->Transform().localScale = {2, 2};
  to->Transform().localRotation = 45;
  Node* item = from->AddChild("item");
  item->Transform().anchoredPosition = {10, 20};
  // The item starts at (500 - 200 + 10, 1000 + 100 + 20) = (310, 1120).
  const Vec2 before = item->Transform().WorldPosition();

  item->SetParent(to, true);
  const Vec2 kept = item->Transform().WorldPosition();
  EXPECT_NEAR(kept.x, before.x, 1e-2f);
  EXPECT_NEAR(kept.y, before.y, 1e-2f);
  // The new parent is scaled by 2 and turned by 45 degrees, so holding world scale 1 and rotation
  // 0 takes a local scale of 0.5 and a rotation of -45.
  EXPECT_NEAR(item->Transform().WorldScale().x, 1, 1e-4f);
  EXPECT_NEAR(item->Transform().WorldRotation(), 0, 1e-4f);

  Node* other = from->AddChild("other");
  other->Transform().anchoredPosition = {10, 20};
  // Without the flag the local numbers are kept, and the node's place on the canvas changes with
  // its parent.
  other->SetParent(to, false);
  EXPECT_EQ(other->Transform().anchoredPosition, (Vec2{10, 20}));
}
