/*
 * Counts nodes, images, texts and particles through the shared draw-order walk without drawing,
 * and publishes the totals once the walk has finished.
 */
#include "engine/render/NullRenderer.h"

#include "engine/render/DrawOrder.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Scene.h"

namespace engine {

void NullRenderer::Render(const Scene& scene) {
  RenderStats stats;
  WalkDrawOrder(*scene.Root(), [&stats](const Node& node, float alpha) {
    ++stats.nodesVisited;
    if (const Image* image = node.GetComponent<Image>(); image && IsImageVisible(*image, alpha)) {
      ++stats.images;
    }
    if (const Text* text = node.GetComponent<Text>(); text && IsTextVisible(*text, alpha)) {
      ++stats.texts;
    }
    if (const auto* emitter = node.GetComponent<ParticleEmitter>(); emitter && emitter->IsEnabled()) {
      // An enabled emitter in a fully transparent group adds no particles, though its node still
      // counts as visited.
      if (alpha > 0.0f) stats.particles += emitter->ParticleCount();
    }
  });
  lastFrame_ = stats;
  ++frames_;
}

}  // namespace engine
