/*
 * Tests how scripts find things on screen: whether a node is visible, which part of it shows, and
 * which node a name and index pick out. The queries build on one another, since lookups count
 * visible nodes only and the click point is the centre of the visible part. Scene rectangles have
 * y going up while script coordinates have y going down, so results are converted with ToScreen
 * before they are compared.
 */
#include <gtest/gtest.h>

#include "ScriptTestScene.h"
#include "engine/scene/Button.h"
#include "engine/scene/CanvasGroup.h"
#include "engine/scripting/SceneQuery.h"

using namespace engine;

namespace {

struct SceneQuery : ::testing::Test, scripting_test::ScriptScene {};

TEST_F(SceneQuery, VisibleMeansActiveOpaqueAndOnTheCanvas) {
  Node* shown = Box("Shown", 100, 100, 200, 100);
  Node* hiddenParent = Box("HiddenParent", 0, 0, 500, 500);
  Node* underHidden = Box("UnderHidden", 10, 10, 50, 50, hiddenParent);
  hiddenParent->SetActive(false);
  Node* faded = Box("Faded", 0, 600, 300, 300);
  // Zero alpha hides the whole subtree, so UnderFaded is hidden too, while the 0.05 of Dim still
  // counts as visible.
  faded->AddComponent<CanvasGroup>()->alpha = 0.0f;
  Node* underFaded = Box("UnderFaded", 10, 610, 50, 50, faded);
  Node* dim = Box("Dim", 0, 1000, 100, 100);
  dim->AddComponent<CanvasGroup>()->alpha = 0.05f;
  // Starts at x 1100, past the right edge of the 1080-wide canvas.
  Node* offCanvas = Box("Off", 1100, 100, 100, 100);
  Node* dying = Box("Dying", 0, 1200, 100, 100);
  // Counts as invisible from this call on, without waiting for the frame that removes it.
  dying->Destroy();

  EXPECT_TRUE(IsVisible(*shown));
  EXPECT_FALSE(IsVisible(*hiddenParent));
  EXPECT_FALSE(IsVisible(*underHidden));
  EXPECT_FALSE(IsVisible(*faded));
  EXPECT_FALSE(IsVisible(*underFaded));
  EXPECT_TRUE(IsVisible(*dim));
  EXPECT_FALSE(IsVisible(*offCanvas));
  EXPECT_FALSE(IsVisible(*dying));
}

TEST_F(SceneQuery, TheVisibleRectangleIsTheOnCanvasPart) {
  // Hangs 100 over the left edge and 50 over the top.
  Node* node = Box("Edge", -100, -50, 300, 150);
  const auto rect = VisibleRect(*node);
  ASSERT_TRUE(rect);
  // The box loses 100 of its 300 width and 50 of its 150 height, leaving 200 x 100 at the corner.
  const Rect screen = ToScreen(*rect, scene.Canvas());
  EXPECT_FLOAT_EQ(screen.x, 0.0f);
  EXPECT_FLOAT_EQ(screen.y, 0.0f);
  EXPECT_FLOAT_EQ(screen.width, 200.0f);
  EXPECT_FLOAT_EQ(screen.height, 100.0f);
  // A click lands in the middle of what shows, not of the whole box.
  const auto centre = VisibleCentre(scene, "Edge");
  ASSERT_TRUE(centre);
  // The centre of the whole box would be (50, 25).
  EXPECT_EQ(ToScreen(*centre, scene.Canvas()), (Vec2{100, 50}));
  // Only one node matches, so index 1 gives an empty result.
  EXPECT_FALSE(VisibleCentre(scene, "Edge", 1));
}

TEST_F(SceneQuery, FindsByNameOrComponentTypeCountingOnlyVisibleMatches) {
  Node* panel = Box("Panel", 0, 0, 1080, 1920);
  Node* cells[4];
  for (int i = 0; i < 4; ++i) cells[i] = Box("Cell", 100.0f * i, 0, 90, 90, panel);
  cells[1]->SetActive(false);
  Node* ok = Box("OkButton", 0, 500, 200, 100, panel);
  ok->AddComponent<Button>();

  EXPECT_EQ(FindVisible(scene, "Cell").size(), 3u);
  EXPECT_EQ(FindVisible(scene, "Cell", 0), cells[0]);
  EXPECT_EQ(FindVisible(scene, "Cell", 1), cells[2]) << "the hidden cell is not counted";
  EXPECT_EQ(FindVisible(scene, "Cell", 2), cells[3]);
  EXPECT_EQ(FindVisible(scene, "Cell", 3), nullptr);
  EXPECT_EQ(FindVisible(scene, "Cell", -1), nullptr);
  // Matches through the component type, as no node here is named Button.
  EXPECT_EQ(FindVisible(scene, "Button", 0), ok);
  EXPECT_EQ(FindVisible(scene, "OkButton", 0), ok);
  EXPECT_EQ(FindVisible(scene, "Image").size(), 5u) << "Panel, three cells, the button";
  EXPECT_TRUE(FindVisible(scene, "Nothing").empty());
}

TEST_F(SceneQuery, ScreenAndCanvasPointsMirrorVertically) {
  const Vec2 canvas = scene.Canvas();
  // Both directions compute canvas height minus y, 1920 - 100 = 1820 for example, so applying one
  // after the other returns the starting point.
  EXPECT_EQ(ToScreen(Vec2{10, 0}, canvas), (Vec2{10, 1920}));
  EXPECT_EQ(FromScreen(Vec2{540, 100}, canvas), (Vec2{540, 1820}));
  EXPECT_EQ(FromScreen(ToScreen(Vec2{3, 4}, canvas), canvas), (Vec2{3, 4}));
}

}  // namespace
