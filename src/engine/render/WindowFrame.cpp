#include "engine/render/WindowFrame.h"

#include "engine/render/Renderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

bool WindowFrame::Run(bool afterStill) {
  if (!window_.PumpEvents()) return false;
  scheduler_.Tick(afterStill ? scheduler_.StepMicros() : INT64_MAX);
  ++counts_.frames;
  // A minimised window shows nothing; it is drawn again when it is restored (a window event).
  if (window_.IsPaused()) return true;
  if (window_.TakeRedrawNeeded()) signature_.Invalidate();
  const bool changed = signature_.Update(scene_);
  if (!changed && !drawEveryFrame_) return true;
  renderer_.Render(scene_);
  ++counts_.draws;
  return true;
}

}  // namespace engine
