/*
 * Tests the particle emitter by stepping a scheduler by hand and reading back particle counts and
 * views. The fixture places one emitter node at the canvas centre and seeds its random numbers, so
 * results repeat from run to run. Tests set the emitter's public fields, spawn with Emit or Play,
 * advance the loop in 10 ms frames and compare with values worked out from the settings.
 */
#include <gtest/gtest.h>

#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "support/ManualLoop.h"

using namespace engine;

namespace {

// The constructor body runs after the member initialisers, so loop, scene and node already exist
// when it adds the emitter.
struct Particles : ::testing::Test {
  Particles() {
    loop.scheduler.SetStepMicros(10'000);  // 10 ms frames keep the arithmetic exact
    node->Transform().anchoredPosition = {0, 0};  // pivot at the canvas centre (540, 960)
    emitter = node->AddComponent<ParticleEmitter>();
    emitter->SetSeed(7);
  }
  testing_support::ManualLoop loop;
  Scene scene{loop.scheduler};
  Node* node = scene.Root()->AddChild("fx");
  ParticleEmitter* emitter = nullptr;
};

}  // namespace

TEST_F(Particles, BurstSpawnsTheCountUpToTheLimit) {
  emitter->Emit(12);
  EXPECT_EQ(emitter->ParticleCount(), 12u);
  EXPECT_FALSE(emitter->IsPlaying()) << "a burst alone does not start continuous emission";
  emitter->maxParticles = 20;
  // With 12 alive and a limit of 20, only 8 of the 50 fit.
  emitter->Emit(50);
  EXPECT_EQ(emitter->ParticleCount(), 20u);
  emitter->Emit(-3);
  EXPECT_EQ(emitter->ParticleCount(), 20u);
}

TEST_F(Particles, ParticlesExpireWithinTheirLifetimeRange) {
  emitter->lifetime = {0.2f, 0.5f};
  emitter->Emit(40);
  // The checks fall at 190, 290 and 510 ms: before the shortest lifetime of 200 ms, inside the
  // range, and past the longest of 500 ms.
  loop.Advance(190);
  EXPECT_EQ(emitter->ParticleCount(), 40u) << "none is shorter than the range's minimum";
  loop.Advance(100);
  const auto midway = emitter->ParticleCount();
  EXPECT_GT(midway, 0u);
  EXPECT_LT(midway, 40u);
  loop.Advance(220);
  EXPECT_EQ(emitter->ParticleCount(), 0u);
  EXPECT_FALSE(emitter->IsAlive());
}

TEST_F(Particles, FadeAndSizeFollowTheAge) {
  emitter->lifetime = {1.0f, 1.0f};
  emitter->color = Color::FromHex(0xffcc00, 0.8f);
  emitter->startSize = 10;
  emitter->endSize = 30;
  emitter->Emit(1);
  loop.Advance(250);
  auto views = emitter->Particles();
  ASSERT_EQ(views.size(), 1u);
  // At 250 ms of a 1 s life the age is 0.25, so alpha is 0.8 * 0.75 = 0.6 and size is 10 + 20 *
  // 0.25 = 15.
  EXPECT_NEAR(views[0].color.a, 0.8f * 0.75f, 1e-3f);
  EXPECT_NEAR(views[0].size, 15.0f, 1e-3f);
  EXPECT_FLOAT_EQ(views[0].color.r, 1.0f);

  emitter->fadeOut = false;
  // No frame runs in between: views are worked out from the current settings, so turning the fade
  // off shows at once.
  views = emitter->Particles();
  EXPECT_NEAR(views[0].color.a, 0.8f, 1e-6f);
}

TEST_F(Particles, MotionFollowsSpeedAngleAndGravityInCanvasSpace) {
  emitter->speed = {100, 100};
  emitter->angle = {90, 90};  // straight up
  emitter->gravity = {0, -200};
  emitter->lifetime = {5, 5};
  emitter->Emit(1);
  loop.Advance(500);
  const auto views = emitter->Particles();
  ASSERT_EQ(views.size(), 1u);
  // Semi-implicit Euler over 50 frames of 10 ms: y = sum of (100 - 200 * 0.01 * k) * 0.01.
  float expectedY = 0;
  // Velocity changes before position, so the first frame moves at 98, not 100. The sum is 50 -
  // 0.02 * 1275 = 24.5, where the exact parabola would give 25.
  for (int k = 1; k <= 50; ++k) expectedY += (100.0f - 2.0f * static_cast<float>(k)) * 0.01f;
  EXPECT_NEAR(views[0].position.x, 540, 1e-2f);
  EXPECT_NEAR(views[0].position.y, 960 + expectedY, 1e-2f);
}

TEST_F(Particles, LocalSpaceMovesWithTheNodeWorldSpaceStaysBehind) {
  emitter->speed = {0, 0};
  emitter->lifetime = {5, 5};
  emitter->Emit(1);
  node->Transform().anchoredPosition = {100, 0};
  EXPECT_NEAR(emitter->Particles()[0].position.x, 640, 1e-3f);

  // Clears the first particle as well, so that index 0 below is the world-space one.
  emitter->Stop(true);
  node->Transform().anchoredPosition = {0, 0};
  emitter->space = SimulationSpace::World;
  emitter->Emit(1);
  node->Transform().anchoredPosition = {100, 0};
  EXPECT_NEAR(emitter->Particles()[0].position.x, 540, 1e-3f);
}

TEST_F(Particles, ContinuousEmissionFollowsTheRateWhilePlaying) {
  emitter->rate = 50;  // one every 20 ms
  // Longer than the whole test, so no particle expires and the count equals the number emitted.
  emitter->lifetime = {10, 10};
  loop.Advance(200);
  EXPECT_EQ(emitter->ParticleCount(), 0u) << "nothing before Play";
  emitter->Play();
  loop.Advance(1000);
  EXPECT_EQ(emitter->ParticleCount(), 50u);
  emitter->SetEmission(false);
  loop.Advance(200);
  EXPECT_EQ(emitter->ParticleCount(), 50u);
  emitter->SetEmission(true);
  emitter->Stop();
  loop.Advance(200);
  EXPECT_EQ(emitter->ParticleCount(), 50u) << "Stop keeps the live particles";
  EXPECT_TRUE(emitter->IsAlive());
  emitter->Stop(true);
  EXPECT_EQ(emitter->ParticleCount(), 0u);
}

TEST_F(Particles, InactiveEmitterDoesNotSimulate) {
  emitter->lifetime = {0.1f, 0.1f};
  emitter->Emit(3);
  node->SetActive(false);
  // Five times the lifetime passes while inactive without ageing the particles; once active again,
  // 150 ms is enough to end them.
  loop.Advance(500);
  EXPECT_EQ(emitter->ParticleCount(), 3u);
  node->SetActive(true);
  loop.Advance(150);
  EXPECT_EQ(emitter->ParticleCount(), 0u);
}
