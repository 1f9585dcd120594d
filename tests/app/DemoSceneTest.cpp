// The demonstration scene, headless: it builds, animates and answers a click on its button.
#include "app/DemoScene.h"

#include <gtest/gtest.h>

#include "engine/input/InputRouter.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "engine/tween/TweenManager.h"
#include "support/ManualLoop.h"

namespace app {
namespace {

class DemoSceneTest : public ::testing::Test {
 protected:
  testing_support::ManualLoop loop;
  engine::TweenManager tweens{loop.scheduler};
  engine::Scene scene{loop.scheduler};
  engine::InputRouter router{scene};
  engine::InputSimulator pointer{router, 0, &loop.scheduler};
};

TEST_F(DemoSceneTest, AnimatesTheStarAndTheCoin) {
  BuildDemoScene(scene);
  engine::Node* star = scene.Find("Star");
  engine::Node* coin = scene.Find("Coin");
  ASSERT_NE(star, nullptr);
  ASSERT_NE(coin, nullptr);
  const float startRotation = star->Transform().localRotation;
  const engine::Vec2 startPosition = star->Transform().anchoredPosition;
  loop.Advance(400);
  EXPECT_NE(star->Transform().localRotation, startRotation);
  EXPECT_NE(star->Transform().anchoredPosition.y, startPosition.y);
  EXPECT_GT(coin->Transform().localScale.x, 1.0f) << "the coin's pulse is swelling";
  // The pulse loops: a whole period later it swells again.
  loop.Advance(1570);
  EXPECT_GT(coin->Transform().localScale.x, 1.0f);
  EXPECT_GT(tweens.ActiveCount(), 0u);
}

TEST_F(DemoSceneTest, TheButtonThrowsABurstAndCounts) {
  BuildDemoScene(scene);
  loop.Advance(3000);  // the welcome burst has come and gone
  auto* burst = scene.Find("Burst")->GetComponent<engine::ParticleEmitter>();
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->ParticleCount(), 0u);
  ASSERT_TRUE(pointer.ClickNode(scene.Find("BurstButton")));
  EXPECT_GT(burst->ParticleCount(), 0u);
  auto* counter = scene.Find("Counter")->GetComponent<engine::Text>();
  EXPECT_EQ(counter->text, "Stardust bursts: 1");
  ASSERT_TRUE(pointer.ClickNode(scene.Find("BurstButton")));
  EXPECT_EQ(counter->text, "Stardust bursts: 2");
  // Repeated punches settle the star back on its own size.
  loop.Advance(1000);
  EXPECT_FLOAT_EQ(scene.Find("Star")->Transform().localScale.x, 1.0f);

  engine::NullRenderer renderer;
  renderer.Render(scene);
  EXPECT_GE(renderer.LastFrame().texts, 5u);
  EXPECT_GE(renderer.LastFrame().images, 5u);
}

}  // namespace
}  // namespace app
