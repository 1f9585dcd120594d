// Draws a scene. The SDL renderer draws into a window or an offscreen target; the null renderer
// only walks the tree, for logic tests that never open a window.
#pragma once

namespace engine {

class Scene;

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void Render(const Scene& scene) = 0;
};

}  // namespace engine
