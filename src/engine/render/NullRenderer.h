// Walks the scene as the SDL renderer would and counts what it would draw; no SDL, no window.
#pragma once

#include "engine/render/RenderStats.h"
#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer final : public Renderer {
 public:
  void Render(const Scene& scene) override;
  const RenderStats& LastFrame() const { return lastFrame_; }
  std::size_t FramesRendered() const { return frames_; }

 private:
  RenderStats lastFrame_;
  std::size_t frames_ = 0;
};

}  // namespace engine
