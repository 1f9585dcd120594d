/*
 * Renders one scene with the NullRenderer and checks its counters. The scene pairs content that
 * counts with content that is skipped for different reasons: empty text, an inactive parent, zero
 * group alpha and a disabled component.
 */
#include "engine/render/NullRenderer.h"

#include <gtest/gtest.h>

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Text.h"
#include "support/ManualLoop.h"

namespace engine {
namespace {

TEST(NullRenderer, CountsWhatWouldBeDrawn) {
  testing_support::ManualLoop loop;
  Scene scene(loop.scheduler);
  Node* shown = scene.Root()->AddChild("Shown");
  shown->AddComponent<Image>();
  shown->AddChild("Label")->AddComponent<Text>("Hi");
  shown->AddChild("EmptyLabel")->AddComponent<Text>("");

  // Inactivity cuts off the whole subtree, so neither this node nor its child adds to
  // nodesVisited.
  Node* hidden = scene.Root()->AddChild("Hidden");
  hidden->AddComponent<Image>();
  hidden->AddChild("Child")->AddComponent<Text>("under an inactive parent");
  hidden->SetActive(false);

  // Zero alpha, unlike inactivity, still lets the node be visited; only its image goes uncounted.
  Node* invisible = scene.Root()->AddChild("Invisible");
  invisible->AddComponent<CanvasGroup>()->alpha = 0.0f;
  invisible->AddComponent<Image>();

  Node* disabled = scene.Root()->AddChild("Disabled");
  disabled->AddComponent<Image>()->SetEnabled(false);

  auto* emitter = scene.Root()->AddChild("Sparks")->AddComponent<ParticleEmitter>();
  emitter->SetSeed(1);
  // Emits at once, so four particles exist without the loop being advanced.
  emitter->Emit(4);

  NullRenderer renderer;
  renderer.Render(scene);
  const RenderStats& stats = renderer.LastFrame();
  EXPECT_EQ(stats.images, 1u);
  EXPECT_EQ(stats.texts, 1u);
  EXPECT_EQ(stats.particles, 4u);
  // Root, Shown and its two labels, Invisible (walked, draws nothing), Disabled, Sparks.
  EXPECT_EQ(stats.nodesVisited, 7u);
  EXPECT_EQ(renderer.FramesRendered(), 1u);
}

}  // namespace
}  // namespace engine
