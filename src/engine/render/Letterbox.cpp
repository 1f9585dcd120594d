/*
 * Fits a canvas into a target with one scale for both axes, and maps target points back to the
 * canvas.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::Fit(Vec2 canvas, Vec2 target) {
  Letterbox box;
  box.canvasSize = canvas;
  box.targetSize = target;
  // The negated test also sends NaN sizes here.
  if (!(canvas.x > 0.0f && canvas.y > 0.0f && target.x > 0.0f && target.y > 0.0f)) {
    box.scale = 0.0f;
    box.offset = {0.0f, 0.0f};
    return box;
  }
  // The tighter axis decides: canvas 1080x1920 in target 1920x1080 gives 0.5625, so 607.5 pixels
  // of width and side bars of 656.25 each.
  box.scale = std::min(target.x / canvas.x, target.y / canvas.y);
  box.offset = {(target.x - canvas.x * box.scale) * 0.5f, (target.y - canvas.y * box.scale) * 0.5f};
  return box;
}

Vec2 Letterbox::TargetToCanvas(Vec2 targetPoint) const {
  if (scale <= 0.0f) return {0.0f, 0.0f};
  return {(targetPoint.x - offset.x) / scale, canvasSize.y - (targetPoint.y - offset.y) / scale};
}

bool Letterbox::IsInsideCanvas(Vec2 targetPoint) const {
  if (scale <= 0.0f) return false;
  const Vec2 canvas = TargetToCanvas(targetPoint);
  return canvas.x >= 0.0f && canvas.y >= 0.0f && canvas.x <= canvasSize.x && canvas.y <= canvasSize.y;
}

}  // namespace engine
