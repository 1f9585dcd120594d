// One frame of a window, as one call that never waits: input (the window's pending events), update
// and tweens (one scheduler tick), then, only when what the scene would draw differs from the
// picture on screen (or the window asked for it: shown, exposed, resized), draw and present.
// The desktop loop (DesktopLoop) calls it when a frame is due; a browser build would call it from
// its per-frame callback.
#pragma once

#include <cstdint>

#include "engine/render/DrawSignature.h"

namespace engine {

class Renderer;
class Scene;
class Scheduler;
class SdlWindow;

struct FrameCounts {
  std::int64_t frames = 0;  // frames run
  std::int64_t draws = 0;   // frames drawn and presented
};

class WindowFrame {
 public:
  WindowFrame(SdlWindow& window, Scheduler& scheduler, const Scene& scene, Renderer& renderer)
      : window_(window), scheduler_(scheduler), scene_(scene), renderer_(renderer) {}

  // Runs the frame; false when the window was asked to close (nothing else ran then).
  // `afterStill`: the loop slept because nothing moved, so the frame's delta is one step.
  bool Run(bool afterStill);
  // Every frame draws, changed or not (runs of a set number of frames draw as they always did).
  void SetDrawEveryFrame(bool every) { drawEveryFrame_ = every; }
  const FrameCounts& Counts() const { return counts_; }

 private:
  SdlWindow& window_;
  Scheduler& scheduler_;
  const Scene& scene_;
  Renderer& renderer_;
  DrawSignature signature_;
  FrameCounts counts_;
  bool drawEveryFrame_ = false;
};

}  // namespace engine
