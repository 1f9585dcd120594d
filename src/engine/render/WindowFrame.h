// One frame of a window, as one call that never waits: input (the window's pending events), update
// and tweens (one scheduler tick), then, only when what the scene would draw differs from the
// picture on screen (or the window asked for it: shown, exposed, resized), draw and present.
// The picture is drawn by the software renderer the screenshots use, kept at the window's pixel
// size, and only its damaged part is drawn again and put on the window's surface, so a small
// movement costs a small draw. The desktop loop (DesktopLoop) calls Run when a frame is due; a
// browser build would call it from its per-frame callback.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/DrawSignature.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

class Scene;
class Scheduler;
class SdlWindow;

struct FrameCounts {
  std::int64_t frames = 0;     // frames run
  std::int64_t draws = 0;      // frames drawn and presented
  std::int64_t fullDraws = 0;  // of those, drawn whole (the others only where something changed)
};

class WindowFrame {
 public:
  // `window` made without a renderer (WindowSettings::withRenderer false).
  WindowFrame(SdlWindow& window, Scheduler& scheduler, const Scene& scene, SdlRendererSettings settings);
  ~WindowFrame();
  WindowFrame(const WindowFrame&) = delete;
  WindowFrame& operator=(const WindowFrame&) = delete;

  // Runs the frame; false when the window was asked to close (nothing else ran then).
  // `afterStill`: the loop slept because nothing moved, so the frame's delta is one step.
  bool Run(bool afterStill);
  // Every frame draws in full, changed or not (runs of a set number of frames draw as they
  // always did).
  void SetDrawEveryFrame(bool every) { drawEveryFrame_ = every; }
  const FrameCounts& Counts() const { return counts_; }

 private:
  void Draw();

  SdlWindow& window_;
  Scheduler& scheduler_;
  const Scene& scene_;
  SdlRendererSettings settings_;
  std::unique_ptr<SdlRenderer> picture_;  // at the window surface's size
  int pictureWidth_ = 0;
  int pictureHeight_ = 0;
  DrawSignature signature_;
  FrameCounts counts_;
  bool drawEveryFrame_ = false;
  bool surfaceMissing_ = false;  // reported once until a surface comes back
};

}  // namespace engine
