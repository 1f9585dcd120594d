/*
 * Turns a safe rectangle in pixels into anchor fractions on the component's own transform. Awake
 * and Update both go through Refresh, which asks Current for the screen and calls ApplySafeArea
 * only when the rectangle differs from the last one.
 */
#include "game/ui/SafeAreaHandler.h"

#include "engine/platform/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace game {

void SafeAreaHandler::Awake() {
  _panel = &Transform();
  Refresh();
}

void SafeAreaHandler::Update(const engine::FrameInfo&) { Refresh(); }

ScreenSafeArea SafeAreaHandler::Current() const {
  if (source_) return source_();
  const engine::Vec2 canvas = GetScene() ? GetScene()->Canvas() : engine::Vec2{};
  return {canvas, {0.0f, 0.0f, canvas.x, canvas.y}};
}

void SafeAreaHandler::Refresh() {
  const ScreenSafeArea screen = Current();
  // Stored before ApplySafeArea runs, because that method divides by it.
  screenSize_ = screen.screenSize;
  const engine::Rect& r = screen.safeArea;
  if (r.x != _lastSafeArea.x || r.y != _lastSafeArea.y || r.width != _lastSafeArea.width ||
      r.height != _lastSafeArea.height) {
    ApplySafeArea(r);
  }
}

void SafeAreaHandler::ApplySafeArea(engine::Rect safeArea) {
  _lastSafeArea = safeArea;
  if (!_panel) return;
  if (screenSize_.x <= 0.0f || screenSize_.y <= 0.0f) {
    engine::Log::Warning("[SafeAreaHandler] The screen has no size; the safe area is not applied");
    return;
  }
  // On a 1080 x 1920 screen, a safe area starting at y 96 and 1728 high gives vertical anchors
  // 0.05 and 0.95.
  _panel->anchorMin = {safeArea.x / screenSize_.x, safeArea.y / screenSize_.y};
  _panel->anchorMax = {(safeArea.x + safeArea.width) / screenSize_.x, (safeArea.y + safeArea.height) / screenSize_.y};
}

}  // namespace game
