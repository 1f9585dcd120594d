/*
 * Runs a window's frame from input through the scheduler tick to the drawing. The scene is drawn
 * into an offscreen picture that persists between frames, and the area drawn is then copied to the
 * window's surface and presented. A signature of the scene, updated after the tick, decides
 * whether to draw and which area is damaged.
 */
#include "engine/render/WindowFrame.h"

#include "engine/platform/Log.h"
#include "engine/render/SdlWindow.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

WindowFrame::WindowFrame(SdlWindow& window, Scheduler& scheduler, const Scene& scene, SdlRendererSettings settings)
    : window_(window), scheduler_(scheduler), scene_(scene), settings_(std::move(settings)) {}

WindowFrame::~WindowFrame() = default;

bool WindowFrame::Run(bool afterStill) {
  if (!window_.PumpEvents()) return false;
  scheduler_.Tick(afterStill ? scheduler_.StepMicros() : INT64_MAX);
  ++counts_.frames;
  // A minimised window shows nothing; it is drawn again when it is restored (a window event).
  if (window_.IsPaused()) return true;
  if (window_.TakeRedrawNeeded()) signature_.Invalidate();
  // Update stands first so that the signature follows the scene even when every frame is drawn.
  if (!signature_.Update(scene_) && !drawEveryFrame_) return true;
  Draw();
  return true;
}

void WindowFrame::Draw() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_.Handle());
  if (!surface) {
    if (!surfaceMissing_) Log::Error(std::string("[Window] No surface to draw on: ") + SDL_GetError());
    surfaceMissing_ = true;
    return;
  }
  surfaceMissing_ = false;
  std::optional<Rect> damage = drawEveryFrame_ ? std::nullopt : signature_.Damage();
  if (!picture_ || pictureWidth_ != surface->w || pictureHeight_ != surface->h) {
    picture_ = SdlRenderer::CreateOffscreen(settings_, surface->w, surface->h);
    pictureWidth_ = surface->w;
    pictureHeight_ = surface->h;
    // A new picture holds nothing of the old one, so the damage is dropped and the scene is drawn
    // whole.
    damage.reset();
    if (!picture_) return;  // logged
  }
  picture_->Render(scene_, damage);
  const SDL_Rect drawn = picture_->LastDrawn();
  ++counts_.draws;
  if (drawn.w == surface->w && drawn.h == surface->h) ++counts_.fullDraws;
  // An empty area still counts as a draw, but there is nothing to copy or present.
  if (drawn.w <= 0 || drawn.h <= 0) return;
  if (!picture_->CopyTo(surface, drawn)) {
    Log::Error(std::string("[Window] Cannot copy the picture to the window: ") + SDL_GetError());
    return;
  }
  SDL_UpdateWindowSurfaceRects(window_.Handle(), &drawn, 1);
}

}  // namespace engine
